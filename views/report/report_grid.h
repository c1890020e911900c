// Where everything of a report lies in its window. The title band, the headings and the label
// column stand still; the cells scroll under them. Across, the report scrolls by characters of the
// interface font; with none scrolled away, that much of a margin stands before the first cell.
#pragma once

#include "views/report/report_metrics.h"

namespace vantrell {

class ReportGrid {
 public:
  ReportGrid() = default;
  ReportGrid(RptLyt layout, int entries);

  const RptLyt& layout() const { return layout_; }
  const ReportMetrics& metrics() const { return metrics_; }
  int across() const { return layout_.columns; }
  int charWidth() const { return charWidth_; }      // The unit of scrolling across.
  int titleBottom() const { return titleBottom_; }  // Below the title band and its rule.
  ui::Point area() const { return area_; }          // The top left corner of the cells' area.
  bool HasHeadings() const { return layout_.includeLabels && layout_.horizontal; }
  bool HasLabelColumn() const { return layout_.includeLabels && !layout_.horizontal; }

  ui::Size Pitch() const;   // From one cell to the next.
  ui::Size Extent() const;  // Of the whole report, unscrolled, from the window's corner.

  // All of these are in the window, with the cells scrolled by `scroll` pixels.
  ui::Rect CellRect(int index, ui::Point scroll) const;
  int FirstEntryFrom(int y, ui::Point scroll) const;     // Of the row at that height.
  int EntryAt(ui::Point at, ui::Point scroll) const;     // Or kNone.
  FldNum LabelAt(ui::Point at, ui::Point scroll) const;  // Or kNone.

 private:
  int Rows() const { return (entries_ + across() - 1) / across(); }

  RptLyt layout_;
  ReportMetrics metrics_;
  int entries_ = 0;
  int charWidth_ = 1;
  int titleBottom_ = 0;
  ui::Point area_;
};

}  // namespace vantrell
