// The dialogs Print Book, Print Report, Print Calendar and Print Gantt Chart.
#pragma once

#include <optional>

#include "print/options/print_opts.h"
#include "shell/dialogs.h"

namespace vantrell {

// Shows the dialog of opts.type, for that view. Changes the options and gives true only on OK.
bool EditPrtOptions(PrintOpts& opts, const ViewRec& view);

// The number in a Copies edit; nothing, after a message, unless it is 1 to kMaxCopies.
std::optional<int> ReadCopies(const Dialog& dlg, ControlId edit);

}  // namespace vantrell
