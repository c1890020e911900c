// What the printers of the four view types have in common.
#pragma once

#include "print/job/print_job.h"
#include "print/options/print_opts.h"
#include "views/store/view_items.h"

namespace vantrell {

// One print of a view. Each printer takes this and gives true when all its pages were printed.
struct ViewPrint {
  const ViewRec& view;
  const ViewItems& items;
  const PrintOpts& opts;
  dev::Printer& printer;
};

// Runs a job that is named after the view's type and calls `printCopy` once for each copy.
bool RunViewJob(const ViewPrint& print, const std::function<void(PrtJob&)>& printCopy);

}  // namespace vantrell
