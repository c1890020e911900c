// What a field holds when nobody gave it a value, in a new item or after the field was added.
#pragma once

#include "engine/records/class_rec.h"

namespace vantrell {

// Fills the bytes of a field's value in an item record; a sequence number becomes 0. False when
// the field's default text cannot be read. A default that is no valid value counts as empty.
[[nodiscard]] bool PutFldDefault(ByteSpan value, ClassNum category, FldNum field,
                                 const FldDesc& desc);

// Gives the next sequence number of an entry and advances it.
int32_t TakeSeqNum(ClassEntry& entry);

}  // namespace vantrell
