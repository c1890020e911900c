/*
 * Converts a report layout into sizes in device dots, given a resolution and a function that
 * measures fonts. MeasureReport places the fields one after another and lets the cell grow until
 * it holds each box.
 */
#include "views/report/report_metrics.h"

#include "shell/fonts.h"

namespace vantrell {
namespace {

// Half an inch, 50 hundredths, at 96 dpi is 48 dots; fractions are dropped.
int ToDots(const RptDistance& distance, int dpi) {
  return distance.InchHundredths() * dpi / 100;
}

}  // namespace

ReportFont MeasureScreenFont(const FontSpec& spec) {
  const ui::Font font = MakeLogFont(spec);
  const ui::FontMetrics metrics = ui::ScreenMetrics(font);
  // A quarter of the way from the average to the widest character: 6 and 14 give 8.
  const int charWidth = metrics.averageWidth + (metrics.maxWidth - metrics.averageWidth) / 4;
  return {font, std::max(metrics.lineHeight, 1), std::max(charWidth, 1)};
}

ReportMetrics MeasureReport(const RptLyt& layout, int dpi, const FontMeasure& measure) {
  ReportMetrics metrics{.labels = measure(layout.labelsFont),
                        .title = measure(layout.titleFont),
                        .gap = {ToDots(layout.hSpacing, dpi), ToDots(layout.vSpacing, dpi)}};
  ui::Point next;
  for (const RptCol& col : layout.cols) {
    const ReportFont font = measure(col.font);
    const int indent = ToDots(col.indent, dpi);
    int height = col.height * font.lineHeight;
    // Labels stand beside the fields of a vertical report, so a field in a small font must still
    // leave room for a label line.
    if (!layout.horizontal) height = std::max(height, metrics.labels.lineHeight + 1);
    const ui::Rect box = ui::Rect::At(next.x + indent, next.y, col.width * font.charWidth, height);
    metrics.cols.push_back({font, box, indent});
    metrics.cell = {std::max(metrics.cell.width, box.right),
                    std::max(metrics.cell.height, box.bottom)};
    next =
        layout.horizontal ? ui::Point{box.right + metrics.gap.width, 0} : ui::Point{0, box.bottom};
  }
  return metrics;
}

}  // namespace vantrell
