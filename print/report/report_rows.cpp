/*
 * Turns a row of items into strips of text lines and draws those lines one at a time.
 * PlanReportRow has PlanCell wrap the texts of each column into lines that the blocks share: line
 * n of a cell holds the nth line of every item side by side. Heights are fixed during planning,
 * from the column fonts in ReportFrame::metrics, and PrintReportLine only places a line at the y
 * it is given. The metrics should therefore come from MeasureReportPrint on the canvas that will
 * print.
 */
#include "print/report/report_rows.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "shell/fonts.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

bool IsLinkCol(const ReportFrame& frame, int col) {
  return GetFldDesc(frame.category, frame.layout.cols[col].field).Is(FldType::kConnection);
}

// Expects the column's font to be selected already, as PlanCell does, since the line rule is made
// from the canvas. An empty block, or a column that TextBox has clipped to no width, gives no
// lines.
std::vector<std::string> CellLines(ui::Canvas& canvas, const ReportFrame& frame, int colIndex,
                                   int block, ObjNum item) {
  const RptCol& col = frame.layout.cols[colIndex];
  const int width = frame.TextBox(colIndex, block).Width();
  if (item == kNone || width <= 0) return {};
  const LineRule rule = CanvasLineRule(canvas, width, col.height);
  if (frame.layout.instances > 1 || !IsLinkCol(frame, colIndex)) {
    return ReportCellLines({frame.category, item}, frame.layout, col, rule);
  }
  // A single instance leaves no line for the mark that there are more.
  const ShownFld shown = GetShownFld(frame.category, col);
  // A connection that cannot be read counts as an empty set, and kNone then leaves the cell
  // without lines.
  const ObjNum first =
      GetFirstObj(shown.category, ReadQualBlock(shown.link, item).value_or(ObjSet{}));
  return first == kNone ? std::vector<std::string>{} : ReportFldLines(shown, first, col, rule);
}

// Side by side, the connected items of all connection columns begin on common lines.
void AlignInstances(const ReportFrame& frame, int col, ReportStrip& cell) {
  int tallest = 0;
  for (int other = 0; other < std::ssize(frame.layout.cols); ++other) {
    if (!IsLinkCol(frame, other)) continue;
    tallest = std::max(tallest, frame.metrics.cols[other].font.lineHeight);
  }
  const int lines = frame.layout.indirectHeight;
  // With line heights of 40 and 50 and an indirectHeight of 3, the smaller column gets 3 * (50 -
  // 40) = 30 more dots after its third line. Its second instance then begins at 150, like its
  // neighbour's.
  const int spare = lines * (tallest - frame.metrics.cols[col].font.lineHeight);
  // The last instance gets nothing, as none follows it. indirectHeight must be at least 1 for the
  // loop to advance.
  for (int next = lines; next < std::ssize(cell); next += lines) cell[next - 1].height += spare;
}

// The cell starts at its configured height, or at one line where unused lines are removed, and
// grows to the longest text of the row. Shorter blocks keep empty strings there.
ReportStrip PlanCell(ui::Canvas& canvas, const ReportFrame& frame, int col,
                     std::span<const ObjNum> items) {
  const ReportFont& font = frame.metrics.cols[col].font;
  const ReportLine blank{col, false, font.lineHeight, std::vector<std::string>(items.size())};
  ReportStrip cell(frame.layout.removeUnusedLines ? 1 : frame.layout.cols[col].height, blank);
  canvas.SetFont(font.font);
  for (int block = 0; block < std::ssize(items); ++block) {
    std::vector<std::string> lines = CellLines(canvas, frame, col, block, items[block]);
    if (lines.size() > cell.size()) cell.resize(lines.size(), blank);
    for (size_t i = 0; i < lines.size(); ++i) cell[i].texts[block] = std::move(lines[i]);
  }
  cell.front().beginsCell = true;

  if (frame.layout.horizontal) {
    if (IsLinkCol(frame, col)) AlignInstances(frame, col, cell);
  } else {
    const int height = static_cast<int>(cell.size()) * font.lineHeight;
    // A vertical cell is made at least one dot taller than a label line: one line of 20 beside a
    // label of 30 gets 30 + 1 - 20 = 11 more.
    cell.back().height += std::max(frame.metrics.labels.lineHeight + 1 - height, 0);
  }
  return cell;
}

}  // namespace

// With left 100 and a pitch of 400, block 2 begins at 900. The clipping can leave a width of zero
// or less, which CellLines checks for.
ui::Rect ReportFrame::TextBox(int col, int block) const {
  const int blockLeft = left + block * pitch;
  ui::Rect box = metrics.cols[col].box.Moved(blockLeft, 0);
  box.right = std::min({box.right, blockLeft + blockWidth, right});
  return box;
}

ReportMetrics MeasureReportPrint(ui::Canvas& canvas, const RptLyt& layout) {
  return MeasureReport(layout, canvas.Dpi(), [&](const FontSpec& spec) {
    const ui::Font font = MakeLogFont(spec);
    // The font has to be selected before Metrics is asked. The last one measured stays selected,
    // so drawing code selects its own.
    canvas.SetFont(font);
    return ReportFont{font, canvas.Metrics().lineHeight, canvas.Metrics().averageWidth};
  });
}

// Strips stand side by side, so the tallest one counts.
int ReportRow::Height() const {
  int tallest = 0;
  for (const ReportStrip& strip : strips) {
    int height = 0;
    for (const ReportLine& line : strip) height += line.height;
    tallest = std::max(tallest, height);
  }
  return tallest;
}

bool ReportRow::HasText() const {
  for (const ReportStrip& strip : strips) {
    for (const ReportLine& line : strip) {
      if (!std::ranges::all_of(line.texts, &std::string::empty)) return true;
    }
  }
  return false;
}

ReportRow PlanReportRow(ui::Canvas& canvas, const ReportFrame& frame,
                        std::span<const ObjNum> items) {
  ReportRow row;
  for (int col = 0; col < std::ssize(frame.layout.cols); ++col) {
    ReportStrip cell = PlanCell(canvas, frame, col, items);
    if (frame.layout.horizontal || row.strips.empty()) {
      row.strips.push_back(std::move(cell));
    } else {
      // A vertical report appends each later column to the first strip, so that one strip runs
      // through all columns.
      std::ranges::move(cell, std::back_inserter(row.strips.back()));
    }
  }
  return row;
}

void PrintReportLine(ui::Canvas& canvas, const ReportFrame& frame, const ReportLine& line, int y) {
  canvas.SetFont(frame.metrics.cols[line.col].font.font);
  for (int block = 0; block < std::ssize(line.texts); ++block) {
    if (line.texts[block].empty()) continue;
    ui::Rect box = frame.TextBox(line.col, block);
    box.top = y;
    DrawReportColText(canvas, box, line.texts[block], frame.layout.cols[line.col].align);
  }
}

}  // namespace vantrell
