/*
 * Carries a plain category from stored state into an edit buffer and back. BeginClassEdit loads
 * the fields with their attribute texts, the dialogs change the buffer, CheckClassRules tests it
 * as a whole, and SaveClassEdit writes it. Saving first builds one record, then either adds a
 * category or changes the stored one, and undoes its own earlier steps if a later one fails. Forms
 * come last: trouble with them is reported, but the category stays stored.
 */
#include "schema/editing/class_edit.h"

#include "engine/items/obj_file.h"
#include "engine/items/obj_names.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_life.h"
#include "engine/values/formula.h"
#include "platform/os/text.h"
#include "resources/messages/common.h"
#include "resources/messages/engine.h"
#include "resources/messages/schema.h"
#include "resources/strings/schema.h"
#include "schema/forms/form_file.h"
#include "schema/forms/form_upkeep.h"

namespace vantrell {
namespace {

bool IsRecurringDate(const FldDesc& desc) {
  return desc.Is(FldType::kDate) && desc.Has(kFldRecurring);
}

bool IsSequence(const FldDesc& desc) {
  return desc.Is(FldType::kSequence);
}

std::optional<AttrTexts> LoadClassResTexts(ClassNum category) {
  AttrTexts texts;
  for (const FldNum field : ListFlds(GetClassFlds(category))) {
    // One unreadable text fails the whole load; treating it as empty would let a later save
    // overwrite it.
    const std::optional<std::string> text = ReadClassRes(category, field);
    if (!text) return std::nullopt;
    texts[field] = *text;
  }
  return texts;
}

// Goes on after a failure, so that it also serves to put back as much as can be.
bool SaveClassResTexts(ClassNum category, const AttrTexts& texts) {
  bool saved = true;
  // Slots not in use are visited too, so that the text of a deleted field is replaced by its empty
  // one.
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (ReadClassRes(category, field) == texts[field]) continue;
    saved &= WriteClassRes(category, field, texts[field]);
  }
  return saved;
}

// The record to store: a flag tells which fields have an attribute text, and a sequence field
// that is new sets where the numbers start.
ClassRec RecordToSave(const ClassEditBfr& edit) {
  ClassRec record{edit.EntryToSave(), edit.fields};
  for (const FldNum field : ListFlds(record.fields)) {
    FldDesc& desc = record.fields[field];
    const std::string& text = edit.attrTexts[field];
    // The flag is worked out afresh from the text, whatever the draft carried.
    desc.flags &= ~kFldHasAttrText;
    if (field == kNameFld || text.empty()) continue;
    desc.flags |= kFldHasAttrText;
    // With a start value of "100", a new sequence field sets the counter to 100. A stored one
    // keeps the counter that EntryToSave took from the category, say 137, so that numbers are not
    // given out twice. Fields of a copy never count as stored, so a copy starts again from the
    // start value.
    if (IsSequence(desc) && !edit.IsStoredFld(field)) record.entry.nextSequence = LeadingInt(text);
  }
  return record;
}

Objection CheckFormulaRefs(const ClassEditBfr& edit) {
  const auto isOperand = [&](FldNum field) {
    return edit.fields[field].InUse() && HasProperty(edit.fields[field].type, kTypeOperand);
  };
  for (const FldNum field : ListFlds(edit.fields)) {
    // A field can be deleted or change its type after a formula that uses it was entered, so the
    // references are tested again before saving.
    if (edit.fields[field].Is(FldType::kCalculation) &&
        !std::ranges::all_of(CalcRefs(edit.attrTexts[field]), isOperand)) {
      return Refusal{kMsgStaleFormula, edit.fields[field].name};
    }
  }
  return std::nullopt;
}

SavedClass WithForms(ClassNum category, bool formsStored) {
  return {category, formsStored ? Objection() : Refusal{kMsgFormsUnavailable}};
}

SavedClass SaveNewClass(const ClassEditBfr& edit, const ClassRec& record) {
  const ClassNum category = AddClass(record.entry, record.fields);
  if (category == kNone) return {kNone, Refusal{kMsgNotAdded, kStrCategoryNoun.str()}};
  if (!SaveClassResTexts(category, edit.attrTexts)) {
    // Without its texts the category would be half made, so it is removed again and the caller
    // gets kNone.
    DeleteClass(category);
    return {kNone, Refusal{kMsgInternalError}};
  }
  // A copy derives its forms from those of the source, and the changes tell which fields were left
  // out or altered.
  return WithForms(category, edit.mode == EditMode::kCopy
                                 ? CopyClassForms(category, edit.category, edit.changes)
                                 : CreateClassForms(category, record.fields));
}

// The new texts are needed while the items are restructured, so a failure must take them back.
SavedClass SaveChangedClass(const ClassEditBfr& edit, const ClassRec& record) {
  // A category whose items cannot be read keeps all its records as they are, its definition too.
  if (!IsMergedClass(edit.category) && !ObjFile::CanRead(edit.category)) {
    return {kNone, Refusal{kMsgItemFileUnreadable, GetClassEntry(edit.category).name}};
  }
  // Read before the first write, as this is the only copy from which a failure can be undone.
  const std::optional<AttrTexts> oldTexts = LoadClassResTexts(edit.category);
  if (!oldTexts) return {kNone, Refusal{kMsgInternalError}};
  const bool textsSaved = SaveClassResTexts(edit.category, edit.attrTexts);
  if (textsSaved && ChangeClassDef(edit.category, record.entry, record.fields, edit.changes)) {
    // From here on the new definition is stored, so a failure with the forms no longer takes
    // anything back.
    return WithForms(edit.category, RebuildClassForms(edit.category, record.fields, edit.changes));
  }
  // Reached when the texts were written only in part as well as when the definition was refused;
  // both leave texts to restore.
  SaveClassResTexts(edit.category, *oldTexts);
  return {kNone, Refusal{textsSaved ? kMsgNotChanged : kMsgInternalError, kStrCategoryNoun.str()}};
}

}  // namespace

bool ClassEditBfr::IsStoredFld(FldNum field) const {
  // Being in use is not enough: a field added during this edit has no values in items yet, and in
  // add or copy mode no field has.
  return IsEdit() && fields[field].InUse() && (changes[field] & kFldAdded) == 0;
}

std::optional<ClassEditBfr> BeginClassEdit(EditMode mode, ClassNum category) {
  ClassEditBfr edit{BeginClassDraft(mode, category)};
  edit.fields = DraftFlds(edit);
  if (mode == EditMode::kAdd) return edit;

  const std::optional<AttrTexts> texts = LoadClassResTexts(category);
  if (!texts) return std::nullopt;
  edit.attrTexts = *texts;
  if (mode == EditMode::kCopy) {
    for (const FldNum field : ListFlds(edit.fields)) {
      // Deleting through the buffer also marks the slot in changes, which is how CopyClassForms
      // learns that the connection is gone.
      if (edit.fields[field].Is(FldType::kConnection)) DeleteEditFld(edit, field);
    }
  }
  return edit;
}

void DeleteEditFld(ClassEditBfr& edit, FldNum field) {
  for (const FldNum button : ListRadioBtns(edit.fields, field)) DeleteEditFld(edit, button);
  edit.fields[field] = {};
  edit.attrTexts[field].clear();
  edit.MarkFldDeleted(field);
}

Objection CheckClassRules(const ClassEditBfr& edit) {
  const bool allowsDuplicates = edit.entry.Has(kClassAllowsDuplicates);
  // Duplicates must be allowed with a recurring date, so that rule is tested even if the setting
  // itself was not touched.
  const auto recurring = std::ranges::count_if(edit.fields, IsRecurringDate);
  if (recurring > 1) return Refusal{kMsgTooManyRecurringFlds};
  if (recurring == 1 && !allowsDuplicates) return Refusal{kMsgRecurringNeedsDuplicates};
  if (std::ranges::count_if(edit.fields, IsSequence) > 1) return Refusal{kMsgTooManySequenceFlds};
  if (Objection stale = CheckFormulaRefs(edit)) return stale;
  // The items are searched for equal names only when a stored category gives up its permission for
  // duplicates; otherwise the setting cannot newly conflict with them.
  if (edit.IsEdit() && !allowsDuplicates &&
      GetClassEntry(edit.category).Has(kClassAllowsDuplicates) && HasDupObjNames(edit.category)) {
    return Refusal{kMsgHasDuplicateNames};
  }
  return std::nullopt;
}

SavedClass SaveClassEdit(const ClassEditBfr& edit) {
  const ClassRec record = RecordToSave(edit);
  SavedClass saved = edit.IsEdit() ? SaveChangedClass(edit, record) : SaveNewClass(edit, record);
  // Tests the category rather than the trouble, because a category whose forms failed is stored
  // and still needs its connection.
  if (saved.category != kNone && std::ranges::any_of(record.fields, IsRecurringDate)) {
    EnsureRelatedDateLink(saved.category);
  }
  return saved;
}

}  // namespace vantrell
