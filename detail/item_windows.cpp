/*
 * Opens windows that add, edit or copy an item, and closes them all on request. An opener resolves
 * a merged category to a plain one, settles the form, builds a draft and passes both in one shared
 * data block to ShowObjWnd(). The form has to come before the draft, since its body decides which
 * fields the draft is made with. A null from any step ends the opening.
 */
#include "detail/item_windows.h"

#include "detail/draft/prepared_item.h"
#include "detail/item_commands.h"
#include "detail/window/obj_wnd.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "platform/os/scope_exit.h"
#include "resources/messages/common.h"
#include "resources/messages/item_window.h"
#include "schema/class_chooser.h"
#include "schema/form_lists.h"
#include "schema/forms/form_choice.h"
#include "schema/forms/form_file.h"
#include "shell/child_windows.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// A data block with the chosen form in it; null when cancelled, or after a message.
std::shared_ptr<ObjWndData> ChooseForm(ClassNum category, const std::optional<FormChoice>& choice) {
  const auto wnd = std::make_shared<ObjWndData>();
  if (choice) {
    // With one candidate or none the proposal is taken without asking. Hence kNone means a
    // cancelled question only if one was asked; otherwise it goes on to ReadForm().
    const bool asks = choice->candidates.size() > 1;
    wnd->formNum = asks ? AskDetailForm(category, choice->candidates) : choice->proposal;
    if (asks && wnd->formNum == kNone) return nullptr;
  }
  const std::optional<DetailForm> form = ReadForm(category, wnd->formNum);
  if (!form) {
    ShowPimMsg(kMsgFormsUnavailable);
    return nullptr;
  }
  wnd->form = *form;
  return wnd;
}

// The request is filled from the draft and the form, so both must be complete by now. A copy opens
// as kAddItem, like a new item.
ChildSlot* ShowObjWnd(const std::shared_ptr<ObjWndData>& wnd, ItemMode mode) {
  ChildReq request;
  request.kind = mode == ItemMode::kEdit ? ChildKind::kItemDetail : ChildKind::kAddItem;
  request.filter.category = wnd->draft.category;
  request.mode = mode;
  request.item = wnd->draft.item;
  request.form = wnd->formNum;
  request.size = FormClientSize(wnd->draft.Fields(), wnd->form);
  request.data = wnd;
  return DISPLAYCHILDWINDOW(request);
}

ChildSlot* OpenStoredObj(ObjRef shown, ItemMode mode) {
  const std::optional<ObjRef> item = MergedObjToMember(shown.category, shown.item);
  if (!item) {
    ShowPimMsg(kMsgMergedItemNotFound);
    return nullptr;
  }
  const bool isCopy = mode == ItemMode::kCopy;
  // Checked before the form question, so that nobody picks a form for a copy that has no room.
  // Editing needs none.
  if (isCopy && !RequireRoomForObj(item->category)) return nullptr;
  const auto wnd = ChooseForm(item->category, ChooseDetailForm(*item));
  if (!wnd) return nullptr;
  std::optional<ObjDraft> draft =
      ReadObjDraft(*item, PlacedFlds(GetClassFlds(item->category), wnd->form.body));
  if (!draft) {
    ShowPimMsg(kMsgDetailNotFound);
    return nullptr;
  }
  wnd->draft = std::move(*draft);
  wnd->isCopy = isCopy;
  // The number is dropped after the read, which needed it; without it the draft stands for a new
  // item.
  if (isCopy) wnd->draft.item = kNone;
  return ShowObjWnd(wnd, mode);
}

}  // namespace

ChildSlot* OpenAddObjWnd(ClassNum category, FormNum form) {
  // This runs on every return below, so a cancelled opening leaves no prepared text behind for the
  // next one.
  const ScopeExit usedUp(FreePreparedObjBfr);
  if (IsMergedClass(category)) category = ChooseMemberClass(category);
  if (category == kNone) return nullptr;
  const ObjBfr start = TakePreparedObjBfr(category);
  // A form named by the caller becomes the sole candidate, which keeps ChooseForm() from asking.
  const auto wnd =
      ChooseForm(category, form != kNone ? FormChoice{{form}, form} : ChooseAddForm(category));
  if (!wnd) return nullptr;
  wnd->draft = NewObjDraft(start, PlacedFlds(GetClassFlds(category), wnd->form.body));
  return ShowObjWnd(wnd, ItemMode::kAdd);
}

ChildSlot* OpenObjDetailWnd(ObjRef item) {
  return OpenStoredObj(item, ItemMode::kEdit);
}

ChildSlot* OpenObjCopyWnd(ObjRef item) {
  return OpenStoredObj(item, ItemMode::kCopy);
}

bool CloseAllObjWnds() {
  for (ChildSlot* child : OpenChildren()) {
    if (!child->IsOpen() || !IsItemKind(child->kind)) continue;
    // Each window is asked and closed before the next is asked. If the second of three refuses,
    // the first is already closed and the other two stay.
    if (!QueryCloseChild(*child)) return false;
    CloseChildWnd(*child);
  }
  return true;
}

}  // namespace vantrell
