/*
 * Carries the calls that a running import or export makes to its monitor over to the progress
 * dialog and to message boxes, and hands the user's answers back to the run.
 */
#include "exchange/templates/job_monitor.h"

#include "engine/values/number_text.h"
#include "resources/dialogs/jobs.h"
#include "shell/messages.h"

namespace vantrell {

void JobMonitor::ShowSize(int64_t size) {
  job_.dialog().Label(res::job::kSize).SetText(FormatNumber(size));
}

void JobMonitor::Report(const Notice& notice) {
  ShowNumberedMsg(notice.number, notice.text, ui::MessageBox::kWarning);
}

bool JobMonitor::Confirm(const Question& question, std::string_view argument) {
  return AskYesNo(question, argument);
}

RunMonitor::Reply JobMonitor::AskAboutItem(const Question& question, std::string_view name) {
  const Answer answer = AskYesNoCancel(question, name);
  if (answer == Answer::kCancel) return Reply::kCancel;
  // Cancel is gone by here, so whatever is not yes counts as no.
  return answer == Answer::kYes ? Reply::kYes : Reply::kNo;
}

}  // namespace vantrell
