// Creating, changing, growing and deleting categories. Each tells the stores that depend on the
// category through the engine's hooks, and the windows by broadcast.
#pragma once

#include <string_view>

#include "engine/records/class_rec.h"

namespace vantrell {

inline constexpr int kCapacityStep = 20;

// The entry of a new category: room for 20 items, duplicate names allowed, sequence from 1.
ClassEntry NewClassEntry(std::string_view name);

// Gives the number, or kNone. The record length is worked out here. The attribute texts are the
// caller's to store afterwards. With `merge` the category is a merged one (see merged_life.h).
[[nodiscard]] ClassNum AddClass(const ClassEntry& entry, const FldTable& fields,
                                const MergeDef* merge = nullptr);

// Stores a changed definition and restructures the items to match; added fields take their
// defaults from the attribute texts, which must be stored first. On failure the old definition
// and items are untouched. Lack of disk space shows its own message.
[[nodiscard]] bool ChangeClassDef(ClassNum category, const ClassEntry& entry,
                                  const FldTable& fields, const FldChanges& changes);

// ChangeClassDef() for the fields alone, followed by the upkeep of the detail forms.
[[nodiscard]] bool SaveClassFldTable(ClassNum category, const FldTable& fields,
                                     const FldChanges& changes);

// Raises the capacity by at least kCapacityStep, up to kMaxObjs. False when it stays as it was.
bool GrowClassCapacity(ClassNum category, int by);

// Deletes a category with its items, its connections and everything that refers to it.
bool DeleteClass(ClassNum category);

// Switches off the telephone and letter logs of the preferences where their category is gone.
void DropMissingLogClasses();

}  // namespace vantrell
