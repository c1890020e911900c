// The two Specify Date Range dialogs. Each changes its arguments on OK alone.
#pragma once

#include "detail/recurring/recur_rule.h"
#include "detail/recurring/series.h"
#include "shell/dialogs.h"

namespace vantrell {

// For a new series: its range and its rule.
void GETEVERYRANGEDLG(Dialog& dlg, DayRange& range, RecurRule& rule);
// For a part of a series; it proposes the range that it is given.
void GETMODIFYEVERYRANGEDLG(Dialog& dlg, DayRange& range);

}  // namespace vantrell
