/*
 * Adds a legend, the choice of a template and the response to colour changes to a view window.
 * Once a message has been handled, Proc passes it to FollowColorChange, which recolours, drops a
 * deleted template or closes the window. Subclasses supply the table: Arrange and Recolor bring it
 * up to date, then call ShowTable and last RefreshLegend.
 */
#include "views/color/color_view_wnd.h"

#include "engine/schema/link_table.h"
#include "platform/os/match.h"
#include "platform/os/scope_exit.h"
#include "resources/commands.h"
#include "resources/messages/calendar.h"
#include "shell/child_windows.h"
#include "shell/messages.h"
#include "views/color/color_dialogs.h"
#include "views/dialogs/date_layout.h"

namespace vantrell {
namespace {

bool ShowsLegend(const ViewRec& view) {
  return view.type == ViewType::kCalendar ? view.Calendar().showLegend : view.Gantt().showLegend;
}

void SetShowsLegend(ViewRec& view, bool shown) {
  // The parameter is auto because the two kinds of view have different layout types; it is a copy,
  // so it must be written back.
  const auto set = [&](auto layout) {
    layout.showLegend = shown;
    view.SetLayout(layout);
  };
  view.type == ViewType::kCalendar ? set(view.Calendar()) : set(view.Gantt());
}

}  // namespace

ColorViewWnd::ColorViewWnd(ChildSlot& child)
    : ViewWnd(child), legend_(child.client, [this] { ToggleLegend(); }) {}

bool ColorViewWnd::Proc(const ChildMsg& message) {
  const bool handled =
      Match(
          message, [&](const PIM_COMMAND& command) { return RunCommand(command.id); },
          [&](const ui::Resized&) { legend_.Place(); },
          [&](const PIM_QUERYSTATE& query) {
            query.state.showsLegend = legend_.IsShown();
            // Lets ViewWnd fill in its part of the state too.
            return false;
          }) ||
      ViewWnd::Proc(message);
  // Handling the message may have closed the window, and then there is nothing left to recolour.
  if (child_.IsOpen()) FollowColorChange(message);
  return handled;
}

// Without its date fields the view cannot be shown, so the user must set the layout or the check
// fails.
bool ColorViewWnd::CheckView() {
  if (HasDateLayout(view())) return true;
  ShowPimMsg(FldsMissingMsg());
  if (!EditLayout()) return false;
  child_.changed |= kChangedLayout;
  return true;
}

void ColorViewWnd::FollowItem(Change change, ObjNum item) {
  // Holds the item only for the length of the base call, so that an Arrange made within it updates
  // one entry and does not build the whole table.
  const ScopedValue following(followed_, item);
  ViewWnd::FollowItem(change, item);
}

void ColorViewWnd::Arrange() {
  IsFollowingItem() ? UpdateTable(followed_, items_.IndexOf(followed_)) : BuildTable();
  ShowTable();
  RefreshLegend();
}

bool ColorViewWnd::RunCommand(CommandId id) {
  switch (id) {
    case kCmdColorCoding: ChooseTemplate(); return true;
    case kCmdShowLegend: ToggleLegend(); return true;
    default: return false;
  }
}

void ColorViewWnd::FollowColorChange(const ChildMsg& message) {
  const LinkNum link = colors().link();
  const auto isOurs = [&](LinkNum end) {
    // A link can be named from either end; taking the forward end of both makes them compare
    // equal.
    return link != kNone && ForwardEnd(end) == ForwardEnd(link);
  };
  Match(
      message,
      [&](const PIM_COLORTPLCHANGED& m) {
        if (m.colorTemplate == view().ColorTemplate()) Recolor();
      },
      [&](const PIM_COLORTPLDELETED& m) {
        if (m.colorTemplate == view().ColorTemplate()) UseTemplate(kNone);
      },
      [&](const PIM_FIELDCHANGED& m) {
        if (m.change == Change::kAdded || m.category != category()) return;
        // A change to the coding field itself closes the window, as the codes rest on it. Other
        // fields of the category may only have changed a name in the legend.
        m.field == colors().field() ? CloseChildWnd(child_) : RefreshLegend();
      },
      [&](const PIM_LINKCHANGED& m) {
        if (isOurs(m.end)) Recolor();
      },
      // What is assigned from our own end concerns one item, which has been followed already.
      [&](const PIM_LINKASSIGNED& m) {
        if (isOurs(m.end) && (m.end != link || GetLinkDef(link).IsOneName())) Recolor();
      },
      [&](const PIM_ITEMCHANGED& m) { FollowConnectedItems(m.category); },
      [&](const PIM_ITEMSADDED& m) { FollowConnectedItems(m.category); },
      [&](const PIM_ITEMSCHANGED& m) { FollowConnectedItems(m.category); },
      [&](const PIM_ITEMSDELETED& m) { FollowConnectedItems(m.category); });
}

void ColorViewWnd::FollowConnectedItems(ClassNum changed) {
  const LinkNum link = colors().link();
  // With a connection as the field, the codes and the legend depend on the items at the far end,
  // even if none of the view's own items has changed.
  if (link != kNone && ShareObjs(GetLinkDef(link).target, changed)) Recolor();
}

void ColorViewWnd::ChooseTemplate() {
  const int chosen = ChooseColorTmpl(category(), view().ColorTemplate());
  // The child may have been closed while the dialog was open, and choosing the template in use
  // changes nothing.
  if (chosen == kNone || chosen == view().ColorTemplate() || !child_.IsOpen()) return;
  child_.changed |= kChangedColorCoding;
  UseTemplate(chosen);
}

void ColorViewWnd::UseTemplate(int number) {
  view().SetColorTemplate(number);
  Recolor();
}

void ColorViewWnd::Recolor() {
  // Builds the table in full because the coding is read along with it.
  BuildTable();
  ShowTable();
  RefreshLegend();
}

void ColorViewWnd::ToggleLegend() {
  if (!colors().InUse()) return ShowPimMsg(kMsgLegendNeedsTemplate);
  SetShowsLegend(view(), !legend_.IsShown());
  child_.changed |= kChangedLegend;
  RefreshLegend();
}

void ColorViewWnd::RefreshLegend() {
  // The view's wish for a legend is kept while no template is in use, so the legend comes back
  // with the next one.
  colors().InUse() && ShowsLegend(view()) ? legend_.Show(colors().MakeLegend()) : legend_.Hide();
}

}  // namespace vantrell
