/*
 * Prints a Gantt chart over as many pages as its rows need, with the time scale repeated above the
 * rows. PrintGanttView selects the font and checks the width, then builds the bar table and the
 * scale once for all copies. Each copy gets a fresh GanttCopy, so its pages count from 1, and y_
 * moves down row by row. The legend follows the last rows, or goes to a further page when they
 * leave no room.
 */
#include "print/gantt/gantt_print.h"

#include <array>

#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "print/job/rules.h"
#include "resources/messages/printing.h"
#include "shell/messages.h"
#include "views/color/item_label.h"
#include "views/gantt/gantt_header.h"

namespace vantrell {
namespace {

constexpr int kNameChars = 27;
// Beside the 27 characters for names this leaves at least eight for the time axis.
constexpr int kLeastPageChars = 35;
// Two lines for the page header and one of space above the scale's labels.
constexpr int kHeaderLines = 3;
constexpr int kLegendIndentChars = 5;
constexpr int kBarInset = 2;  // Dots below a row's top; the bar ends twice as far above its foot.

GanttSnap UnitOf(GanttScale scale) {
  switch (scale) {
    case GanttScale::kDay: return GanttSnap::kDay;
    case GanttScale::kWeek: return GanttSnap::kWeek;
    case GanttScale::kMonth: return GanttSnap::kMonth;
    case GanttScale::kQuarter: return GanttSnap::kQuarter;
    // Scales without a unit of their own here snap to whole years.
    default: return GanttSnap::kYear;
  }
}

// The finest scale at which the days fit the page; the range is widened to its whole units.
GanttScaleBlk MakeTimeScale(const ui::Rect& area, const ui::FontMetrics& font, DayRange days) {
  // A single day has no length to scale. It gains the day after, or the day before if it is
  // already the last day there is.
  if (days.to == days.from) days.to < kLastDay ? ++days.to : --days.from;
  const int left = area.left + kNameChars * font.averageWidth;
  // Chosen from the days as given; the range is widened afterwards, because the unit to widen to
  // depends on the scale.
  const GanttScale scale = GanttAutoScale(font.averageWidth, area.right - left, days);
  const int labelTop = area.top + kHeaderLines * font.lineHeight;
  return {
      .scale = scale,
      .axis = {left, area.right - left, SnapGanttDay(days.from, UnitOf(scale), GanttEdge::kFirst),
               SnapGanttDay(days.to, UnitOf(scale), GanttEdge::kLast)},
      .labelTop = labelTop,
      .tickOffset = 4 * font.lineHeight / 3,
      .charWidth = font.averageWidth,
      .lineHeight = font.lineHeight};
}

class GanttCopy {
 public:
  GanttCopy(PrtJob& job, const ViewPrint& print, const GanttTable& table,
            const GanttScaleBlk& scale)
      : job_(job),
        canvas_(job.canvas()),
        area_(job.area()),
        print_(print),
        table_(table),
        scale_(scale),
        charWidth_(scale.charWidth),
        lineHeight_(scale.lineHeight) {}

  void Print() {
    const int firstRowTop = RuleY() + lineHeight_ / 3;
    // At least one row, however low the area is. With none, the loop below would never use up the
    // bars.
    const size_t rowsPerPage = std::max((area_.bottom - firstRowTop) / lineHeight_, 1);
    std::span<const GanttBar> bars = table_.bars;
    const bool hasLegend = print_.opts.legend && table_.colors.InUse();
    // Declared outside the loop because its condition reads it. With 40 rows to a page, 80 bars
    // and a legend, the second page is full, so a third round prints a page with the scale and no
    // rows; rows is then 0 and the loop ends. An empty chart also gets one page, as the test comes
    // last.
    size_t rows = 0;
    do {
      rows = std::min(rowsPerPage, bars.size());
      BeginPage();
      // BeginPage leaves y_ at the scale's labels, where a legend that needs a new page starts;
      // rows begin below the rule.
      y_ = firstRowTop;
      PrintTimeScale(y_ + static_cast<int>(rows) * lineHeight_);
      for (const GanttBar& bar : bars.first(rows)) PrintRow(bar);
      bars = bars.subspan(rows);
    } while ((!bars.empty() || (hasLegend && rows == rowsPerPage)) && !job_.stopped());
    if (hasLegend) PrintLegend(table_.colors.MakeLegend());
    // BeginPage ends only the pages before it, so the last one is ended here, after the legend.
    job_.EndPage();
  }

 private:
  void BeginPage() {
    if (page_ > 0) job_.EndPage();
    job_.ShowPrtPage(++page_);
    job_.PrintPageHeader(print_.opts.title, page_);
    y_ = scale_.labelTop;
  }

  void PrintTimeScale(int rowsBottom) {
    canvas_.Text(ui::Point{area_.left + 3 * charWidth_, scale_.labelTop},
                 GetClassEntry(print_.view.category()).name);
    DrawGanttScale(canvas_, scale_, {ui::kBlack, kRuleWidth});
    DrawPrtRule(canvas_, {area_.left, RuleY()}, {area_.right, RuleY()});
    // The upright rule between names and bars ends with the last row of this page, not at the foot
    // of the area.
    DrawPrtRule(canvas_, {scale_.axis.left, RuleY()}, {scale_.axis.left, rowsBottom});
  }

  // Under the time scale; its ticks reach a little further down.
  int RuleY() const { return scale_.labelTop + scale_.tickOffset; }

  // The height of a bar or a swatch in the present line.
  ui::Rect BarRect(int left, int right) const {
    return {left, y_ + kBarInset, right, y_ + lineHeight_ - 2 * kBarInset};
  }

  void PrintRow(const GanttBar& bar) {
    const int left = area_.left + charWidth_;
    // The name is cut short of the axis, so that it keeps its distance from the bars.
    PrintCut(canvas_, {left, y_}, GetPlacedObjName(print_.view, bar.item),
             scale_.axis.left - kGanttNameGap - left);
    // An item without a start date, or wholly outside the axis, keeps its row and name but gets no
    // bar.
    if (bar.start != kNoDate && bar.start <= scale_.axis.last && bar.end >= scale_.axis.first) {
      PrintBar(bar, table_.colors.ColorOf(bar.colorCode));
    }
    y_ += lineHeight_;
  }

  void PrintBar(const GanttBar& bar, ui::Color color) {
    const GanttAxis& axis = scale_.axis;
    // A bar of no length becomes a triangle, centred on its day and pointing down.
    if (bar.start == bar.end) {
      const int x = axis.X(bar.start);
      const ui::Rect box = BarRect(x - charWidth_ / 2, x + charWidth_ / 2);
      const std::array<ui::Point, 3> corners{
          {box.TopLeft(), {box.right, box.top}, {x, box.bottom}}};
      return canvas_.FillPolygon(corners, color);
    }
    const bool beginsEarlier = bar.start < axis.first;
    const bool endsLater = bar.end > axis.last;
    // A bar that runs past the axis stops one character before the edge, which leaves room for the
    // arrow of half a character.
    const int right = endsLater ? area_.right - charWidth_ : axis.X(bar.end);
    // A bar that starts within that last character would otherwise have its left side beyond its
    // right.
    const int left = std::min(beginsEarlier ? axis.left : axis.X(bar.start), right);
    // Short bars are widened to two rule widths, so that they stay visible on a coarse scale.
    canvas_.Fill(BarRect(left, std::max(right, left + 2 * kRuleWidth)), color);
    if (beginsEarlier) PrintArrow(left, left - charWidth_ / 2, color);
    if (endsLater) PrintArrow(right, right + charWidth_ / 2, color);
  }

  void PrintArrow(int base, int tip, ui::Color color) {
    // Only the top and bottom of this rectangle are used. Whether the tip lies left or right of
    // the base decides where the arrow points.
    const ui::Rect bar = BarRect(base, base);
    const std::array<ui::Point, 3> corners{
        {{base, bar.top}, {tip, (bar.top + bar.bottom) / 2}, {base, bar.bottom}}};
    canvas_.FillPolygon(corners, color);
  }

  int LegendWidth(const Legend& legend) const {
    const auto widthOf = [&](const std::string& text) {
      // The larger of an estimate by average width and the measured width.
      return std::max(static_cast<int>(text.size()) * charWidth_, canvas_.TextWidth(text));
    };
    int widest = widthOf(legend.title);
    for (const Legend::Entry& entry : legend.entries)
      widest = std::max(widest, widthOf(entry.text));
    // The box starts one character inside the area, so this limit lets it reach the right edge but
    // not pass it.
    return std::min(widest + kLegendIndentChars * charWidth_, area_.Width() - charWidth_);
  }

  void PrintLegend(const Legend& legend) {
    // Title, rule and spacing take two of the three extra lines. The box ends a quarter line below
    // the last entry, and the rest stays free under it: five entries reserve 8 lines for a box of
    // about 7.25.
    const int height = (static_cast<int>(legend.entries.size()) + 3) * lineHeight_;
    // The gap to the chart is dropped when the legend moves to a new page, as BeginPage sets y_
    // anew.
    y_ += 3 * lineHeight_;
    if (y_ + height > area_.bottom) BeginPage();
    const ui::Rect box = ui::Rect::At(area_.left + charWidth_, y_, LegendWidth(legend),
                                      height - 3 * lineHeight_ / 4);
    DrawPrtFrame(canvas_, box);
    y_ += lineHeight_ / 3;
    PrintCentered(canvas_, {box.left, y_}, legend.title, box.Width());
    y_ += 4 * lineHeight_ / 3;
    DrawPrtRule(canvas_, {box.left, y_}, {box.right, y_});
    y_ += lineHeight_ / 3;
    const int textLeft = area_.left + kLegendIndentChars * charWidth_;
    for (const Legend::Entry& entry : legend.entries) {
      // The swatch is two characters wide, with one character free on either side: the box starts
      // at 1, the swatch runs from 2 to 4 and the text starts at 5.
      canvas_.Fill(BarRect(box.left + charWidth_, textLeft - charWidth_), entry.color);
      PrintCut(canvas_, {textLeft, y_}, entry.text, box.right - textLeft);
      y_ += lineHeight_;
    }
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ui::Rect area_;
  const ViewPrint& print_;
  const GanttTable& table_;
  const GanttScaleBlk& scale_;
  const int charWidth_;
  const int lineHeight_;
  int page_ = 0;
  int y_ = 0;
};

}  // namespace

bool PrintGanttView(const ViewPrint& print) {
  // The font comes first, since the least width, the row height and the whole scale are derived
  // from its metrics.
  print.printer.canvas().SetFont(MakePrtFont(print.opts.font));
  const ui::FontMetrics font = print.printer.canvas().Metrics();
  const ui::Rect area = GetPrtArea(print.printer);
  if (area.Width() < kLeastPageChars * font.averageWidth) {
    ShowPimMsg(kMsgLowerSideMargins);
    return false;
  }
  const GanttTable table = BuildGanttBarTable(print.view, print.items.order);
  const GanttScaleBlk scale = MakeTimeScale(area, font, {print.opts.fromDay, print.opts.toDay});
  return RunViewJob(print, [&](PrtJob& job) { GanttCopy(job, print, table, scale).Print(); });
}

}  // namespace vantrell
