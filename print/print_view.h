// Printing a view of any type, with the details of its items if the options ask for them.
#pragma once

#include "print/options/print_opts.h"
#include "views/store/view_items.h"

namespace vantrell {

// The Print command of a view window: the options dialog, then the print. A Calendar proposes
// dates around the day that its window shows.
void PrintViewCmd(const ViewRec& view, const ViewItems& items, DayNum shownDay = kNoDate);

// For agents: sorts the items as the view does and prints them without a dialog.
void PrintViewItems(const ViewRec& view, const ObjSet& items, const PrintOpts& opts);

}  // namespace vantrell
