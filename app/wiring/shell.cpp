#include <list>

#include "app/database.h"
#include "app/wiring/wiring.h"
#include "engine/hooks.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "shell/child_windows.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/status_bar.h"
#include "shell/tags.h"

namespace vantrell {
namespace {

std::list<ui::WaitCursor> nested;  // One for each hourglass that is on.
const StateReset reset([] { nested.clear(); });

void ShowHourglass(bool on) {
  if (on) {
    nested.emplace_back();
  } else {
    nested.pop_back();
  }
}

}  // namespace

void WireShell() {
  engineHooks.showMessage = [](const Message& message, const std::string& argument) {
    ShowPimMsg(message, argument);
  };
  engineHooks.showStatus = SetStatusMsg;
  engineHooks.showHourglass = ShowHourglass;
  sortHooks.runWithProgress = SORTOBJECTSDLG;

  // Posted, so that the dialog that asks has ended before its database goes.
  shellHooks.switchDatabase = [](int number) {
    ui::Post(PimMainWnd, [number] { SwitchDatabase(number); });
  };
  RegisterChildKind(ChildKind::kTaggedWindows, MARKWNDPROC);
}

}  // namespace vantrell
