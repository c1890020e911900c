/*
 * Runs long work inside a dialog, shows its progress there, and tests the file chosen for output.
 * StartJob() makes the Job and runs the work once the dialog is shown; the work reports through
 * ShowState() and Step() and calls Complete() if it succeeds.
 */
#include "exchange/job_dialog.h"

#include "platform/os/file.h"
#include "platform/ui/application.h"
#include "resources/dialogs/jobs.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"
#include "resources/messages/impexp.h"
#include "resources/strings/databases.h"
#include "shell/messages.h"

namespace vantrell {

using namespace res::job;

Job::Job(const Dialog& dlg) : progress_(dlg, kBar) {}

void Job::ShowState(std::string_view text) const {
  dialog().Label(kState).SetText(text);
  // The work runs inside the dialog's own handler, so without this the new text might not be
  // painted until it ends.
  ui::PumpMessages();
}

bool Job::Step(int64_t done, int64_t total) {
  if (progress_.Step(done, total)) return true;
  ShowState(kStrCanceling);
  return false;
}

void Job::Complete(std::string_view text) {
  // Keeps StartJob() from closing the dialog. The Cancel button now serves as OK and ends the
  // dialog as accepted.
  completed_ = true;
  dialog().Progress(kBar).SetPercent(100);
  dialog().Label(kState).SetText(text);
  dialog().Button(kCancel).SetText(kStrJobOk);
  dialog().On(kCancel, [dlg = dialog()] { dlg.End(ui::kDialogAccepted); });
}

void StartJob(const Dialog& dlg, std::function<void(Job&)> work) {
  Job& job = dlg.Make<Job>(dlg);
  dlg.OnShown([&job, work = std::move(work)] {
    work(job);
    // Work that returns without Complete(), after a cancel or a failure, closes the dialog here.
    if (!job.completed()) job.dialog().End(ui::kDialogCancelled);
  });
}

namespace {

template <typename... Args>
bool RefusePath(const Message& message, const Args&... args) {
  ui::Beep();
  ShowPimMsg(message, args...);
  return false;
}

}  // namespace

bool CheckBackupFile(const FileDlgReq& request) {
  const Path& path = request.path;
  const std::string name = os::PathText(path);
  // Only such a path is safe to ask about: one with a NUL in it would be taken for a shorter one.
  if (!os::CanBeFileName(path)) {
    if (request.use == ChooserUse::kExportFile) return RefusePath(kMsgInvalidFileName);
    return RefusePath(kMsgCannotOpenOutput, name);
  }
  // A file that is missing or empty is replaced without asking.
  if (os::FileSize(path).value_or(0) > 0 && !AskYesNo(kAskOverwriteFile, name)) return false;
  const bool mayReplace = !os::Exists(path) || (os::IsRegularFile(path) && os::IsWritable(path));
  // Starts a replacement only to learn whether one can be made; the result is not kept.
  if (mayReplace && os::FileReplacement::Begin(path)) return true;
  return RefusePath(kMsgCannotOpenOutput, name);
}

}  // namespace vantrell
