/*
 * Receives the messages of an item window and passes them to the functions that build, save, close
 * or refresh it. The window is built first, and until its view exists the other messages are
 * turned away. Broadcast changes then either close the window, when its own item or category is
 * gone, or bring its connection fields up to date. Windows are found again by their frame, never
 * by a kept pointer to their slot.
 */
#include "detail/window/obj_wnd.h"

#include "detail/item_windows.h"
#include "platform/ui/application.h"
#include "shell/child_windows.h"

namespace vantrell {
namespace {

// Deleting another category takes the connection fields that led to it.
void DropVanishedFlds(ObjWndData& wnd) {
  // Posted, so that the form is rebuilt after the current message and not in the midst of a
  // broadcast. The form is applied again only if a placed field has really gone.
  ui::Post(wnd.frame, [&wnd] {
    const DetailForm form = wnd.view->form();
    const FldSet placed = wnd.draft.placed & PlacedFlds(wnd.draft.Fields(), form.body);
    if (std::exchange(wnd.draft.placed, placed) != placed) ApplyFormToObjWnd(wnd, form);
  });
}

void FollowClass(ObjWndData& wnd, const PIM_CLASSCHANGED& change) {
  if (change.change != Change::kDeleted) return;
  if (change.category == wnd.draft.category) return CloseObjWnd(wnd);
  // The fields of this category may have led to the deleted one.
  DropVanishedFlds(wnd);
}

void FollowItem(ObjWndData& wnd, const PIM_ITEMCHANGED& change) {
  // An added or changed item can alter what a connection field lists, so those fields are read
  // again.
  if (change.change != Change::kDeleted) return RefreshLinkFlds(wnd, change.category);
  DropDeletedObjs(wnd, change.category, {change.item});
}

}  // namespace

ObjWndData* FindObjWnd(const ui::Window& frame) {
  ChildSlot* child = FindChildSlot(frame);
  // The kind is tested before the data is taken, since the slot of another kind holds another type
  // of block.
  return child != nullptr && IsItemKind(child->kind) ? &child->Data<ObjWndData>() : nullptr;
}

std::vector<ObjWndData*> OpenObjWnds() {
  std::vector<ObjWndData*> windows;
  for (const ChildSlot* child : OpenChildren()) {
    if (ObjWndData* wnd = FindObjWnd(child->frame)) windows.push_back(wnd);
  }
  return windows;
}

void CloseObjWnd(const ObjWndData& wnd) {
  // Looked up afresh, so that closing a window whose slot is gone does nothing.
  if (ChildSlot* child = FindChildSlot(wnd.frame)) CloseChildWnd(*child);
}

bool ADDOBJECTPH2WNDPROC(ChildSlot& child, const ChildMsg& message) {
  auto& wnd = child.Data<ObjWndData>();
  if (std::holds_alternative<PIM_BUILDCHILD>(message)) {
    BuildObjWnd(child, wnd);
    return true;
  }
  // The handlers below use the view without testing it.
  if (!wnd.view) return false;
  return Match(
      message, [&](const ui::Resized&) { wnd.view->FitToParent(); },
      [&](const PIM_COMMAND& command) { return RunObjWndCommand(child, wnd, command.id); },
      [&](const PIM_QUERYSTATE& query) { QueryObjWndState(wnd, query.state); },
      [&](const PIM_QUERYCLOSE& query) { query.refused = !MayCloseObjWnd(wnd); },
      [&](const PIM_TEARDOWN&) { ReleaseOpener(wnd); },
      [&](const PIM_CLASSCHANGED& change) { FollowClass(wnd, change); },
      [&](const PIM_LINKCHANGED&) { DropVanishedFlds(wnd); },
      [&](const PIM_LINKASSIGNED& assigned) { ReloadLinkFld(wnd, assigned); },
      [&](const PIM_ITEMCHANGED& change) { FollowItem(wnd, change); },
      [&](const PIM_ITEMSADDED& added) { RefreshLinkFlds(wnd, added.category); },
      [&](const PIM_ITEMSCHANGED& changed) { RefreshLinkFlds(wnd, changed.category); },
      [&](const PIM_ITEMSDELETED& gone) { DropDeletedObjs(wnd, gone.category, gone.items); });
}

}  // namespace vantrell
