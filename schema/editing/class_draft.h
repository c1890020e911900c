// What the edits of plain and of merged categories have in common.
#pragma once

#include <string_view>

#include "engine/records/class_rec.h"
#include "engine/refusal.h"

namespace vantrell {

inline constexpr int kMaxTypedClassName = 16;
inline constexpr int kMaxSeparator = 3;

enum class EditMode { kAdd, kEdit, kCopy };

// Nothing of a draft reaches the disk before it is saved.
struct ClassDraft {
  EditMode mode = EditMode::kAdd;
  ClassNum category = kNone;  // The one that is edited or copied.
  ClassEntry entry;
  FldChanges changes{};

  bool IsEdit() const { return mode == EditMode::kEdit; }

  void MarkFldAdded(FldNum field);
  void MarkFldChanged(FldNum field);
  // Also gives up the field as the clarify field.
  void MarkFldDeleted(FldNum field);

  Objection CheckName(std::string_view name) const;
  // The entry to store: items may have been added to the category while it was being edited.
  ClassEntry EntryToSave() const;
};

// Starts from a stored category. A copy has no name, lock or password.
ClassDraft BeginClassDraft(EditMode mode, ClassNum category);
// The stored fields; a copy's are unlocked.
FldTable DraftFlds(const ClassDraft& draft);

bool CanClarify(const FldDesc& desc);
// Refuses an empty name, and one that a field other than `self` has.
Objection CheckFldName(const FldTable& fields, std::string_view name, FldNum self);
int CountFreeFldSlots(const FldTable& fields);

}  // namespace vantrell
