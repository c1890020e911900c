/*
 * Prints a Report's items on sheets of labels, using the report's row planner with the label
 * positions as its columns. PrintReportLabels loads the style, pads the items for labels already
 * used and starts the job, in which PrintLabelCopy deals them out row by row and page by page.
 */
#include "print/report/label_styles.h"
#include "print/report/report_print.h"
#include "print/report/report_rows.h"
#include "resources/messages/printing.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

ReportFrame MakeLabelFrame(const ViewPrint& print, const LabelSheet& sheet) {
  RptLyt layout = print.view.Report();
  // Set before measuring, so that the metrics match the layout that is printed.
  layout.horizontal = false;
  return {.category = print.view.category(),
          .layout = layout,
          .metrics = MeasureReportPrint(print.printer.canvas(), layout),
          .left = sheet.first.left,
          .pitch = sheet.pitch.width,
          .blockWidth = sheet.first.Width(),
          .right = print.printer.printable().right};
}

// What does not fit on a label is left out.
void PrintLabelRow(ui::Canvas& canvas, const ReportFrame& frame, std::span<const ObjNum> items,
                   const ui::Rect& label) {
  for (const ReportStrip& strip : PlanReportRow(canvas, frame, items).strips) {
    int y = label.top;
    for (const ReportLine& line : strip) {
      // Ends only this strip; the next one starts again at the top of the label.
      if (y + frame.metrics.cols[line.col].font.lineHeight > label.bottom) break;
      PrintReportLine(canvas, frame, line, y);
      y += line.height;
    }
  }
}

void PrintLabelCopy(PrtJob& job, const ReportFrame& frame, const LabelSheet& sheet,
                    std::span<const ObjNum> items) {
  for (int page = 1; !items.empty(); ++page) {
    job.ShowPrtPage(page);
    for (int row = 0; row < sheet.rows && !items.empty(); ++row) {
      const size_t count = std::min<size_t>(sheet.across, items.size());
      PrintLabelRow(job.canvas(), frame, items.first(count),
                    sheet.first.Moved(0, row * sheet.pitch.height));
      items = items.subspan(count);
    }
    if (!job.EndPage()) return;
  }
}

}  // namespace

bool PrintReportLabels(const ViewPrint& print) {
  const std::optional<LabelSheet> sheet = LoadLabelStyle(print.opts.labelStyle, print.printer);
  if (!sheet) {
    ShowPimMsg(kMsgBadLabelStyle);
    return false;
  }
  const ReportFrame frame = MakeLabelFrame(print, *sheet);
  // Gaps between the labels are not counted.
  const int width = frame.blockWidth * sheet->across;
  if (width > print.printer.sheet().width && !AskYesNo(kAskReportTooWide)) return false;

  std::vector<ObjNum> items = print.items.order;
  const int start = print.opts.startLabel;
  // Start 4 puts three empty entries ahead, so the first item lands on the fourth label. A start
  // past the sheet's last label counts as 1, and an empty list stays empty and prints no page.
  if (!items.empty() && start > 1 && start <= sheet->Count()) {
    items.insert(items.begin(), start - 1, kNone);
  }
  return RunViewJob(print, [&](PrtJob& job) { PrintLabelCopy(job, frame, *sheet, items); });
}

}  // namespace vantrell
