/*
 * Prints a view as its pages, the details of its items, or both. PrintViewCmd prepares options and
 * lets the user edit them; PrintViewItems takes options that are already set. Both meet in
 * PrintView and hold AgentsBusy true until they return.
 */
#include "print/print_view.h"

#include "engine/items/obj_order.h"
#include "engine/settings/prefs.h"
#include "platform/os/scope_exit.h"
#include "print/book/book_print.h"
#include "print/calendar/calendar_print.h"
#include "print/details/detail_print.h"
#include "print/gantt/gantt_print.h"
#include "print/options/options_dialogs.h"
#include "print/report/report_print.h"
#include "resources/messages/common.h"
#include "resources/strings/views.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "views/gantt/gantt_bars.h"

namespace vantrell {
namespace {

constexpr int kSunday = 0;

bool PrintViewPages(const ViewPrint& print, int firstWeekday) {
  switch (print.view.type) {
    case ViewType::kBook: return PrintBookView(print);
    case ViewType::kCalendar: return PrintCalView(print, firstWeekday);
    case ViewType::kGantt: return PrintGanttView(print);
    // A Report leaves the switch to choose between rows and labels below.
    case ViewType::kReport: break;
  }
  return print.opts.labelStyle == kNone ? PrintReportView(print) : PrintReportLabels(print);
}

void PrintViewDetails(const ViewPrint& print) {
  PrintOpts opts = print.opts;
  // Options that were stored earlier may name another category than the view has now.
  opts.category = print.view.category();
  if (print.view.type == ViewType::kGantt) opts.title = kStrGanttType;
  const bool byDays = print.view.type == ViewType::kCalendar;
  PrintObjDetails(print.printer, opts, byDays ? ListCalDetails(print) : print.items.order);
}

void PrintView(const ViewRec& view, const ViewItems& items, const PrintOpts& opts,
               int firstWeekday) {
  if (!LoadObjOrder(view.category())) return ShowPimMsg(kMsgDetailNotFound);
  std::optional<dev::Printer> printer = RequirePrinter();
  if (!printer) return;
  const ViewPrint print{view, items, opts, *printer};
  // Pages that fail or are declined, as when the user answers No to a report that is too wide,
  // cancel the details too.
  if (opts.printAs != PrintAs::kDetailOnly && !PrintViewPages(print, firstWeekday)) return;
  if (opts.printAs != PrintAs::kViewOnly) PrintViewDetails(print);
}

}  // namespace

void PrintViewCmd(const ViewRec& view, const ViewItems& items, DayNum shownDay) {
  const ScopedValue busy(AgentsBusy, true);
  PrintOpts opts = DefaultPrtOptions(view);
  // Undoes the kind name that DefaultPrtOptions gives a Calendar or Gantt chart without a print
  // title.
  opts.title = GetViewPrtTitle(view);
  if (view.type == ViewType::kCalendar) {
    opts.fromDay = opts.toDay = opts.refDay = shownDay;
  } else if (view.type == ViewType::kGantt) {
    const DayRange range = GetGanttRange(BuildGanttBarTable(view, items.order));
    opts.fromDay = range.from;
    opts.toDay = range.to;
  }
  if (EditPrtOptions(opts, view)) PrintView(view, items, opts, Prefs.firstWeekday);
}

// Options set for a Report are dropped if the view is now a Calendar: it then prints today with
// the defaults, without details. The first weekday is Sunday here, whatever Prefs holds.
void PrintViewItems(const ViewRec& view, const ObjSet& items, const PrintOpts& opts) {
  const ScopedValue busy(AgentsBusy, true);
  // The view may have been saved as another type since the options were set.
  PrintView(view, {items, SortViewObjs(view, items)},
            opts.type == view.type ? opts : DefaultPrtOptions(view), kSunday);
}

}  // namespace vantrell
