// Building an item window, and keeping its controls, its draft and its buttons in step.
#include "detail/recurring/series.h"
#include "detail/window/obj_wnd.h"
#include "engine/values/date_text.h"
#include "platform/ui/application.h"
#include "resources/messages/item_window.h"
#include "resources/strings/item_window.h"
#include "resources/strings/shell.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// `modified` and the save state are separate: StartEditing() clears the first, yet turns the
// second on for a new item.
void MarkModified(ObjWndData& wnd) {
  wnd.modified = true;
  SetObjSaveState(wnd, true);
}

void ShowRecurringBox(const ObjWndData& wnd) {
  const ui::Button& box = wnd.view->recurringBox();
  if (!box) return;
  // The box can be used only while the item is new. Its check then follows the word in the date
  // field; for a stored item it tells whether the item is recurring.
  box.Enable(wnd.draft.IsNew());
  const FldNum date = FindRecurDateFld(wnd.draft.Fields());
  box.Check(wnd.draft.IsNew() ? IsRecurWord(wnd.draft.TrimmedText(date))
                              : IsRecurringObj(wnd.draft.Ref()));
}

// Checking the box writes the mark into the date field. Unchecking it empties the field only if
// that still holds exactly the mark, so a date typed meanwhile stays.
void FollowRecurringBox(ObjWndData& wnd) {
  const FldNum date = FindRecurDateFld(wnd.draft.Fields());
  if (wnd.view->recurringBox().Checked()) {
    SetObjWndFldText(wnd, date, kStrRecurMark);
  } else if (wnd.draft.TrimmedText(date) == kStrRecurMark.text) {
    SetObjWndFldText(wnd, date, {});
  }
}

void FollowFldChange(ObjWndData& wnd, FldNum field) {
  MarkModified(wnd);
  if (wnd.draft.Fields()[field].Has(kFldRecurring)) ShowRecurringBox(wnd);
}

void RecalcAll(const ObjWndData& wnd) {
  // Shows each formula field again, without working out which of them depend on the change.
  for (const auto& [field, formula] : wnd.draft.formulas) ShowObjWndFld(wnd, field);
}

void FinishFld(const ObjWndData& wnd, FldNum field) {
  FldControl* control = wnd.view->Control(field);
  if (control == nullptr) return;
  // Finishing comes before the recalculation, so that the formulas follow the finished field; a
  // type that is no operand needs none.
  control->Finish();
  if (HasProperty(wnd.draft.Fields()[field].type, kTypeOperand)) RecalcAll(wnd);
}

// These have no caret to show that they have the focus.
bool ShowsFocusOnLabel(const FldDesc& desc) {
  return desc.Is(FldType::kImage) || desc.Is(FldType::kCalculation) ||
         desc.Is(FldType::kConnection);
}

// Enter presses the default button, so that is Cancel while Cancel has the focus, and Save
// otherwise.
void SetObjDefButton(const FormView& view, bool cancelHasFocus) {
  view.save().SetDefault(!cancelHasFocus);
  view.cancel().SetDefault(cancelHasFocus);
}

void FollowFocus(ObjWndData& wnd, FldNum field) {
  wnd.focused = field;
  // kNone means that a button took the focus; testing for it first keeps it from being used as an
  // index.
  const bool framed = field != kNone && ShowsFocusOnLabel(wnd.draft.Fields()[field]);
  wnd.view->FrameFld(framed ? field : kNone);
  SetObjDefButton(*wnd.view, wnd.view->cancel().HasFocus());
}

void ConnectFldEvents(ObjWndData& wnd) {
  FldEvents& events = wnd.events;
  events.changed = [&](FldNum field) { FollowFldChange(wnd, field); };
  events.focused = [&](FldNum field) { FollowFocus(wnd, field); };
  events.left = [&](FldNum field) { FinishFld(wnd, field); };
  events.dial = [&](FldNum field) { DialObjWndFld(wnd, field); };
  events.tab = [&](bool backwards) { TabToNextCtl(wnd, backwards); };
  events.setLinks = [&](FldNum field, const ObjSet& items) { SetObjWndLinks(wnd, field, items); };
  events.addLinkedObj = [&](FldNum field) { AddLinkedObj(wnd, field); };
  events.isAddingLinkedObj = [&](FldNum field) { return IsAddingLinkedObj(wnd, field); };
}

void ConnectButtons(ObjWndData& wnd) {
  const FormView& view = *wnd.view;
  view.save().On(ui::Notice::kCommand, [&] { PressSave(wnd); });
  view.cancel().On(ui::Notice::kCommand, [&] { CloseObjWnd(wnd); });
  view.recurringBox().On(ui::Notice::kCommand, [&] { FollowRecurringBox(wnd); });
  for (const ui::Button& button : {view.save(), view.cancel(), view.recurringBox()}) {
    button.On(ui::Notice::kFocused, [&] { FollowFocus(wnd, kNone); });
  }
}

const Message* PictureFault(const Picture& picture) {
  switch (picture.status) {
    case Picture::kUnreadable: return &kMsgCannotReadPicture;
    case Picture::kObsolete: return &kMsgOldPicture;
    case Picture::kPenData: return &kMsgPenPicture;
    default: return nullptr;
  }
}

// What may show a box or wait for another program comes once the window is on the screen.
void PostOutsideWork(ObjWndData& wnd) {
  for (const auto& [field, slot] : wnd.draft.pictures) {
    const Message* fault = PictureFault(slot.picture);
    // The pointer is copied into the posted call, since `fault` is gone by the time that runs.
    if (fault != nullptr) ui::Post(wnd.frame, [fault] { ShowPimMsg(*fault); });
  }
  ui::Post(wnd.frame, [&wnd] { RefreshObjWndCells(wnd); });
}

void StartEditing(ObjWndData& wnd) {
  wnd.modified = false;
  // A stored item starts with OK alone and gets Save and Cancel at its first change; a new one has
  // both from the start.
  SetObjSaveState(wnd, wnd.draft.IsNew());
  ShowRecurringBox(wnd);
  FocusFirstCtl(wnd);
}

}  // namespace

void BuildObjWnd(ChildSlot& child, ObjWndData& wnd) {
  wnd.frame = child.frame;
  // The controls call in from outside the window procedure, and may be the ones to close it.
  child.client.Keep(child.data);
  child.client.OnKeyInside([&wnd](const ui::KeyDown& key) { return HandleObjWndKey(wnd, key); });
  // The events are filled in before the view is built on them, and the view must exist before its
  // buttons can be connected.
  ConnectFldEvents(wnd);
  wnd.view.emplace(child.client, wnd.draft, wnd.events);
  wnd.view->SetForm(wnd.form);
  ConnectButtons(wnd);
  SetObjDefButton(*wnd.view, false);
  StartEditing(wnd);
  if (wnd.isCopy) {
    child.mode = ItemMode::kAdd;
    // Comes after StartEditing(), which puts the focus on the first control.
    FocusFld(wnd, kNameFld);
  }
  PostOutsideWork(wnd);
}

void ApplyFormToObjWnd(ObjWndData& wnd, const DetailForm& form) {
  // Both are read before SetForm(), which may change them as it puts the new form in place.
  const FldNum focused = wnd.focused;
  const bool hadFocus = wnd.frame.HasFocus();
  wnd.view->SetForm(form);
  RefreshObjWndCells(wnd);
  if (!hadFocus) return;
  // Gives the focus a place first, since the new form may not have the former field.
  FocusFirstCtl(wnd);
  FocusFld(wnd, focused);
}

void ResetObjWnd(ObjWndData& wnd) {
  // Only the set of placed fields is taken over from the old draft, so the controls stay and just
  // show their new contents.
  wnd.draft = NewObjDraft(AllocFldText(wnd.draft.category, LinkForm::kSets), wnd.draft.placed);
  for (const FldNum field : wnd.view->order()) ShowObjWndFld(wnd, field);
  StartEditing(wnd);
}

void SetObjSaveState(ObjWndData& wnd, bool on) {
  wnd.saveState = on;
  wnd.view->save().SetText(on ? kStrSaveButton : kStrOkButton);
  wnd.view->cancel().Show(on);
}

void SetObjWndFldText(ObjWndData& wnd, FldNum field, std::string_view text) {
  // The draft comes first, because the control and the formulas are then shown from it. This is
  // the way for text that the program sets; typed text comes through FollowFldChange(), which also
  // updates the recurring box.
  wnd.draft.texts.SetText(field, text);
  ShowObjWndFld(wnd, field);
  RecalcAll(wnd);
  MarkModified(wnd);
}

void ShowObjWndFld(const ObjWndData& wnd, FldNum field) {
  if (FldControl* control = wnd.view->Control(field)) control->Show();
}

void FinishFocusedFld(const ObjWndData& wnd) {
  FinishFld(wnd, wnd.focused);
}

void RefreshObjWndCells(const ObjWndData& wnd) {
  // A refresh may wait for another program, and the form may change meanwhile: hence the copy of
  // the order and the fresh lookup of each control.
  for (const FldNum field : std::vector(wnd.view->order())) {
    if (FldControl* control = wnd.view->Control(field)) control->Refresh();
  }
}

}  // namespace vantrell
