// Long work inside one of the dialogs of resources/dialogs/jobs.h. Work that is completed leaves
// its dialog open with an OK button; any other closes it.
#pragma once

#include <functional>
#include <string_view>

#include "shell/choosers.h"
#include "shell/progress.h"

namespace vantrell {

class Job {
 public:
  explicit Job(const Dialog& dlg);

  void ShowState(std::string_view text) const;
  // False once the user has cancelled.
  bool Step(int64_t done = 0, int64_t total = 1);
  void Complete(std::string_view text);

  const Dialog& dialog() const { return progress_.dialog(); }
  bool completed() const { return completed_; }

 private:
  Progress progress_;
  bool completed_ = false;
};

// Starts the work once the dialog is on the screen, after the procedure has returned: like an
// action, the work may capture by reference the dialog and the procedure's arguments, and nothing
// else of the procedure's (see DISPLAYDLGPARAM). The dialog ends with 1 when it was completed.
void StartJob(const Dialog& dlg, std::function<void(Job&)> work);

// For the chooser of a file to be written: asks before one with contents is replaced, and refuses
// a place where none can be made.
bool CheckBackupFile(const FileDlgReq& request);

}  // namespace vantrell
