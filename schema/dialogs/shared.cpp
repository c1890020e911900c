/*
 * Runs the small prompts and dialogs that category editing shares: asking for a password, picking
 * the clarify field, and testing whether a step may go ahead. The OK handlers write their result
 * and end the dialog, so leaving without OK changes nothing in the caller's entry. Guards that
 * refuse show the message themselves, so a caller only has to stop.
 */
#include "schema/dialogs/shared.h"

#include "engine/files/name_hash.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "resources/dialogs/category.h"
#include "resources/messages/schema.h"
#include "resources/strings/common.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr int kMaxPassword = 20;

void PASSWORDDLG(Dialog& dlg, const ClassEntry& entry, const String& prompt) {
  using namespace res::password;
  dlg.Label(kPrompt).SetText(Format(prompt, entry.name));
  dlg.Edit(kPassword).SetLimit(kMaxPassword);
  dlg.On(kOk, [&] {
    if (HashName16(dlg.Edit(kPassword).Text()) == entry.passwordCheck)
      return dlg.End(ui::kDialogAccepted);
    dlg.Edit(kPassword).SetText("");
    Refuse(dlg, kPassword, kMsgWrongPassword);
  });
}

void CLARIFYFIELDSDLG(Dialog& dlg, ClassEntry& entry, const FldTable& fields) {
  using namespace res::clarify;
  const ui::Combo choices = dlg.Combo(kField);
  choices.Add(kStrNone, kNone);
  for (const FldNum field : ListFlds(fields)) {
    if (CanClarify(fields[field])) choices.Add(fields[field].name, field);
  }
  // Must follow the Add calls, because it searches the finished list; a stored field that no
  // longer qualifies falls back to the first choice.
  SelectDataOrFirst(choices, entry.clarifyField);
  dlg.Edit(kSeparator).Set(entry.separator, kMaxSeparator);
  dlg.On(kOk, [&] {
    entry.clarifyField = dlg.Combo(kField).SelectedData();
    entry.separator = dlg.Edit(kSeparator).Text();
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool HasRoomFor(EditMode mode) {
  // An edited category already holds its number, so only adding and copying are counted against
  // the limit.
  if (mode == EditMode::kEdit || ListClasses().size() < kMaxClasses) return true;
  ShowPimMsg(kMsgTooManyClasses, kMaxClasses);
  return false;
}

bool AskClassPassword(const ClassEntry& entry, const String& prompt) {
  // The OK handler ends the dialog only after a matching password, so a result other than
  // cancelled means success.
  return DISPLAYDLGPARAM(res::password::kDialog, PASSWORDDLG, entry, prompt) !=
         ui::kDialogCancelled;
}

bool MayDeleteFld(FldNum field) {
  if (field == kNameFld) ShowPimMsg(kMsgCannotDeleteName);
  return field != kNameFld;
}

bool ConfirmDeleteFld(const ClassDraft& draft, const std::string& name) {
  return AskYesNo(draft.IsEdit() ? kAskDeleteFld : kAskDeleteNewFld, name);
}

FldNum RequireFreeFldSlot(const FldTable& fields) {
  const FldNum field = FindFreeFldSlot(fields);
  if (field == kNone) ShowPimMsg(kMsgTooManyFlds);
  return field;
}

void EditClarifyField(ClassEntry& entry, const FldTable& fields) {
  DISPLAYDLGPARAM(res::clarify::kDialog, CLARIFYFIELDSDLG, entry, fields);
}

void SelectDataOrFirst(const ui::Choices& list, int data) {
  // A negative result, meaning not found, is raised to index 0.
  list.Select(std::max(list.FindData(data), 0));
}

}  // namespace vantrell
