// An item exists when its record says so; the name index only follows the records. A program that
// is killed between writing the one and the other leaves them apart, and this brings them together.
#pragma once

#include "engine/types.h"

namespace vantrell {

// Compares a plain category's index with its records, once after each opening, and rebuilds an
// index that is damaged or differs. False when the records cannot be read or the index written.
[[nodiscard]] bool CheckNameIdx(ClassNum category);

}  // namespace vantrell
