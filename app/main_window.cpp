/*
 * Builds the main window, wires its events to the shell and runs the timers behind it. One system
 * timer drives the virtual timers: first the splash runs out, then EndSplash starts the regular
 * clock check, which announces a new day or changed settings to the program. mainData holds these
 * timers and exists only between CreateMainWindow and DestroyMainWindow, and the paint handler
 * relies on that.
 */
#include "app/main_window.h"

#include <utility>

#include "app/commands.h"
#include "app/run.h"
#include "app/wiring/wiring.h"
#include "engine/broadcast.h"
#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "platform/os/profile.h"
#include "platform/os/program.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "resources/menus.h"
#include "resources/strings/common.h"
#include "shell/child_windows.h"
#include "shell/command_bar.h"
#include "shell/dialogs.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/splash.h"
#include "shell/status_bar.h"
#include "shell/timers.h"
#include "views/bar/view_bar.h"

namespace vantrell {
namespace {

constexpr int kSplashTime = 3500;
constexpr int kClockCheckPeriod = 2000;

struct MainWndData {
  ui::Timer systemTimer;
  VTimer splashTimer;
  VTimer clockTimer;
  // Taken at creation, so that the first clock check reports only changes made since then.
  std::optional<int64_t> settingsTime = os::ModifiedTime(os::WinIniPath());
};

std::optional<MainWndData> mainData;
const StateReset reset([] { mainData.reset(); });

void CheckClock() {
  if (GetToday() != Today) {
    // Today is set before the broadcast, so that receivers already work with the new date.
    Today = GetToday();
    BroadcastPimMsg(PIM_NEWDAY{});
  }
  const std::optional<int64_t> settingsTime = os::ModifiedTime(os::WinIniPath());
  // The new time is stored in the same step as it is compared, so one change to win.ini is
  // announced once.
  if (std::exchange(mainData->settingsTime, settingsTime) != settingsTime) {
    ReadIntlSettings();
    BroadcastPimMsg(PIM_INTLCHANGED{});
  }
  OnClockCheck();
}

void EndSplash() {
  // The timer has to stop before the repaint, since a running splashTimer is what makes the paint
  // handler draw the splash.
  KillVTimer(mainData->splashTimer);
  PimMainWnd.WorkArea().Invalidate();
  AddVTimer(mainData->clockTimer, kClockCheckPeriod, CheckClock);
}

void PIMWORKAREAWNDPROC(const ui::Paint& paint) {
  if (!mainData || !mainData->splashTimer.Running()) return;
  const ui::Point middle = PimMainWnd.WorkArea().ClientRect().Center();
  // In a work area smaller than the splash the corner stays at 0, so the top left part shows. With
  // a width of 200 and a splash of 300, 100 - 150 gives -50, which becomes 0.
  const ui::Point corner{std::max(middle.x - kSplashSize.width / 2, 0),
                         std::max(middle.y - kSplashSize.height / 2, 0)};
  PaintSplash(paint.canvas, ui::Rect::At(corner, kSplashSize));
}

bool LeaveHelpModeOnEscape(const ui::KeyDown& key) {
  // False lets the key go on to its usual use, so Escape is taken only while help mode is on.
  if (key.key != ui::Key::kEscape || !InHelpMode()) return false;
  SetHelpMode(false);
  return true;
}

// The keys that work in every dialog and message box.
bool HELPPREPROCESS(const ui::KeyDown& key) {
  if (key.key == ui::Key::kF1) {
    ShowHelpTopic(GetHelpContext(), GetHelpCtlId());
  } else if (key.key == ui::Key::kF2 && key.Has(ui::kCtrl)) {
    PIMCOMMAND(kCmdDiagDump);
  } else {
    return false;
  }
  return true;
}

void ExplainMenuItem(CommandId id) {
  SetHelpMode(true);
  ExplainInstead(id);
}

// While a dialog is open, a wish to close the window is dropped, not kept for later.
void CloseUnlessBusy() {
  if (DlgDepth() == 0) CloseMainWindow();
}

}  // namespace

void CreateMainWindow() {
  PimMainWnd = ui::MainWindow::Create(kStrProductName, {.command = PIMCOMMAND,
                                                        .menuOpening = PrepareMenu,
                                                        .pointedAt = ShowMenuHelp,
                                                        .helpWanted = ExplainMenuItem,
                                                        .key = LeaveHelpModeOnEscape,
                                                        .paintWorkArea = PIMWORKAREAWNDPROC,
                                                        .workAreaResized = FitMaxChild,
                                                        .closeWanted = CloseUnlessBusy});
  PimMainWnd.SetMenuBar(MenuBarItems());
  PimMainWnd.SetAccelerators(res::kAccelerators);
  MoveMaximizedState(nullptr);
  BuildCmdBar();
  CreateStatusBar();
  CreateViewBar();
  ui::OnKeyInDialogs(HELPPREPROCESS);

  mainData.emplace();
  // The virtual timers move only when this one ticks; ended programs are collected on the same
  // beat.
  mainData->systemTimer.Start(kVTimerTick, [] {
    DriveVTimers();
    os::CollectEndedPrograms();
  });
  AddVTimer(mainData->splashTimer, kSplashTime, EndSplash);
  PimMainWnd.Show();
}

void DestroyMainWindow() {
  CloseHelp();
  StopAutoMinimize();
  DestroyStatusBar();
  // Emptied before the window goes, so that a late paint finds no data and returns at once.
  mainData.reset();
  PimMainWnd.Destroy();
}

}  // namespace vantrell
