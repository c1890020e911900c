/*
 * Keeps the texts of the status bar in one shared structure and paints them on request. The
 * setters and timers change that structure and invalidate the bar; painting reads it and picks
 * what each pane shows. CreateStatusBar must run first, as it installs the paint handler and
 * starts the clock. Three timers drive the rest: the clock, the end of a message and the end of
 * the agent's indicator.
 */
#include "shell/status_bar.h"

#include <array>
#include <deque>
#include <utility>

#include "engine/settings/font_table.h"
#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/match.h"
#include "platform/os/program_state.h"
#include "platform/ui/canvas.h"
#include "resources/dialogs/shell.h"
#include "resources/strings/shell.h"
#include "shell/fonts.h"
#include "shell/main_window.h"
#include "shell/timers.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

// The bar's font is the bold interface font, and its panes stand in its average character widths.
ui::Font BarFont() {
  return MakeLogFont(kBoldUiFont);
}

// Start and width count average character widths, not pixels, so the panes grow with the font.
struct PaneSpan {
  int start;
  int width;
  unsigned align;
};
enum StatusPane { kMessagePane, kDatePane, kTimePane, kAgentPane, kViewPane, kPaneCount };
// Indexed by StatusPane, so both must keep the same order. Each pane ends one unit before the
// next: the date covers 48 to 60 and the time starts at 61.
constexpr std::array<PaneSpan, kPaneCount> kPanes{{{1, 46, ui::kAlignLeft},
                                                   {48, 12, ui::kAlignCenter},
                                                   {61, 12, ui::kAlignCenter},
                                                   {74, 7, ui::kAlignCenter},
                                                   {82, 22, ui::kAlignLeft}}};
constexpr int kPaneTop = 2;
// Above the font's line: the frames and the gaps around them.
constexpr int kBarPadding = 7;

constexpr size_t kMaxStatusText = 80;  // Characters of each text; a longer one is cut.
constexpr size_t kHistoryLength = 50;
constexpr int kClockPeriod = 2500;
constexpr int kMessageTime = 6000;
constexpr int kAgentHoldTime = 2000;

struct StatusLogEntry {
  DayNum day;
  MinOfDay time;
  std::string text;
};

// Everything that is shown or logged, apart from the date, which is worked out when painting.
// Assigning an empty value resets it all, history included.
struct StatusTexts {
  std::string helpMode;
  std::string menuHelp;
  std::string message;
  std::string hint;
  std::string view;
  bool agentShown = false;
  MinOfDay shownMinute = 0;
  std::deque<StatusLogEntry> history;
};

StatusTexts texts;
VTimer clockTimer;
VTimer messageTimer;
VTimer agentTimer;
// The timers are stopped along with the texts, or a late one would change the state that was just
// reset.
const StateReset reset([] {
  texts = {};
  for (VTimer* timer : {&clockTimer, &messageTimer, &agentTimer}) KillVTimer(*timer);
});

void Repaint() {
  PimMainWnd.StatusBar().Invalidate();
}

std::string_view PaneText(StatusPane pane) {
  switch (pane) {
    case kMessagePane:
      // The order is the precedence: menu help hides a message, and a message hides the hint. The
      // hidden texts stay stored and come back when the one above them is cleared.
      for (const std::string* text : {&texts.menuHelp, &texts.message, &texts.hint}) {
        if (!text->empty()) return *text;
      }
      return {};
    case kAgentPane: return texts.agentShown ? kStrAgentAtWork.text : std::string_view();
    case kViewPane: return texts.view;
    // The date and the time are not stored as text; PaintStatusBar formats them itself.
    default: return {};
  }
}

// Grey along the top and the left, lit along the bottom and the right, on those edges themselves.
void DrawSunkenFrame(ui::Canvas& canvas, const ui::Rect& outer) {
  const auto [left, top, right, bottom] = outer;
  canvas.Fill({left, top, right, top + 1}, SystemColor(Role::kShadow));
  canvas.Fill({left, top + 1, left + 1, bottom + 1}, SystemColor(Role::kShadow));
  canvas.Fill({right, top, right + 1, bottom}, SystemColor(Role::kLight));
  canvas.Fill({left + 1, bottom, right + 1, bottom + 1}, SystemColor(Role::kLight));
}

// Below the bar's top edge, in the bar's own coordinates.
void PaintStatusBar(ui::Canvas& canvas, const ui::Rect& client) {
  canvas.Fill(client, SystemColor(Role::kFace));
  canvas.Fill({client.left, 0, client.right, 1}, SystemColor(Role::kLight));
  canvas.SetFont(BarFont());
  canvas.SetTextColor(SystemColor(Role::kFaceText));
  const ui::FontMetrics font = canvas.Metrics();
  const int c = font.averageWidth;
  // Returning here leaves out all panes and frames, so the help text has the bar to itself.
  if (!texts.helpMode.empty()) return canvas.Text(ui::Point{c, kPaneTop + 1}, texts.helpMode);

  // The time comes from shownMinute rather than the clock, so that ShowClock compares against what
  // was really painted.
  const std::array<std::string, kPaneCount> shown{
      std::string(PaneText(kMessagePane)), FormatDate(GetToday()), FormatTime(texts.shownMinute),
      std::string(PaneText(kAgentPane)), std::string(PaneText(kViewPane))};
  for (int pane = 0; pane < kPaneCount; ++pane) {
    const PaneSpan& span = kPanes[pane];
    const int left = span.start * c;
    const ui::Rect outer{left, kPaneTop, left + span.width * c, font.lineHeight + 4};
    DrawSunkenFrame(canvas, outer);
    // Left-aligned text starts one character in from the frame; centred text needs only to clear
    // the frame's one pixel.
    const int indent = span.align == ui::kAlignLeft ? c : 1;
    canvas.Text({outer.left + indent, kPaneTop + 1, outer.right - 1, font.lineHeight + 3},
                shown[pane], span.align);
  }
}

// The bar's top edge is its window's border; the rest is its own.
void PIMSTATUSAREAPAINT(const ui::Paint& paint) {
  const ui::Rect bar = PimMainWnd.StatusBar().ClientRect();
  paint.canvas.Fill({bar.left, bar.top, bar.right, bar.top + 1}, SystemColor(Role::kWindowFrame));
  // The offset of 1 moves the origin below the border line, which is why PaintStatusBar can start
  // at 0 with one pixel less height.
  const ui::Canvas::Clip clip(paint.canvas, {bar.left, bar.top + 1, bar.right, bar.bottom}, {0, 1});
  PaintStatusBar(paint.canvas, {0, 0, bar.Width(), bar.Height() - 1});
}

void ShowClock() {
  const MinOfDay now = GetNowMinutes();
  // The timer ticks every 2.5 seconds, but the bar is repainted only when the minute differs from
  // the one shown.
  if (std::exchange(texts.shownMinute, now) != now) Repaint();
}

void EndMessage() {
  // Stops the timer, which would otherwise go on firing as the clock's does. SetStatusHint calls
  // this too, before the time is up.
  KillVTimer(messageTimer);
  texts.message.clear();
  Repaint();
}

}  // namespace

void CreateStatusBar() {
  const ui::Pane bar = PimMainWnd.StatusBar();
  // No canvas exists yet, so the font is measured against the screen. The height has to leave room
  // for the frames, which reach 4 pixels below the line height.
  PimMainWnd.SetStatusBarHeight(ui::ScreenMetrics(BarFont()).lineHeight + kBarPadding);
  bar.OnEvent([](const ui::Event& event) {
    const auto* paint = std::get_if<ui::Paint>(&event);
    if (paint) PIMSTATUSAREAPAINT(*paint);
    return paint != nullptr;
  });
  // Set here so that the first paint has the right time without waiting for a tick.
  texts.shownMinute = GetNowMinutes();
  AddVTimer(clockTimer, kClockPeriod, ShowClock);
}

void DestroyStatusBar() {
  for (VTimer* timer : {&clockTimer, &messageTimer, &agentTimer}) KillVTimer(*timer);
  texts = {};
}

void ShowStatusBarAtStart() {
  PimMainWnd.StatusBar().Show(Prefs.showStatusBar);
  // Brings the minute up to date, in case it has changed since the bar was created.
  ShowClock();
}

void ToggleStatusBar() {
  // Changes Prefs directly and saves it, without AdoptPrefs, as no date setting is involved.
  Prefs.showStatusBar = !Prefs.showStatusBar;
  ShowStatusBarAtStart();
  SavePrefs(true);
}

void PIMSTATUSAREAWNDPROC(const PimMsg& message) {
  Match(
      message,
      [](const PIM_NEWDAY&) {
        texts.shownMinute = GetNowMinutes();
        Repaint();
      },
      [](const PIM_INTLCHANGED&) { Repaint(); });
}

void SetStatusMsg(std::string_view text) {
  texts.message = os::CutShownText(text, kMaxStatusText);
  // The history gets the cut text, as shown. New entries go to the back, so the 51st pushes out
  // the oldest at the front.
  texts.history.push_back({GetToday(), GetNowMinutes(), texts.message});
  if (texts.history.size() > kHistoryLength) texts.history.pop_front();
  Repaint();
  AddVTimer(messageTimer, kMessageTime, EndMessage);
}

void SetStatusViewText(std::string_view text) {
  texts.view = os::CutShownText(text, kMaxStatusText);
  Repaint();
}

void SetStatusMenuHelp(std::string_view text) {
  const std::string help = os::CutShownText(text, kMaxStatusText);
  // While help mode covers the bar the text is stored without a repaint; ending help mode repaints
  // and shows it. An unchanged text costs nothing either.
  if (std::exchange(texts.menuHelp, help) != help && texts.helpMode.empty()) Repaint();
}

void SetStatusHint(std::string_view text) {
  texts.hint = os::CutShownText(text, kMaxStatusText);
  // A message would hide the new hint, so it is ended early. Clearing the hint lets a running
  // message finish its time.
  if (!text.empty()) EndMessage();
  Repaint();
}

void SetHelpModeText(std::string_view text) {
  texts.helpMode = os::CutShownText(text, kMaxStatusText);
  Repaint();
}

void ShowAgentBusy() {
  // Cancels a hide still pending from an earlier EndAgentBusy, which would otherwise switch the
  // indicator off during the new work.
  KillVTimer(agentTimer);
  texts.agentShown = true;
  Repaint();
}

void EndAgentBusy() {
  // The delay keeps short work visible and spares the pane from flickering when one agent follows
  // another within two seconds.
  AddVTimer(agentTimer, kAgentHoldTime, [] {
    KillVTimer(agentTimer);
    texts.agentShown = false;
    Repaint();
  });
}

void STATUSLOGDLG(Dialog& dlg) {
  const ui::List list = dlg.List(res::status_log::kHistory);
  for (const StatusLogEntry& entry : texts.history) {
    list.Add(Format("%s\t%s\t%s", FormatDate(entry.day), FormatTime(entry.time), entry.text));
  }
  // The newest entry is the last row, so the log opens on it.
  list.Select(list.Count() - 1);
}

}  // namespace vantrell
