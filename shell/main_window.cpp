/*
 * Composes the window title and minimises the window when it is idle. RestartAutoMinimize arms a
 * one-minute timer that counts down and a callback that refills the count on user activity;
 * StopAutoMinimize removes both.
 */
#include "shell/main_window.h"

#include "engine/settings/prefs.h"
#include "engine/settings/run_state.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "resources/strings/common.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/timers.h"

namespace vantrell {
namespace {

constexpr int kMinute = 60'000;

VTimer idleTimer;
int idleCount = 0;  // Minutes left until the window minimises itself.
const StateReset reset([] {
  KillVTimer(idleTimer);
  idleCount = 0;
});

void ResetIdleCount() {
  idleCount = Prefs.autoMinimizeMinutes;
}

void CountIdleMinute() {
  // With 3 minutes the ticks leave 2, 1 and 0, and the third one minimises.
  if (--idleCount >= 1) return;
  // Refilled before the test, so an open dialog puts minimising off by a full count.
  ResetIdleCount();
  if (DlgDepth() == 0) PimMainWnd.Minimize();
}

}  // namespace

void SetMainTitle() {
  std::string title = (TutorialMode ? kStrTutorialTitle : kStrProductName).str();
  if (IsChildMaximized() && ActiveChild()) title += " - " + ActiveChild()->frame.Text();
  PimMainWnd.SetText(title);
}

void RestartAutoMinimize() {
  if (!Prefs.autoMinimize) return StopAutoMinimize();
  ResetIdleCount();
  ui::OnUserActivity(ResetIdleCount);
  AddVTimer(idleTimer, kMinute, CountIdleMinute);
}

void StopAutoMinimize() {
  ui::OnUserActivity({});
  KillVTimer(idleTimer);
}

}  // namespace vantrell
