// A Calendar on paper, over a range of days and in one of four styles.
#pragma once

#include "print/job/view_job.h"

namespace vantrell {

// `firstWeekday` orders the Month Planner and the small months; 0 is Sunday.
bool PrintCalView(const ViewPrint& print, int firstWeekday);

// The items whose details belong to the print: those of its days, day by day.
std::vector<ObjNum> ListCalDetails(const ViewPrint& print);

}  // namespace vantrell
