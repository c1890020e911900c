// The sizes of a report layout on one device, the screen or a printer.
#pragma once

#include <functional>
#include <vector>

#include "engine/records/rpt_lyt.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace vantrell {

struct ReportFont {
  ui::Font font;
  int lineHeight = 1;
  int charWidth = 1;  // The unit of a column's width.
};

struct ReportColMetrics {
  ReportFont font;
  // Where the text goes, from the corner of an item's cell. The indentation lies to its left.
  ui::Rect box;
  int indent = 0;
};

struct ReportMetrics {
  std::vector<ReportColMetrics> cols;
  ReportFont labels;
  ReportFont title;
  ui::Size cell;  // Of one item.
  ui::Size gap;   // Between cells, and sideways between the fields of a horizontal report.
};

using FontMeasure = std::function<ReportFont(const FontSpec&)>;

ReportFont MeasureScreenFont(const FontSpec& spec);
ReportMetrics MeasureReport(const RptLyt& layout, int dpi = ui::kScreenDpi,
                            const FontMeasure& measure = MeasureScreenFont);

}  // namespace vantrell
