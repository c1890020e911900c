// Long work inside a modal dialog that stays alive and offers Cancel.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/query/sort.h"
#include "shell/dialogs.h"

namespace vantrell {

class Progress {
 public:
  Progress(const Dialog& dlg, ControlId bar);
  Progress(const Progress&) = delete;

  // Cheap enough to call for every record: shows the share that is done and lets messages
  // through whenever enough time has passed. False once the user has cancelled.
  bool Step(int64_t done, int64_t total);
  bool Cancelled() const { return cancelled_; }
  const Dialog& dialog() const { return dlg_; }

 private:
  Dialog dlg_;
  ui::ProgressBar bar_;
  int64_t nextPump_ = 0;
  bool cancelled_ = false;
};

// Shows the dialog for as long as the work takes. `bar` is its Progress control, or 0.
// False when the user cancelled.
bool RunWithProgress(const DialogTemplate& layout, ControlId bar,
                     const std::function<void(Progress&)>& work);

// The Sorting Items dialog around a long sort.
void SORTOBJECTSDLG(const std::function<void(const SortProgress&)>& sort);

}  // namespace vantrell
