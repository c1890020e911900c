/*
 * Prints the copies of a view within one job, so that a stop in one copy keeps the next from
 * starting.
 */
#include "print/job/view_job.h"

#include "views/store/view_directory.h"

namespace vantrell {

bool RunViewJob(const ViewPrint& print, const std::function<void(PrtJob&)>& printCopy) {
  const PrtDoc doc{print.opts.title, PrtDocTitle(ViewTypeName(print.view.type)), print.opts.draft};
  return RunPrtJob(print.printer, doc, [&](PrtJob& job) {
    for (int copy = 0; copy < print.opts.copies && !job.stopped(); ++copy) printCopy(job);
  });
}

}  // namespace vantrell
