#include "shell/status_bar.h"

#include <array>
#include <deque>

#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "platform/os/match.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"
#include "resources/dialogs/shell.h"
#include "resources/strings/shell.h"
#include "shell/main_window.h"
#include "shell/timers.h"

namespace vantrell {
namespace {

enum StatusPane { kMessagePane, kDatePane, kTimePane, kAgentPane, kViewPane };
constexpr std::array kPaneWidths{0, 12, 12, 9, 22};

constexpr size_t kMaxStatusText = 80;
constexpr size_t kHistoryLength = 50;
constexpr int kClockPeriod = 2500;
constexpr int kMessageTime = 6000;
constexpr int kAgentHoldTime = 2000;

struct StatusLogEntry {
  DayNum day;
  MinOfDay time;
  std::string text;
};

struct StatusTexts {
  std::string helpMode;
  std::string menuHelp;
  std::string message;
  std::string hint;
  std::deque<StatusLogEntry> history;
};

StatusTexts texts;
VTimer clockTimer;
VTimer messageTimer;
VTimer agentTimer;
const StateReset reset([] {
  texts = {};
  for (VTimer* timer : {&clockTimer, &messageTimer, &agentTimer}) KillVTimer(*timer);
});

void ShowMessagePane() {
  std::string_view shown;
  for (const std::string* text : {&texts.helpMode, &texts.menuHelp, &texts.message, &texts.hint}) {
    if (shown.empty()) shown = *text;
  }
  PimMainWnd.SetStatusText(kMessagePane, shown);
}

void ShowClock() {
  PimMainWnd.SetStatusText(kDatePane, FormatDate(GetToday()));
  PimMainWnd.SetStatusText(kTimePane, FormatTime(GetNowMinutes()));
}

void EndMessage() {
  KillVTimer(messageTimer);
  texts.message.clear();
  ShowMessagePane();
}

}  // namespace

void CreateStatusBar() {
  PimMainWnd.SetStatusPanes(kPaneWidths);
  AddVTimer(clockTimer, kClockPeriod, ShowClock);
}

void DestroyStatusBar() {
  for (VTimer* timer : {&clockTimer, &messageTimer, &agentTimer}) KillVTimer(*timer);
  texts = {};
}

void ShowStatusBarAtStart() {
  PimMainWnd.StatusBar().Show(Prefs.showStatusBar);
  ShowClock();
}

void ToggleStatusBar() {
  Prefs.showStatusBar = !Prefs.showStatusBar;
  ShowStatusBarAtStart();
  SavePrefs(true);
}

void PIMSTATUSAREAWNDPROC(const PimMsg& message) {
  Match(
      message, [](const PIM_NEWDAY&) { ShowClock(); }, [](const PIM_INTLCHANGED&) { ShowClock(); });
}

void SetStatusMsg(std::string_view text) {
  texts.message = Left(text, kMaxStatusText);
  texts.history.push_back({GetToday(), GetNowMinutes(), texts.message});
  if (texts.history.size() > kHistoryLength) texts.history.pop_front();
  ShowMessagePane();
  AddVTimer(messageTimer, kMessageTime, EndMessage);
}

void SetStatusViewText(std::string_view text) {
  PimMainWnd.SetStatusText(kViewPane, Left(text, kMaxStatusText));
}

void SetStatusMenuHelp(std::string_view text) {
  texts.menuHelp = Left(text, kMaxStatusText);
  ShowMessagePane();
}

void SetStatusHint(std::string_view text) {
  texts.hint = text;
  if (!text.empty()) EndMessage();
  ShowMessagePane();
}

void SetHelpModeText(std::string_view text) {
  texts.helpMode = text;
  PimMainWnd.ShowOnlyFirstStatusPane(!text.empty());
  ShowMessagePane();
}

void ShowAgentBusy() {
  KillVTimer(agentTimer);
  PimMainWnd.SetStatusText(kAgentPane, kStrAgentAtWork);
}

void EndAgentBusy() {
  AddVTimer(agentTimer, kAgentHoldTime, [] {
    KillVTimer(agentTimer);
    PimMainWnd.SetStatusText(kAgentPane, {});
  });
}

void STATUSLOGDLG(Dialog& dlg) {
  const ui::List list = dlg.List(res::status_log::kHistory);
  for (const StatusLogEntry& entry : texts.history) {
    list.Add(Format("%s\t%s\t%s", FormatDate(entry.day), FormatTime(entry.time), entry.text));
  }
  list.Select(list.Count() - 1);
}

}  // namespace vantrell
