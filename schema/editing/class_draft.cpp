/*
 * Holds the part of an edit that is the same for plain and merged categories: starting the draft,
 * recording per slot what happened to its field, and checking names. The marks in changes gather
 * until saving, when they tell which slots were added, changed or deleted. EntryToSave then merges
 * the draft with counters that may have moved on meanwhile.
 */
#include "schema/editing/class_draft.h"

#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/os/text.h"
#include "resources/messages/schema.h"
#include "resources/strings/common.h"

namespace vantrell {

void ClassDraft::MarkFldAdded(FldNum field) {
  changes[field] |= kFldAdded;
}

void ClassDraft::MarkFldChanged(FldNum field) {
  // A field added in this edit stays marked as added, since there is no stored version that could
  // have changed.
  if ((changes[field] & kFldAdded) == 0) changes[field] = kFldChanged;
}

void ClassDraft::MarkFldDeleted(FldNum field) {
  // Adding and then deleting a field cancels out to 0. If a stored field was deleted first and its
  // slot reused, the mark holds both bits, so deleting again leaves kFldDeleted and the stored
  // field still counts as gone.
  changes[field] = changes[field] == kFldAdded ? 0 : kFldDeleted;
  if (entry.clarifyField == field) entry.clarifyField = kNone;
}

Objection ClassDraft::CheckName(std::string_view name) const {
  if (name.empty()) return Refusal{kMsgNameTheClass};
  if (EqualsNoCase(name, kStrNone)) return Refusal{kMsgInvalidClassName, std::string(name)};
  const ClassNum namesake = FindClassByName(name);
  // When editing, finding the category itself under this name is no clash; for a copy, the
  // source's name is taken.
  if (namesake != kNone && !(IsEdit() && namesake == category)) return Refusal{kMsgClassNameTaken};
  return std::nullopt;
}

ClassEntry ClassDraft::EntryToSave() const {
  ClassEntry saved = entry;
  if (IsEdit()) {
    saved.capacity = GetClassEntry(category).capacity;
    saved.nextSequence = GetClassEntry(category).nextSequence;
  }
  return saved;
}

ClassDraft BeginClassDraft(EditMode mode, ClassNum category) {
  if (mode == EditMode::kAdd) return {mode, kNone, NewClassEntry("")};
  ClassDraft draft{mode, category, GetClassEntry(category)};
  if (mode == EditMode::kCopy) {
    draft.entry.name.clear();
    draft.entry.nextSequence = 1;
    draft.entry.flags &= ~kClassLocked;
    draft.entry.passwordCheck = 0;
  }
  return draft;
}

FldTable DraftFlds(const ClassDraft& draft) {
  if (draft.mode == EditMode::kAdd) return NewFldTable();
  FldTable fields = GetClassFlds(draft.category);
  if (draft.mode == EditMode::kCopy) {
    for (FldDesc& desc : fields) desc.flags &= ~kFldLocked;
  }
  return fields;
}

bool CanClarify(const FldDesc& desc) {
  const bool readable = IsTextLikeType(desc.type) || desc.type == FldType::kRadioGroup ||
                        desc.type == FldType::kCheckBox;
  return desc.InUse() && readable && desc.type != FldType::kName;
}

Objection CheckFldName(const FldTable& fields, std::string_view name, FldNum self) {
  if (name.empty()) return Refusal{kMsgNameTheFld};
  for (const FldNum field : ListFlds(fields)) {
    const FldDesc& other = fields[field];
    // Connections may share a name with a field, and the comparison here is case-sensitive.
    if (field != self && other.type != FldType::kConnection && other.name == name) {
      return Refusal{kMsgFldNameTaken};
    }
  }
  return std::nullopt;
}

int CountFreeFldSlots(const FldTable& fields) {
  return std::count_if(fields.begin() + kFirstUserFld, fields.end(),
                       [](const FldDesc& desc) { return !desc.InUse(); });
}

}  // namespace vantrell
