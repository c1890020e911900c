/*
 * Handles the commands for printing, dialing and letters by passing the view's items on to hooks,
 * and draws the title band. Messages that it does not use up go on to ViewWnd. The derived window
 * supplies the shown fields, from which the telephone fields are picked.
 */
#include "views/window/obj_view_wnd.h"

#include "engine/query/filter_text.h"
#include "engine/schema/class_table.h"
#include "platform/os/match.h"
#include "resources/commands.h"
#include "views/hooks.h"

namespace vantrell {
namespace {

constexpr int kTitleRule = 2;

}  // namespace

bool ObjViewWnd::Proc(const ChildMsg& message) {
  // Only switches these states on; with no items it leaves them as they are. The query is not used
  // up here and still reaches ViewWnd::Proc().
  if (const auto* query = std::get_if<PIM_QUERYSTATE>(&message); query && items_.Count() > 0) {
    query->state.canDial = !PhoneFlds().empty();
    query->state.canCreateLetter = query->state.canPrintLetters = true;
  }
  return Match(message, [&](const PIM_COMMAND& command) { return RunCommand(command.id); }) ||
         ViewWnd::Proc(message);
}

bool ObjViewWnd::RunCommand(CommandId id) {
  const auto& print =
      view().type == ViewType::kBook ? viewHooks.printBookView : viewHooks.printReportView;
  switch (id) {
    case kCmdPrint: print(view(), items_); break;
    case kCmdDialPhone:
      // Without a current item nothing is dialed, yet the command counts as handled and does not
      // go on to ViewWnd.
      if (CurItem() != kNone) viewHooks.dialFromView({category(), CurItem()}, PhoneFlds());
      break;
    case kCmdCreateLetter:
      if (RequireItem()) viewHooks.createLtr({category(), CurItem()});
      break;
    case kCmdPrintLettersToAll: viewHooks.printLtrsToAll(child_, items_.order); break;
    default: return false;
  }
  return true;
}

std::vector<FldNum> ObjViewWnd::PhoneFlds() const {
  std::vector<FldNum> fields = ShownFlds();
  std::erase_if(
      fields, [&](FldNum field) { return !GetFldDesc(category(), field).Is(FldType::kTelephone); });
  return fields;
}

// The text stands a quarter of a line of the interface font below the top, centred, or from the
// left edge when it is wider than the band.
void DrawViewTitle(ui::Canvas& canvas, const ui::Rect& band, const QualRec& filter,
                   const ui::Font& font) {
  const ui::Rect rule{band.left, band.bottom - kTitleRule, band.right, band.bottom};
  const std::string title = MakeQualDesc(filter);
  // The background must be filled first, or it would cover the rule and the text.
  canvas.Fill(band, ui::SystemColor(ui::Role::kWindow));
  canvas.Fill(rule, ui::SystemColor(ui::Role::kText));
  canvas.SetFont(font);
  canvas.SetTextColor(ui::SystemColor(ui::Role::kText));
  const int top = band.top + ui::ScreenMetrics().lineHeight / 4;
  // A text 200 wide in a band 300 wide starts 50 from its left edge. One 400 wide would start 50
  // before it, so it is held at the edge and its end is cut rather than its beginning.
  const int left = std::max(band.left + (band.Width() - canvas.TextWidth(title)) / 2, band.left);
  canvas.Text({left, top, band.right, rule.top}, title);
}

}  // namespace vantrell
