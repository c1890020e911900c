/*
 * Packs and unpacks database directories as jobs inside dialogs. Each public function displays a
 * dialog whose procedure hands the work to StartJob; the work calls job.Step as it goes and passes
 * the result back to the packing code. Failures are told through Report, and the backup and
 * restore jobs are marked complete only after success.
 */
#include "exchange/databases/backup_dialogs.h"

#include "exchange/job_dialog.h"
#include "exchange/pack/transfer_file.h"
#include "platform/os/scope_exit.h"
#include "resources/dialogs/jobs.h"
#include "resources/messages/databases.h"
#include "resources/strings/databases.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

bool Report(const XfrResult& result) {
  // The message and the outcome are independent: a result may be ok and still have something to
  // tell.
  if (result.message) ShowPimMsg(*result.message, os::PathText(result.path));
  return result.ok;
}

bool Expand(Job& job, const Path& packedFile, const Path& dir, const String& state) {
  job.ShowState(state);
  return Report(RestoreFromXfr(packedFile, dir, [&] { return job.Step(); }));
}

void TRANSFEROUTDLG(Dialog& dlg, const Path& dir, const Path& backup) {
  StartJob(dlg, [&](Job& job) {
    job.ShowState(kStrCompressing);
    if (Report(BackupDirToFile(dir, backup, [&] { return job.Step(); }))) {
      job.Complete(Format(kStrJobCompleted, kStrBackup.text));
    } else {
      // Follows whatever Report has already shown about the cause.
      ShowPimMsg(kMsgBackupIncomplete);
    }
  });
}

void TRANSFERINDLG(Dialog& dlg, const Path& backup, const Path& dir) {
  StartJob(dlg, [&](Job& job) {
    if (!Expand(job, backup, dir, kStrExpandingBackup)) return;
    job.Complete(Format(kStrJobCompleted, kStrRestore.text));
  });
}

void EXPANDFILEDLG(Dialog& dlg, const Path& packedFile, const Path& dir, const String& state) {
  StartJob(dlg, [&](Job& job) { Expand(job, packedFile, dir, state); });
}

std::string ProposedFileName(const Path& dir) {
  const std::string name = os::AbsolutePath(dir).filename();
  // The search starts at 1 so that a leading dot is kept, and the name ends at the next dot:
  // "sales.old" gives "sales". The filter without its first character is then appended.
  return name.substr(0, name.find('.', 1)).append(kStrBackupFiles.text.substr(1));
}

}  // namespace

void BackupDatabase(const Path& dir) {
  FileDlgReq request{.use = ChooserUse::kBackupFile,
                     .filter = kStrBackupFiles.str(),
                     .fileName = ProposedFileName(dir),
                     .mayBeNew = true,
                     .caption = kStrSelectBackupFile,
                     .accepts = CheckBackupFile};
  if (!RunFileDlg(request)) return;
  // AgentsBusy stays true until the dialog has returned.
  const ScopedValue holdAgents(AgentsBusy, true);
  DISPLAYDLGPARAM(res::job::kBackupDialog, TRANSFEROUTDLG, dir, request.path);
}

bool RestoreDatabase(const Path& dir) {
  Path backup;
  // Also false when no file was picked; the dialog is then not shown.
  return PickFile(backup, ChooserUse::kBackupFile, kStrBackupFiles, kStrSelectBackupFile) &&
         DISPLAYDLGPARAM(res::job::kRestoreDialog, TRANSFERINDLG, backup, dir) ==
             ui::kDialogAccepted;
}

void RunExpandFileDlg(const Path& packedFile, const Path& dir, const String& state) {
  DISPLAYDLGPARAM(res::job::kExpandDialog, EXPANDFILEDLG, packedFile, dir, state);
}

}  // namespace vantrell
