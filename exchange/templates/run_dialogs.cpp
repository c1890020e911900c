/*
 * Asks for a file, then runs an import or export as a job inside a dialog, with a JobMonitor
 * between the two. The import's result belongs to the function that opens the dialog and is filled
 * in by the job, so that new and changed items can be announced after the dialog has closed. An
 * export takes its path and its archive choice from the file chooser, and nothing is broadcast
 * after it.
 */
#include "exchange/templates/run_dialogs.h"

#include "engine/broadcast.h"
#include "exchange/impexp/export_run.h"
#include "exchange/impexp/import_run.h"
#include "exchange/templates/job_monitor.h"
#include "resources/dialogs/jobs.h"
#include "resources/messages/impexp.h"
#include "resources/strings/choosers.h"
#include "resources/strings/impexp.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::job;

void ASCIIIMPORTDLG(Dialog& dlg, const ImpTmpl& tmpl, const Path& path, ImportResult& result) {
  dlg.Label(kFile).SetPath(path.filename());
  StartJob(dlg, [&](Job& job) {
    JobMonitor monitor(job);
    result = ImportFile(tmpl, path, monitor);
    if (result.completed) job.Complete(kStrImportCompleted);
    if (result.metUnknownItem) ShowPimMsg(kMsgUnknownConnections);
  });
}

void ASCIIEXPORTDLG(Dialog& dlg, const ImpTmpl& tmpl, const ExportJob& request) {
  dlg.Label(kFile).SetPath(request.path.filename());
  StartJob(dlg, [&](Job& job) {
    JobMonitor monitor(job);
    if (ExportFile(tmpl, request, monitor)) job.Complete(kStrExportCompleted);
  });
}

}  // namespace

void RunImportDlg(const ImpTmpl& tmpl) {
  Path path;
  if (!PickImpTplFile(path, FileFilterOf(tmpl.format))) return;
  ImportResult result;
  DISPLAYDLGPARAM(kImportDialog, ASCIIIMPORTDLG, tmpl, path, result);
  // `completed` is not asked here, so what an import that stopped early reports as added or
  // replaced is announced too.
  if (!result.added.Empty()) BroadcastPimMsg(PIM_ITEMSADDED{result.category, result.added});
  if (!result.replaced.Empty()) BroadcastPimMsg(PIM_ITEMSCHANGED{result.category, result.replaced});
}

void RunExportDlg(const ImpTmpl& tmpl, const QualRec& filter) {
  FileDlgReq request{.use = ChooserUse::kExportFile,
                     .filter = std::string(FileFilterOf(tmpl.format)),
                     .mayBeNew = true,
                     .caption = kStrSelectExportFile,
                     .extras = {{.text = kStrArchive, .isCheckBox = true}},
                     .accepts = CheckBackupFile};
  if (!RunFileDlg(request)) return;
  // The archive box is read as the first extra, so it must stay first in the request.
  const ExportJob job{request.path, filter, request.extras.front().checked};
  DISPLAYDLGPARAM(kExportDialog, ASCIIEXPORTDLG, tmpl, job);
}

std::string_view FileFilterOf(FileFormat format) {
  return IsDbf(format) ? kStrDbfFiles : IsDif(format) ? kStrDifFiles : kStrTextFiles;
}

}  // namespace vantrell
