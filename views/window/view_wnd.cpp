/*
 * Handles the messages of a view window: runs commands and keys, keeps the loaded entries in step
 * with item changes, and reports state and counts. Entries are brought up to date in two ways, by
 * a full load through LoadItems() and Present() or by a single-item update in FollowItem().
 * OnBroadcast() chooses between them, and the loads it asks for go through PostLoad() to Reload().
 * The flags loading_ and loadPosted_ merge requests that arrive while a load runs or waits.
 * Commands that edit view() do so first and then call ApplyChange().
 */
#include "views/window/view_wnd.h"

#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "platform/os/match.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/messages/common.h"
#include "resources/strings/views.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/status_bar.h"
#include "shell/tags.h"
#include "views/dialogs/save_view.h"
#include "views/dialogs/sort_fields.h"
#include "views/filter/filter_dialogs.h"
#include "views/window/open_view.h"

namespace vantrell {

bool ViewWnd::Proc(const ChildMsg& message) {
  return Match(
      message, [&](const PIM_BUILDCHILD&) { Load(); },
      [&](const PIM_COMMAND& command) { return RunCommand(command.id); },
      [&](const ui::KeyDown& key) { return OnKey(key); },
      [&](const PIM_QUERYSTATE& query) { FillState(query.state); },
      [&](const PIM_QUERYCLOSE& query) { query.refused = AskSaveView(child_); },
      [&](const PIM_SHOWITEMCOUNT&) { ShowItemCount(); },
      [&](const PIM_ACTIVATE&) {
        pane().Invalidate();
        return false;
      },
      [&](const PIM_SELECTITEM& wanted) {
        if (wanted.category == category() && items_.set.Has(wanted.item)) {
          Select(items_.IndexOf(wanted.item));
        }
      },
      [&](const std::convertible_to<PimMsg> auto& broadcast) { OnBroadcast(broadcast); });
}

bool ViewWnd::IsActive() const {
  return ActiveChild() == &child_;
}

void ViewWnd::Load() {
  if (LoadItems()) Present(0);
}

void ViewWnd::ApplyChange(ViewChange change) {
  // Changes add up: a new filter followed by a new sort order leaves both marked. The new values
  // must already be in view(), since the load reads them from there.
  child_.changed |= change;
  Load();
}

// Passing kNone leaves an earlier wish for a selection standing; a later item replaces it.
// Repeated calls share one posted load. During a load only the flag is set, and LoadItems() does
// the posting at its end.
void ViewWnd::PostLoad(ObjNum select) {
  if (select != kNone) selectAfterLoad_ = select;
  if (std::exchange(loadPosted_, true)) return;
  if (!loading_) ui::Post(child_.frame, [this] { Reload(); });
}

// A large sort lets messages through, so the items may be out of date by the time it ends.
bool ViewWnd::LoadItems() {
  if (!child_.IsOpen()) return false;
  const ScopedValue loading(loading_, true);
  if (!CheckView()) CloseChildWnd(child_);
  if (!child_.IsOpen()) return false;

  const ui::WaitCursor wait;
  // Cleared just before the items are read: this load meets every earlier request, and a Reload()
  // still in the queue finds the flag false and returns.
  loadPosted_ = false;
  // Works from a copy, as messages handled during the sort may change view().
  items_ = LoadViewItems(ViewRec(view()), SortMode::kWithProgress);
  if (loadPosted_) ui::Post(child_.frame, [this] { Reload(); });
  return child_.IsOpen();
}

void ViewWnd::Present(int index) {
  // The upper limit comes last: with 3 entries, 5 becomes 2, and with no entries, 0 becomes -1
  // instead of naming a missing first one.
  ArrangeLoaded(std::min(std::max(index, 0), items_.Count() - 1));
  Refresh();
}

void ViewWnd::Refresh() const {
  pane().Invalidate();
  if (IsActive()) ShowItemCount();
}

void ViewWnd::Reload() {
  if (!loadPosted_ || loading_) return;
  // Read before LoadItems() replaces items_. Taking the wanted item now also leaves a request made
  // during the load for the next one.
  const ObjNum selected = items_.At(curIdx_);
  const ObjNum wanted = std::exchange(selectAfterLoad_, kNone);
  if (!LoadItems()) return;
  const int index = items_.IndexOf(items_.set.Has(wanted) ? wanted : selected);
  // If the item is gone, the selection stays at the same position, within the limits set by
  // Present().
  Present(index == kNone ? curIdx_ : index);
}

void ViewWnd::FollowItem(Change change, ObjNum item) {
  const int index = SyncViewObj(items_, view(), change, item);
  if (index == kNone) return;
  Arrange();
  Select(std::min(index, items_.Count() - 1));  // A deleted last entry gives way to the one before.
  Refresh();
}

void ViewWnd::OnBroadcast(const PimMsg& message) {
  const ViewAnswer answer = AnswerBroadcast(view(), message);
  // While a load runs or waits, items_ is no basis for a single-item update, so kFollowItem ends
  // in PostLoad() too.
  const bool outOfDate = loading_ || loadPosted_;
  if (answer.action == ViewAnswer::kClose) {
    CloseChildWnd(child_);
  } else if (answer.action == ViewAnswer::kFollowItem && !outOfDate) {
    FollowItem(answer.change, answer.item);
  } else if (answer.action != ViewAnswer::kNothing) {
    PostLoad(answer.change == Change::kDeleted ? kNone : answer.item);
  }
  // Names of fields, connections and items are read as they are painted.
  pane().Invalidate();
  if (IsActive()) ShowItemCount();
}

bool ViewWnd::RunCommand(CommandId id) {
  switch (id) {
    case kCmdCut:
    case kCmdCopy:
      if (!RequireItem()) break;
      // Cut takes the text before deleting, while the item is still selected and has its name.
      ui::SetClipboardText(ClipText());
      if (id == kCmdCut) DeleteCurItem();
      break;
    case kCmdClear:
    case kCmdDeleteItem: DeleteCurItem(); break;
    case kCmdEditItem:
      if (RequireItem()) OpenCurItem();
      break;
    case kCmdCopyItem:
      if (CurItem() != kNone) OpenObjCopyWnd({category(), CurItem()});
      break;
    case kCmdDeleteAllItems: DeleteViewObjs(category(), items_.set); break;
    case kCmdViewAsReport: OpenNewView(ViewType::kReport, view().filter); break;
    case kCmdViewAsBook: OpenNewView(ViewType::kBook, view().filter); break;
    case kCmdViewAsCalendar: OpenNewView(ViewType::kCalendar, view().filter); break;
    case kCmdViewAsGantt: OpenNewView(ViewType::kGantt, view().filter); break;
    case kCmdLayout: RunLayoutCommand(); break;
    case kCmdSortOrder: EditSortOrder(); break;
    case kCmdSimpleFilter: EditFilter(EditSimpleQual); break;
    case kCmdMultipleFilters: EditFilter(EditQualifier); break;
    case kCmdClearFilter:
      // Only the category survives; the other filter fields return to their defaults.
      view().filter = {.category = category()};
      ApplyChange(kChangedFilter);
      break;
    case kCmdTagWindow: TagViewWnd(child_); break;
    default: return false;
  }
  return true;
}

bool ViewWnd::OnKey(const ui::KeyDown& key) {
  if (key.Has(ui::kAlt) || key.Has(ui::kCtrl)) return false;
  switch (key.key) {
    case ui::Key::kDelete: DeleteCurItem(); return true;
    case ui::Key::kEnter:
    case ui::Key::kSpace: OpenCurItem(); return true;
    default: return false;
  }
}

void ViewWnd::TypeAhead(char letter) {
  // Starts after the current entry and tries that one last: with 5 entries and index 3, the order
  // is 4, 0, 1, 2, 3. An empty list skips the loop, and so the division by zero.
  for (int step = 1; step <= items_.Count(); ++step) {
    const int index = (curIdx_ + step) % items_.Count();
    if (StartsWithNoCase(GetObjName(category(), items_.At(index)), {&letter, 1})) {
      Select(index);
      return;
    }
  }
}

std::string ViewWnd::ClipText() const {
  return GetObjName(category(), CurItem()) + "\r\n";
}

bool ViewWnd::RequireItem() const {
  if (CurItem() == kNone) ShowPimMsg(kMsgSelectFromList);
  return CurItem() != kNone;
}

void ViewWnd::OpenCurItem() const {
  if (CurItem() != kNone) OpenObjDetailWnd({category(), CurItem()});
}

// Leaves items_ alone; the entry goes in FollowItem() or with the next load.
void ViewWnd::DeleteCurItem() const {
  if (RequireItem()) DeleteObjConfirm({category(), CurItem()});
}

void ViewWnd::RunLayoutCommand() {
  const ScopedValue busy(AgentsBusy, true);
  if (EditLayout()) ApplyLayout();
}

void ViewWnd::EditFilter(bool (*edit)(QualRec&)) {
  // The dialog edits a copy, so cancelling leaves view() as it was.
  QualRec filter = view().filter;
  if (!edit(filter)) return;
  view().filter = filter;
  ApplyChange(kChangedFilter);
}

void ViewWnd::EditSortOrder() {
  if (view().type != ViewType::kReport && view().type != ViewType::kGantt) {
    ShowPimMsg(kMsgInternalError);
  } else if (ShowSortFieldsDlg(view())) {
    ApplyChange(kChangedSortOrder);
  }
}

void ViewWnd::FillState(ChildState& state) const {
  // Depends on there being entries, not on a selection, so the item commands check CurItem()
  // themselves.
  const bool hasItems = items_.Count() > 0;
  state.canPrint = state.canTag = true;
  state.canCut = state.canCopy = state.canClear = hasItems;
  state.canEditItem = state.canCopyItem = state.canDeleteItem = hasItems;
  state.item = CurItem();
}

void ViewWnd::ShowItemCount() const {
  SetStatusViewText(Format(kStrItemCount, items_.Count(), GetObjOrderCount(category())));
}

}  // namespace vantrell
