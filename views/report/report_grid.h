// Where everything of a report lies in its window. The title band, the headings and the label
// column stand still; the rows scroll under them.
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
  int titleBottom() const { return titleBottom_; }
  ui::Point area() const { return area_; }  // The top left corner of what scrolls.
  bool HasHeadings() const { return layout_.includeLabels && layout_.horizontal; }
  bool HasLabelColumn() const { return layout_.includeLabels && !layout_.horizontal; }

  ui::Size Pitch() const;   // From one cell to the next.
  ui::Size Extent() const;  // Of what scrolls.

  // All of these are in the window, with the rows scrolled by `scroll`.
  ui::Rect CellRect(int index, ui::Point scroll) const;
  ui::Rect EntryRect(int index, ui::Point scroll) const;  // The cell with its share of the gaps.
  int FirstEntryFrom(int y, ui::Point scroll) const;      // Of the row at that height.
  int EntryAt(ui::Point at, ui::Point scroll) const;      // Or kNone.
  FldNum LabelAt(ui::Point at, ui::Point scroll) const;   // Or kNone.

 private:
  int Rows() const { return (entries_ + across() - 1) / across(); }

  RptLyt layout_;
  ReportMetrics metrics_;
  int entries_ = 0;
  int titleBottom_ = 0;
  ui::Point area_;
};

inline constexpr int kReportMargin = 8;  // Before the first cell and after the last.

}  // namespace vantrell
