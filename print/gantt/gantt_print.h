// A Gantt chart on paper: a row for each item, on a time scale that spans the page, and the legend.
#pragma once

#include "print/job/view_job.h"

namespace vantrell {

bool PrintGanttView(const ViewPrint& print);

}  // namespace vantrell
