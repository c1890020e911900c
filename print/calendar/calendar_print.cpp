/*
 * Gathers the entries of a calendar view over a run of days and hands them to the chosen style;
 * the Line style leaves the switch and ends in the plain list. The items for detail pages are
 * picked from a table built the same way.
 */
#include "print/calendar/calendar_print.h"

#include "print/calendar/cal_styles.h"

namespace vantrell {

bool PrintCalView(const ViewPrint& print, int firstWeekday) {
  // A Month Planner's last page runs to the end of its month.
  const DayNum last = GetMonthEdgeDay(print.opts.toDay, MonthEdge::kLast);
  const CalTable table = BuildCalItemTable(print.view, print.items.order);
  const CalPrint calendar{print, firstWeekday, CalItemsBetween(table, print.opts.fromDay, last)};
  switch (print.opts.calStyle) {
    case CalStyle::kDayPlanner: return PrintDayPlanner(calendar);
    case CalStyle::kWeekPlanner: return PrintWeekPlanner(calendar);
    case CalStyle::kMonthPlanner: return PrintMonthPlanner(calendar);
    case CalStyle::kLine: break;
  }
  return PrintCalList(calendar);
}

std::vector<ObjNum> ListCalDetails(const ViewPrint& print) {
  std::vector<CalItem> entries = BuildCalItemTable(print.view, print.items.order).entries;
  // The sort is stable, so entries of one day keep the order the table gave them.
  std::ranges::stable_sort(entries, {}, &CalItem::date);
  std::vector<ObjNum> items;
  for (const CalItem& entry : entries) {
    if (entry.date >= print.opts.fromDay && entry.date <= print.opts.toDay)
      items.push_back(entry.item);
  }
  return items;
}

}  // namespace vantrell
