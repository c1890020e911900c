// The menu commands that an item window carries out, and which of them it offers.
#include "resources/commands.h"

#include <algorithm>

#include "detail/dialing/dialer.h"
#include "detail/form/arrange_dlg.h"
#include "detail/hooks.h"
#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "detail/spelling/spell_dialogs.h"
#include "detail/window/obj_wnd.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/phone_mask.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "schema/forms/auto_layout.h"
#include "schema/forms/form_file.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "shell/tags.h"

namespace vantrell {
namespace {

std::vector<FldNum> TelephoneFlds(const ObjDraft& draft) {
  std::vector<FldNum> fields = ListFlds(draft.Fields());
  std::erase_if(fields,
                [&](FldNum field) { return !draft.Fields()[field].Is(FldType::kTelephone); });
  return fields;
}

// The exact text, where the draft has one, goes before the ordinary one. A text with no letter or
// digit in it, such as bare punctuation, counts as no number; any other comes back unstripped.
std::string NumberOf(const ObjDraft& draft, FldNum field) {
  const FldText* exact = draft.Exact(field);
  const std::string& number = exact != nullptr ? exact->text : draft.texts.Text(field);
  return StripPhoneToAlnum(number).empty() ? std::string() : number;
}

void DialPhone(const ObjWndData& wnd) {
  std::vector<FldNum> fields = TelephoneFlds(wnd.draft);
  // Only fields that hold a number are offered, and when none is chosen nothing is dialed.
  std::erase_if(fields, [&](FldNum field) { return NumberOf(wnd.draft, field).empty(); });
  if (fields.empty()) return ShowPimMsg(kMsgNoNumberToDial);
  const std::optional<FldNum> chosen = SelectPhoneField(wnd.draft.category, fields);
  if (chosen) DialObjWndFld(wnd, *chosen);
}

void SpellCheck(ObjWndData& wnd) {
  const FldControl* control = wnd.FocusedControl();
  if (control == nullptr) return;
  const FldNum field = wnd.focused;
  const FldDesc& desc = wnd.draft.Fields()[field];
  if (!desc.Is(FldType::kText)) return ShowPimMsg(kMsgSpellTextOnly);
  if (desc.Has(kFldReadOnly)) return ShowPimMsg(kMsgSpellUnprotectedOnly);
  const ui::Edit edit = control->CurrentEdit();
  // The edit does not report its corrected text, so it is put into the draft here, which also
  // recalculates and marks the item modified. The edit is tested after the check, since it may
  // have gone while the dialogs ran.
  if (SpellCheckEditCtl(edit) && edit) SetObjWndFldText(wnd, field, edit.Text());
  SetObjSaveState(wnd, true);
}

void Print(const ChildSlot& child, const ObjWndData& wnd) {
  // The hook takes a reference to a stored item, not the draft, so a new item has nothing to give
  // it.
  if (wnd.draft.IsNew()) return ShowPimMsg(kMsgKindNotPrinted, ChildKindName(child.kind));
  detailHooks.printObjDetail(wnd.frame.Text(), wnd.draft.Ref(), wnd.formNum);
}

void Tag(const ChildSlot& child, const ObjDraft& draft) {
  if (draft.IsNew()) return ShowPimMsg(kMsgKindNotTagged, ChildKindName(child.kind));
  if (draft.TrimmedText(kNameFld).empty()) return ShowPimMsg(kMsgNameItemToTag);
  TagObjWnd(draft.Ref());
}

void Arrange(ObjWndData& wnd) {
  const ClassNum category = wnd.draft.category;
  // The header may have been changed since the window opened.
  const std::optional<LytHdr> header = ReadFormHeader(category, wnd.formNum);
  if (!header) return ShowPimMsg(kMsgFormsUnavailable);
  // Works on a copy, so that a cancelled dialog leaves the window as it is.
  DetailForm form{*header, wnd.view->form().body};
  if (!RunArrangeDlg(category, form)) return;
  RelayoutForm(GetClassFlds(category), form, screenFormMetrics);
  // The window may be closed while the dialog runs; the form is written all the same.
  if (wnd.IsOpen()) ApplyFormToObjWnd(wnd, form);
  if (!WriteForm(category, wnd.formNum, form)) ShowPimMsg(kMsgFormsUnavailable);
}

bool RunStoredObjCommand(const ObjWndData& wnd, CommandId command) {
  const ObjRef item = wnd.draft.Ref();
  switch (command) {
    case kCmdDeleteItem:
      DeleteObjConfirm(item);  // Its broadcast closes the window.
      return true;
    case kCmdCopyItem: OpenObjCopyWnd(item); return true;
    case kCmdCreateLetter: detailHooks.createLtr(item); return true;
    // False tells the caller that the command was not carried out here.
    default: return false;
  }
}

}  // namespace

bool RunObjWndCommand(ChildSlot& child, ObjWndData& wnd, CommandId command) {
  switch (command) {
    case kCmdCut:
    case kCmdCopy:
    case kCmdPaste:
    case kCmdClear:
    case kCmdCopyTo:
    case kCmdPasteFrom:
      // With no focused control an edit command does nothing, yet counts as carried out.
      if (FldControl* control = wnd.FocusedControl()) control->RunEditCmd(command);
      return true;
    case kCmdPrint: Print(child, wnd); return true;
    case kCmdTagWindow: Tag(child, wnd.draft); return true;
    case kCmdLayout: Arrange(wnd); return true;
    case kCmdSpellCheck: SpellCheck(wnd); return true;
    case kCmdDialPhone: DialPhone(wnd); return true;
    // The commands behind this need a stored item; for a new one they are reported as not handled.
    default: return !wnd.draft.IsNew() && RunStoredObjCommand(wnd, command);
  }
}

void QueryObjWndState(const ObjWndData& wnd, ChildState& state) {
  const ObjDraft& draft = wnd.draft;
  if (const FldControl* control = wnd.FocusedControl()) control->QueryObjEditCmds(state);
  // On for a new item too, which Print() answers with a message; the four below stay off until the
  // item is stored.
  state.canPrint = true;
  state.canCopyItem = state.canDeleteItem = state.canTag = state.canCreateLetter = !draft.IsNew();
  // Asks for a placed telephone field, not for a number in it; DialPhone() tells the user when
  // there is none.
  state.canDial =
      std::ranges::any_of(TelephoneFlds(draft), [&](FldNum field) { return draft.placed[field]; });
  const FldDesc& focused = GetFldDesc(draft.category, wnd.focused);
  // The same two conditions that SpellCheck() tests; they have to be kept in step.
  state.canSpell = focused.Is(FldType::kText) && !focused.Has(kFldReadOnly);
  state.item = draft.item;
  state.field = wnd.focused;
}

void DialObjWndFld(const ObjWndData& wnd, FldNum field) {
  const std::string number = NumberOf(wnd.draft, field);
  // Tested here as well, because a field's own dial event comes straight to this method, past the
  // check in DialPhone().
  if (number.empty()) return ShowPimMsg(kMsgNoNumberToDial);
  DialNumber(number, wnd.draft.Ref());
}

}  // namespace vantrell
