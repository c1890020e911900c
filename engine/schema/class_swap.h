// Replaces objects.pim and one item file as a pair.
//
// Both are first written whole as work files, the item file first. Renaming the item file into
// place decides the matter: until then the new objects.pim is dropped, afterwards it is due.
#pragma once

#include "engine/types.h"
#include "platform/os/bytes.h"

namespace vantrell {

// True once the item file is in place; FinishClassSwaps() must then follow before objects.pim is
// used again. False leaves both files as they were.
[[nodiscard]] bool BeginClassSwap(ClassNum category, ByteView classFile, ByteView itemFile);

// Completes or undoes whatever swap was begun, in this run or an earlier one.
[[nodiscard]] bool FinishClassSwaps();

}  // namespace vantrell
