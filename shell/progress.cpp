/*
 * Runs long work inside a modal dialog on the same thread. The work calls Step again and again,
 * which now and then updates the bar and pumps messages; only then can a click on Cancel set the
 * flag that Step reports.
 */
#include "shell/progress.h"

#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "resources/dialogs/shell.h"

namespace vantrell {
namespace {

constexpr int kPumpMilliseconds = 40;

}  // namespace

Progress::Progress(const Dialog& dlg, ControlId bar) : dlg_(dlg), bar_(dlg.Progress(bar)) {
  // The handler keeps this pointer, so the object must stay where it was built.
  dlg.On(kCancel, [this] { cancelled_ = true; });
}

bool Progress::Step(int64_t done, int64_t total) {
  if (os::TickCount() >= nextPump_) {
    bar_.SetPercent(total > 0 ? static_cast<int>(done * 100 / total) : 0);
    ui::PumpMessages();
    // The clock is read again after pumping, so slow message handling does not use up the next 40
    // milliseconds.
    nextPump_ = os::TickCount() + kPumpMilliseconds;
  }
  return !cancelled_;
}

bool RunWithProgress(const DialogTemplate& layout, ControlId bar,
                     const std::function<void(Progress&)>& work) {
  return DISPLAYDLGPARAM(layout, [&](Dialog& dlg) {
           auto& progress = dlg.Make<Progress>(dlg, bar);
           dlg.OnShown([&] {
             work(progress);
             dlg.End(progress.Cancelled() ? ui::kDialogCancelled : ui::kDialogAccepted);
           });
         }) != ui::kDialogCancelled;
}

void SORTOBJECTSDLG(const std::function<void(const SortProgress&)>& sort) {
  RunWithProgress(res::sorting::kDialog, res::sorting::kBar, [&](Progress& progress) {
    sort([&](int percent) { return progress.Step(percent, 100); });
  });
}

}  // namespace vantrell
