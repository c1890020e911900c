/*
 * Creates the navigation buttons of a calendar from two tables and keeps them in a map by command,
 * where Place, ShowMode and ShowToday look them up. A press of either mouse button ends in Press,
 * which shows help in help mode and otherwise hands the command to the callback. The labels
 * between the arrows are not controls; the parent has them painted.
 */
#include "views/calendar/nav_strip.h"

#include "engine/values/date_text.h"
#include "platform/os/format.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/pictures/calendar.h"
#include "resources/strings/calendar.h"
#include "shell/help.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

struct StepRow {
  String label;
  Command back;
  Command forward;
  CommandId rightBack = 0;  // For the right mouse button.
  CommandId rightForward = 0;
};
constexpr std::array<StepRow, 3> kStepRows{{
    {kStrCalYear, kCmdPreviousYear, kCmdNextYear},
    {kStrCalMonth, kCmdPreviousMonth, kCmdNextMonth},
    {kStrCalDay, kCmdPreviousDay, kCmdNextDay, kCmdPreviousItemDay, kCmdNextItemDay},
}};
constexpr int kTodayRow = kStepRows.size();
constexpr int kModeRow = kTodayRow + 1;
// The three step rows take places 0 to 2, Today 3 and the modes 4, so the geometry must provide
// exactly five rows.
static_assert(kModeRow == kCalStripRows - 1);

struct ModeButton {
  String label;
  Command command;
};
constexpr std::array<ModeButton, 3> kModeButtons{
    {{kStrCalDay, kCmdDaily}, {kStrCalWeek, kCmdWeekly}, {kStrCalMonth, kCmdMonthly}}};

}  // namespace

// Needs the mode commands to be numbered in the order of CalMode.
CommandId CalModeCmd(CalMode mode) {
  return kCmdDaily + static_cast<int>(mode) - static_cast<int>(CalMode::kDay);
}

NavStrip::NavStrip(const ui::Pane& parent, std::function<void(CommandId)> run)
    : run_(std::move(run)) {
  for (const StepRow& row : kStepRows) {
    Add(parent, row.back, row.rightBack).SetIcon(kIconCalPrevious);
    Add(parent, row.forward, row.rightForward).SetIcon(kIconCalNext);
  }
  Add(parent, kCmdToday);
  for (const ModeButton& mode : kModeButtons) Add(parent, mode.command).SetText(mode.label);
  // Must follow the adding of the buttons, since at() throws for a button that is not in the map.
  ShowToday();
}

ui::Button NavStrip::Add(const ui::Pane& parent, const Command& command, CommandId onRightClick) {
  const ui::Button button = ui::Button::Create(parent, {}, ui::Button::kTool);
  const auto onPress = [this, onRightClick](const ui::MouseEvent& mouse) {
    // The answer false leaves the press to the button itself, which reports a left click through
    // kCommand.
    if (mouse.button != ui::MouseButton::kRight || onRightClick == 0) return false;
    Press(onRightClick);
    return true;
  };
  // An open menu keeps the status bar for its own help, also when the mouse leaves for it.
  const auto showHelp = [](std::string_view help) {
    if (!ui::MenuIsOpen()) SetStatusMenuHelp(help);
    return false;
  };
  button.SetId(command);
  button.On(ui::Notice::kCommand, [this, command] { Press(command); });
  // Captures by value, because the handlers run long after Add has returned. A double click counts
  // as a further press, so quick right clicks each make a step.
  button.OnEvent([=](const ui::Event& event) {
    return Match(
        event, [&](const ui::MouseDown& mouse) { return onPress(mouse); },
        [&](const ui::DoubleClick& mouse) { return onPress(mouse); },
        [&](const ui::MouseMove&) { return showHelp(command.help); },
        [&](const ui::MouseLeave&) { return showHelp({}); });
  });
  return buttons_[command] = button;
}

void NavStrip::Press(CommandId id) const {
  InHelpMode() ? ShowHelpTopic(id) : run_(id);
}

void NavStrip::Place(const CalGeometry& geometry) const {
  for (int place = 0; const StepRow& row : kStepRows) {
    buttons_.at(row.back).Move(geometry.StepArrow(place, false));
    // The place advances only here, so both arrows of a row get the same one.
    buttons_.at(row.forward).Move(geometry.StepArrow(place++, true));
  }
  buttons_.at(kCmdToday).Move(geometry.TodayButton());
  for (int place = 0; const ModeButton& mode : kModeButtons) {
    buttons_.at(mode.command).Move(geometry.ModeButton(place++));
  }
}

void NavStrip::ShowMode(CalMode mode) const {
  for (const ModeButton& button : kModeButtons) {
    // Sets each mode button, so the one of the mode before is cleared.
    buttons_.at(button.command).Check(button.command == CalModeCmd(mode));
  }
}

// The text holds the date as formatted now, so it has to be set again on a new day or after a
// change of the date format.
void NavStrip::ShowToday() const {
  buttons_.at(kCmdToday).SetText(Format(kStrTodayIs, FormatDate(GetToday())));
}

void NavStrip::PaintLabels(ui::Canvas& canvas, const CalGeometry& geometry) {
  canvas.SetTextColor(ui::SystemColor(ui::Role::kFaceText));
  for (int place = 0; const StepRow& row : kStepRows) {
    canvas.Text(geometry.StepLabel(place++), row.label, ui::kAlignCenter | ui::kAlignMiddle);
  }
}

}  // namespace vantrell
