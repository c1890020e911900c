// The controls that the print options dialogs share.
#pragma once

#include "print/options/print_opts.h"
#include "shell/dialogs.h"

namespace vantrell {

// Title, Copies and Draft Quality; Copies gets the focus.
void ShowJobOptions(const Dialog& dlg, const PrintOpts& opts);
[[nodiscard]] bool ReadJobOptions(const Dialog& dlg, PrintOpts& opts);

// Detail Form and Print Connected. The items of a merged category take their own forms.
void ShowDetailOptions(const Dialog& dlg, const PrintOpts& opts);
void ReadDetailOptions(const Dialog& dlg, PrintOpts& opts);

// All of those and Print As. `follow` is told what is to be printed, now and at every change.
void ShowViewOptions(const Dialog& dlg, const PrintOpts& opts,
                     const std::function<void(PrintAs)>& follow);
[[nodiscard]] bool ReadViewOptions(const Dialog& dlg, PrintOpts& opts);
PrintAs CheckedPrintAs(const Dialog& dlg);

void ShowDateRange(const Dialog& dlg, DayNum from, DayNum to);
[[nodiscard]] bool ReadDateRange(const Dialog& dlg, PrintOpts& opts);

void OfferSelectFont(const Dialog& dlg, PrtFont& font);

}  // namespace vantrell
