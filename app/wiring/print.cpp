/*
 * Starts with no printer chosen and connects the print commands to views and item windows.
 */
#include "app/wiring/wiring.h"
#include "detail/hooks.h"
#include "print/details/detail_print.h"
#include "print/print_view.h"
#include "print/setup/printer_choice.h"
#include "views/hooks.h"

namespace vantrell {

void WirePrint() {
  CurPrinter.reset();
  // Book, Report and Gantt share this wrapper, which passes just the view and its items; the
  // Calendar hook takes PrintViewCmd directly.
  const auto printView = [](const ViewRec& view, const ViewItems& items) {
    PrintViewCmd(view, items);
  };
  viewHooks.printBookView = printView;
  viewHooks.printReportView = printView;
  viewHooks.printGanttView = printView;
  viewHooks.printCalView = PrintViewCmd;
  detailHooks.printObjDetail = PrintObjDetail;
}

}  // namespace vantrell
