/*
 * Edits a plain category as a draft in a ClassEditBfr. BeginClassEdit() makes the draft, the
 * button handlers change its fields and flags, and Save() checks it and hands it to
 * SaveClassEdit(). Cancel drops the draft and leaves the result at kNone. The field list is a view
 * of the draft and is filled again after each change to a field.
 */
#include "schema/dialogs/class_dialog.h"

#include "engine/schema/class_table.h"
#include "platform/ui/application.h"
#include "resources/dialogs/category.h"
#include "resources/messages/common.h"
#include "resources/strings/schema.h"
#include "schema/dialogs/field_dialog.h"
#include "schema/dialogs/shared.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

using namespace res::category;

void ShowFlds(const Dialog& dlg, const ClassEditBfr& edit, FldNum selected) {
  FillFldList(dlg.List(kFields), edit.fields, kTypeInCategoryDialog);
  SelectDataOrFirst(dlg.List(kFields), selected);
}

bool UnlockFld(const ClassEditBfr& edit, FldNum field) {
  return !edit.fields[field].Has(kFldLocked) || AskClassPassword(edit.entry, kStrPasswordForFld);
}

void AddFld(const Dialog& dlg, ClassEditBfr& edit) {
  const FldNum field = RequireFreeFldSlot(edit.fields);
  // The slot is still free while the field dialog is open; if that is cancelled, neither draft nor
  // list changes.
  if (field != kNone && OpenFieldDlg(edit, field)) ShowFlds(dlg, edit, field);
}

void EditFld(const Dialog& dlg, ClassEditBfr& edit) {
  if (!RequireSelection(dlg.List(kFields))) return;
  const FldNum field = dlg.List(kFields).SelectedData();
  if (UnlockFld(edit, field) && OpenFieldDlg(edit, field)) ShowFlds(dlg, edit, field);
}

void DeleteFld(const Dialog& dlg, ClassEditBfr& edit) {
  if (!RequireSelection(dlg.List(kFields))) return;
  const FldNum field = dlg.List(kFields).SelectedData();
  // Permission and password come before the confirmation, so the user is not asked about a field
  // that may not be deleted.
  if (!MayDeleteFld(field) || !UnlockFld(edit, field)) return;
  if (!ConfirmDeleteFld(edit, edit.fields[field].name)) return;
  DeleteEditFld(edit, field);
  ShowFlds(dlg, edit, kNone);
}

// Asks for the password only when an existing, locked category gets another name. If "Books" is
// stored and "Books" is typed, the comparison ends the test with no question.
bool MayRename(const ClassEditBfr& edit, const std::string& name) {
  const ClassEntry& stored = GetClassEntry(edit.category);
  return !edit.IsEdit() || name == stored.name || !stored.Has(kClassLocked) ||
         AskClassPassword(stored, kStrPasswordToRename);
}

SavedClass SaveWithHourglass(const ClassEditBfr& edit) {
  // Lives until the function returns, so the wait cursor covers the whole save.
  const ui::WaitCursor hourglass;
  return SaveClassEdit(edit);
}

void Save(const Dialog& dlg, ClassEditBfr& edit, ClassNum& result) {
  const std::string name = dlg.Edit(kName).TrimmedText();
  // Any refusal returns with the dialog still open. The typed name enters the draft only after all
  // three checks have passed.
  if (!Passes(edit.CheckName(name), dlg, kName) || !MayRename(edit, name)) return;
  if (!Passes(CheckClassRules(edit))) return;
  edit.entry.name = name;
  const SavedClass saved = SaveWithHourglass(edit);
  // Called just to report the trouble. Whether the save failed is decided by the category alone,
  // so one that was saved with trouble still closes the dialog.
  Passes(saved.trouble);
  if (saved.category == kNone) return;
  SetStatusMsg(Format(kStrClassSaved, name));
  result = saved.category;
  dlg.End(ui::kDialogAccepted);
}

void ADDCLASSDLG(Dialog& dlg, ClassEditBfr& edit, ClassNum& result) {
  if (edit.mode != EditMode::kAdd) {
    dlg.SetText(edit.IsEdit() ? kStrEditClassCaption : kStrCopyClassCaption);
  }
  dlg.Edit(kName).Set(edit.entry.name, kMaxTypedClassName);
  dlg.Check(kDuplicates, edit.entry.Has(kClassAllowsDuplicates));
  ShowFlds(dlg, edit, kNone);
  dlg.Focus(kName);

  dlg.On(kAdd, [&] { AddFld(dlg, edit); });
  dlg.On(kEdit, [&] { EditFld(dlg, edit); });
  dlg.OnDoubleClick(kFields, [&] { EditFld(dlg, edit); });
  dlg.On(kDelete, [&] { DeleteFld(dlg, edit); });
  dlg.On(kClarify, [&] { EditClarifyField(edit.entry, edit.fields); });
  // Box and flag start out equal, so flipping the flag at each click keeps them in step.
  dlg.On(kDuplicates, [&] { edit.entry.flags ^= kClassAllowsDuplicates; });
  dlg.On(kOk, [&] { Save(dlg, edit, result); });
}

}  // namespace

ClassNum OpenClassDlg(EditMode mode, ClassNum category) {
  ClassNum result = kNone;
  if (!HasRoomFor(mode)) return result;
  // An empty optional means that no draft could be made, so there is nothing to show.
  if (std::optional<ClassEditBfr> edit = BeginClassEdit(mode, category)) {
    DISPLAYDLGPARAM(kDialog, ADDCLASSDLG, *edit, result);
  } else {
    ShowPimMsg(kMsgInternalError);
  }
  return result;
}

}  // namespace vantrell
