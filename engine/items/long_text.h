// Long texts: one record store for each long-text field, in which record n is item n's text.
// Merged categories are read through their members and cannot be written.
#pragma once

#include <optional>
#include <string>

#include "engine/records/obj_set.h"

namespace vantrell {

// Empty when the item has none; nothing when it cannot be read. Where a merged field stands for a
// member's field of another kind, that field's display text.
[[nodiscard]] std::optional<std::string> ReadObjMed(ClassNum category, ObjNum item, FldNum field);
// Stores at most `maxLength` characters; an empty text deletes the item's.
[[nodiscard]] bool WriteObjMed(ClassNum category, ObjNum item, FldNum field, std::string_view text,
                               int maxLength);
[[nodiscard]] bool DeleteObjMedSet(ClassNum category, const ObjSet& items, FldNum field);

// Makes the field's file unless it exists; the first write does that too.
[[nodiscard]] bool CreateMedFile(ClassNum category, FldNum field);
bool DeleteMedFile(ClassNum category, FldNum field);
// Replaces the file, in one step or not at all, by one that holds the texts of the existing items
// cut to a new maximum length.
[[nodiscard]] bool ConvertMedFile(ClassNum category, FldNum field, int maxLength);

}  // namespace vantrell
