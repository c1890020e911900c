// A Report on paper: as its window shows it, with totals and averages after it, or as labels.
#pragma once

#include "print/job/view_job.h"

namespace vantrell {

bool PrintReportView(const ViewPrint& print);
bool PrintReportLabels(const ViewPrint& print);

}  // namespace vantrell
