// Lays out one row of a printed report, the items that stand side by side, as lines of text. A
// page may end between any two of them.
#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/records/view_rec.h"
#include "platform/ui/canvas.h"
#include "views/report/report_metrics.h"

namespace vantrell {

// Where the rows of a report, or of a sheet of labels, lie sideways.
struct ReportFrame {
  ClassNum category = kNone;
  RptLyt layout;
  ReportMetrics metrics;
  int left = 0;   // Of the first item's block.
  int pitch = 0;  // From one block to the next.
  int blockWidth = 0;
  int right = 0;  // Nothing is printed beyond it.

  // Where a column's text goes in one of the blocks; only left and right count.
  ui::Rect TextBox(int col, int block) const;
};

ReportMetrics MeasureReportPrint(ui::Canvas& canvas, const RptLyt& layout);

struct ReportLine {
  int col = 0;
  bool beginsCell = false;
  int height = 0;
  std::vector<std::string> texts;  // One for each item of the row.
};

// Lines that follow each other down the page.
using ReportStrip = std::deque<ReportLine>;

// A horizontal report has a strip for each column, a vertical one has one for all.
struct ReportRow {
  std::vector<ReportStrip> strips;

  int Height() const;
  bool HasText() const;
};

// An item that is kNone leaves its block empty.
ReportRow PlanReportRow(ui::Canvas& canvas, const ReportFrame& frame,
                        std::span<const ObjNum> items);

void PrintReportLine(ui::Canvas& canvas, const ReportFrame& frame, const ReportLine& line, int y);

}  // namespace vantrell
