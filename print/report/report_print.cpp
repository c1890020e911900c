/*
 * Prints a Report as rows of cells, with headings or a column of labels if the layout includes
 * them, and any totals at the end. PrintReportView measures the frame and sums the totals once,
 * then makes a new ReportCopy in each run of the job's callback, so page numbers restart at 1.
 * ReportCopy walks down the page with y_; bodyTop_ marks where the rows begin, and y_ equal to it
 * means that the page has none yet. Lines leave a row as they are printed, and what remains goes
 * on to the next page.
 */
#include "print/report/report_print.h"

#include "print/job/rules.h"
#include "print/report/report_rows.h"
#include "print/report/report_totals.h"
#include "resources/messages/printing.h"
#include "shell/messages.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

bool HasLabelColumn(const RptLyt& layout) {
  return layout.includeLabels && !layout.horizontal;
}

ReportFrame MakeReportFrame(const ViewPrint& print) {
  ui::Canvas& canvas = print.printer.canvas();
  const ui::Rect area = GetPrtArea(print.printer);
  const RptLyt layout = print.view.Report();
  const ReportMetrics metrics = MeasureReportPrint(canvas, layout);
  int labelColumn = 0;
  if (HasLabelColumn(layout)) {
    // TextWidth measures in the font that is set, so this comes before the loop.
    canvas.SetFont(metrics.labels.font);
    for (const RptCol& col : layout.cols) {
      const int width = canvas.TextWidth(ReportColLabel(print.view.category(), col) + " ");
      labelColumn = std::max(labelColumn, width + metrics.labels.charWidth);
    }
  }
  return {.category = print.view.category(),
          .layout = layout,
          .metrics = metrics,
          .left = area.left + labelColumn,
          .pitch = metrics.cell.width + metrics.gap.width,
          .blockWidth = metrics.cell.width,
          .right = area.right};
}

// The walk down the pages of one copy.
class ReportCopy {
 public:
  ReportCopy(PrtJob& job, const ViewPrint& print, const ReportFrame& frame)
      : job_(job), canvas_(job.canvas()), print_(print), frame_(frame), area_(job.area()) {}

  void Print(const std::vector<TotalsRow>& totals) {
    BeginReportPage();
    PrintReportHeadings();
    // With no items, the first page and its headings still come out.
    for (std::span<const ObjNum> items = print_.items.order; !items.empty() && job_.ABORTPROC();) {
      const size_t count = std::min<size_t>(frame_.layout.columns, items.size());
      PrintRow(PlanReportRow(canvas_, frame_, items.first(count)));
      items = items.subspan(count);
    }
    if (!totals.empty()) PrintReportTotals(totals);
    job_.EndPage();
  }

 private:
  const ReportFont& labels() const { return frame_.metrics.labels; }
  bool AtPageTop() const { return y_ == bodyTop_; }

  void BeginReportPage() {
    // Ends the page before this one; the last page is ended by Print.
    if (page_ > 0) job_.EndPage();
    job_.ShowPrtPage(++page_);
    y_ = area_.top;
    if (job_.includeTitle()) {
      canvas_.SetFont(frame_.metrics.title.font);
      job_.PrintPageHeader(print_.opts.title, page_);
      y_ += 2 * frame_.metrics.title.lineHeight;
    }
    bodyTop_ = y_;
  }

  void PrintReportHeadings() {
    if (!frame_.layout.includeLabels || !frame_.layout.horizontal) return;
    for (int col = 0; col < std::ssize(frame_.layout.cols); ++col) {
      const ui::Rect box = frame_.TextBox(col, 0);
      PrintLabel({box.left, y_, box.right, y_}, col, frame_.layout.cols[col].align);
    }
    const int ruleY = y_ + 5 * labels().lineHeight / 4;
    DrawPrtRule(canvas_, {area_.left, ruleY}, {area_.right, ruleY});
    // bodyTop_ moves too, so that AtPageTop holds below the headings. With a line height of 40,
    // the rule is 50 down and the rows begin 60 down.
    bodyTop_ = y_ += 3 * labels().lineHeight / 2;
  }

  void PrintLabel(const ui::Rect& box, int colIndex, RptAlign align) {
    const RptCol& col = frame_.layout.cols[colIndex];
    canvas_.SetFont(labels().font);
    ui::Rect label = DrawReportColText(canvas_, box, ReportColLabel(frame_.category, col), align);
    if (label.Empty()) return;
    label.bottom -= 2 * kRuleWidth;  // Keeps the underline clear of what follows.
    UnderlineSortLabel(canvas_, label, print_.view.sortKeys, col.field, ui::kBlack);
  }

  // Whether a row that does not fit is better begun on the next page than split.
  bool MovesToNextPage(const ReportRow& row, int top) const {
    // A row at the top of a page does not move on, as the next page would give it no more room.
    if (AtPageTop() || top + row.Height() <= area_.bottom) return false;
    // With a body from 200 to 3200, the last tenth starts at 2900. A row too tall for the rest of
    // the page moves if it would begin at 2950; at 2000 it is split if removeUnusedLines is set,
    // and otherwise moves too.
    const int lastTenth = area_.bottom - (area_.bottom - bodyTop_) / 10;
    return top > lastTenth || !frame_.layout.removeUnusedLines;
  }

  // Takes the row by value, since PrintWhatFits empties it. The gap goes between rows, not at the
  // top of a page.
  void PrintRow(ReportRow row) {
    const int top = AtPageTop() ? y_ : y_ + frame_.metrics.gap.height;
    if (!MovesToNextPage(row, top)) {
      PrintWhatFits(row, top);
      if (!row.HasText()) return;
    }
    do {
      BeginReportPage();
      PrintReportHeadings();
      PrintWhatFits(row, y_);
    } while (row.HasText() && !job_.stopped());
  }

  // Takes the lines that it prints out of the row.
  void PrintWhatFits(ReportRow& row, int top) {
    // This and atPageTop are read before y_ changes. The vertical rule starts at the old y_, which
    // closes the gap to the row above.
    const int above = y_;
    const bool atPageTop = AtPageTop();
    for (ReportStrip& strip : row.strips) {
      int y = top;
      // However tall a line is, each page takes one.
      while (!strip.empty() && (y + strip.front().height <= area_.bottom || y == bodyTop_)) {
        PrintLine(strip.front(), y);
        y += strip.front().height;
        strip.pop_front();
      }
      // A strip with lines left over counts as filling the page; otherwise the longest strip
      // decides.
      y_ = std::max(y_, strip.empty() ? y : area_.bottom);
    }
    if (!HasLabelColumn(frame_.layout)) return;
    const int x = frame_.left - labels().charWidth;
    const int toHeader = atPageTop && job_.includeTitle() ? frame_.metrics.title.lineHeight / 2 : 0;
    DrawPrtRule(canvas_, {x, above - toHeader}, {x, y_});
  }

  void PrintLine(const ReportLine& line, int y) {
    if (line.beginsCell && HasLabelColumn(frame_.layout)) {
      PrintLabel({area_.left, y, frame_.left, y}, line.col, RptAlign::kLeft);
    }
    PrintReportLine(canvas_, frame_, line, y);
  }

  // Keeps the totals together if it can: six rows of 40 from 3000 would end at 3240, so with a
  // bottom of 3200 they start a new page. Needs at least one row, as front() is used.
  void PrintReportTotals(const std::vector<TotalsRow>& totals) {
    const ReportFont& font = frame_.metrics.cols.front().font;
    y_ += 2 * font.lineHeight;
    if (y_ + std::ssize(totals) * font.lineHeight > area_.bottom) BeginReportPage();
    for (const TotalsRow& row : totals) {
      // Breaks only totals that are longer than a whole page, and puts at least one row on each.
      if (!AtPageTop() && y_ + font.lineHeight > area_.bottom) BeginReportPage();
      canvas_.SetFont(font.font);
      PrintTotalsRow(canvas_, {area_.left, y_, area_.right, y_}, row, totals.front());
      y_ += font.lineHeight;
    }
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ViewPrint& print_;
  const ReportFrame& frame_;
  const ui::Rect area_;
  int page_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;  // The bottom of what the page has so far.
};

}  // namespace

bool PrintReportView(const ViewPrint& print) {
  const ReportFrame frame = MakeReportFrame(print);
  // The gaps between cells are left out of this sum.
  const bool tooWide = frame.left + frame.blockWidth * frame.layout.columns > frame.right;
  if (tooWide && !AskYesNo(kAskReportTooWide)) return false;
  const auto totals = SumReportColumns(frame.category, frame.layout, print.items.set);
  return RunViewJob(print, [&](PrtJob& job) { ReportCopy(job, print, frame).Print(totals); });
}

}  // namespace vantrell
