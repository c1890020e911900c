#include "views/report/report_grid.h"

namespace vantrell {
namespace {

constexpr int kCellPadding = 6;  // On either side of cells that stand side by side.
constexpr int kHeadingPadding = 5;
constexpr int kLabelColumnChars = kMaxSchemaName + 1;

}  // namespace

ReportGrid::ReportGrid(RptLyt layout, int entries)
    : layout_(std::move(layout)), metrics_(MeasureReport(layout_)), entries_(entries) {
  titleBottom_ = metrics_.title.lineHeight + ui::ScreenMetrics().lineHeight * 3 / 4;
  area_ = {0, titleBottom_};
  if (HasHeadings()) area_.y += metrics_.labels.lineHeight + 2 * kHeadingPadding;
  if (HasLabelColumn()) area_.x = kLabelColumnChars * metrics_.labels.charWidth;
}

ui::Size ReportGrid::Pitch() const {
  return {metrics_.cell.width + metrics_.gap.width + 2 * kCellPadding,
          metrics_.cell.height + metrics_.gap.height};
}

ui::Size ReportGrid::Extent() const {
  return {(across() - 1) * Pitch().width + metrics_.cell.width + 2 * kReportMargin,
          Rows() * Pitch().height};
}

ui::Rect ReportGrid::CellRect(int index, ui::Point scroll) const {
  const ui::Point place{kReportMargin + index % across() * Pitch().width,
                        index / across() * Pitch().height + metrics_.gap.height / 2};
  return ui::Rect::At(area_ + place - scroll, metrics_.cell);
}

ui::Rect ReportGrid::EntryRect(int index, ui::Point scroll) const {
  constexpr int kBeyondAnyWindow = 1 << 15;
  const ui::Rect cell = CellRect(index, scroll);
  ui::Rect entry = ui::Rect::At(
      {cell.left - metrics_.gap.width / 2 - kCellPadding, cell.top - metrics_.gap.height / 2},
      Pitch());
  if (index % across() == 0) entry.left = cell.left - kReportMargin;
  if (across() == 1) entry.right += kBeyondAnyWindow;
  return entry;
}

int ReportGrid::FirstEntryFrom(int y, ui::Point scroll) const {
  return (std::max(y - area_.y, 0) + scroll.y) / Pitch().height * across();
}

int ReportGrid::EntryAt(ui::Point at, ui::Point scroll) const {
  if (at.x < area_.x || at.y < area_.y) return kNone;
  const int first = FirstEntryFrom(at.y, scroll);
  for (int index = first; index < std::min(first + across(), entries_); ++index) {
    if (EntryRect(index, scroll).Contains(at)) return index;
  }
  return kNone;
}

FldNum ReportGrid::LabelAt(ui::Point at, ui::Point scroll) const {
  const bool inHeadings = HasHeadings() && at.y >= titleBottom_ && at.y < area_.y;
  const int row = FirstEntryFrom(at.y, scroll);
  const bool inLabels = at.x < area_.x && at.y >= area_.y && row < entries_;
  const ui::Point inCell = at - CellRect(row, scroll).TopLeft();
  for (size_t i = 0; i < layout_.cols.size(); ++i) {
    const auto& [font, box, indent] = metrics_.cols[i];
    if ((inHeadings && inCell.x >= box.left - indent && inCell.x < box.right) ||
        (inLabels && inCell.y >= box.top && inCell.y < box.bottom)) {
      return layout_.cols[i].field;
    }
  }
  return kNone;
}

}  // namespace vantrell
