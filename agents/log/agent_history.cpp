/*
 * Lists the agent log in a dialog and refreshes the list while the dialog is open. AgentHistoryWnd
 * links the two paths: the dialog routine sets it, AgentHistoryCmd() clears it after the dialog
 * call returns, and ReloadAgentHistory() does nothing while it is empty.
 */
#include "agents/log/agent_log.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agents.h"
#include "resources/strings/agents.h"
#include "shell/dialogs.h"

namespace vantrell {
namespace {

// A name and a text as long as this together go on two lines.
constexpr size_t kOneLineLength = 40;

namespace dlg_ids = res::agent_history;

Dialog AgentHistoryWnd;
const StateReset reset = StateReset::ToStart(AgentHistoryWnd);

void FillAgentHistory(const Dialog& dlg) {
  const ui::List list = dlg.List(dlg_ids::kMessages);
  list.Clear();
  for (const AgentLogRec& entry : ReadAgentLog()) {
    const std::string date = FormatDate(entry.day);
    const std::string time = FormatTime(entry.time);
    // A name of 12 and a text of 27 make 39 and share a row; one character more gives two rows.
    if (os::ShownLength(entry.name) + os::ShownLength(entry.text) < kOneLineLength) {
      list.Add(Format(kStrHistoryLine, date, time, entry.name, entry.text));
    } else {
      list.Add(Format(kStrHistoryHead, date, time, entry.name));
      list.Add(Format(kStrHistoryMore, entry.text));
    }
  }
}

void AGENTHISTORYDLG(Dialog& dlg) {
  AgentHistoryWnd = dlg;
  FillAgentHistory(dlg);
  const ui::List list = dlg.List(dlg_ids::kMessages);
  list.Select(list.Count() - 1);
  dlg.Focus(dlg_ids::kMessages);
}

}  // namespace

void AgentHistoryCmd() {
  DISPLAYDLGPARAM(dlg_ids::kDialog, AGENTHISTORYDLG);
  AgentHistoryWnd = {};
}

void ReloadAgentHistory() {
  if (!AgentHistoryWnd) return;
  ui::Post(AgentHistoryWnd, [] {
    // The dialog may have closed between the post and this call.
    if (!AgentHistoryWnd) return;
    const ui::List list = AgentHistoryWnd.List(dlg_ids::kMessages);
    // Read before the refill clears the list. An empty list counts as followed; a reader on an
    // older row is not sent to the end.
    const bool followed = list.Count() == 0 || list.Selected() == list.Count() - 1;
    FillAgentHistory(AgentHistoryWnd);
    if (followed) list.Select(list.Count() - 1);
  });
}

}  // namespace vantrell
