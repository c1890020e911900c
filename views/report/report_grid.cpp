/*
 * Turns a report layout and a count of entries into window positions, and window points back into
 * entries and fields. The constructor measures the layout once and fixes the corner of the cells'
 * area, from which the other methods work. The scroll position is passed in and not kept, so
 * painting and hit testing agree only when given the same one.
 */
#include "views/report/report_grid.h"

namespace vantrell {
namespace {

constexpr int kLabelColumnChars = kMaxSchemaName + 1;

}  // namespace

// The title band is a line of the title font and half a line of the interface font high, and its
// rule takes the row below it as well; the headings take a third more than their line.
ReportGrid::ReportGrid(RptLyt layout, int entries)
    : layout_(std::move(layout)), metrics_(MeasureReport(layout_)), entries_(entries) {
  const ui::FontMetrics screen = ui::ScreenMetrics();
  charWidth_ = std::max(screen.averageWidth, 1);
  titleBottom_ = metrics_.title.lineHeight + screen.lineHeight / 2 + 1;
  area_ = {0, titleBottom_};
  if (HasHeadings()) area_.y += metrics_.labels.lineHeight * 4 / 3 + 1;
  if (HasLabelColumn()) area_.x = kLabelColumnChars * metrics_.labels.charWidth;
}

ui::Size ReportGrid::Pitch() const {
  return {metrics_.cell.width + metrics_.gap.width, metrics_.cell.height + metrics_.gap.height};
}

ui::Size ReportGrid::Extent() const {
  return {across() * Pitch().width - metrics_.gap.width + area_.x + charWidth_,
          Rows() * Pitch().height - metrics_.gap.height + area_.y};
}

ui::Rect ReportGrid::CellRect(int index, ui::Point scroll) const {
  // With three across, entry 7 lies in column 1 of row 2, both counted from 0.
  const ui::Point place{charWidth_ + index % across() * Pitch().width,
                        index / across() * Pitch().height};
  return ui::Rect::At(area_ + place - scroll, metrics_.cell);
}

int ReportGrid::FirstEntryFrom(int y, ui::Point scroll) const {
  // A height above the area counts as its top edge. The result can lie past the last entry, so
  // callers must check it.
  return (std::max(y - area_.y, 0) + scroll.y) / Pitch().height * across();
}

int ReportGrid::EntryAt(ui::Point at, ui::Point scroll) const {
  if (at.x < area_.x || at.y < area_.y) return kNone;
  const int column = (at.x - area_.x - charWidth_ + scroll.x) / Pitch().width;
  const int index = FirstEntryFrom(at.y, scroll) + column;
  // A point in the margin or in a gap also yields a column, and a column past the last would run
  // into the next row's entries, so both the column and the rectangle are tested.
  const bool inCell = column < across() && index < entries_ && CellRect(index, scroll).Contains(at);
  return inCell ? index : kNone;
}

FldNum ReportGrid::LabelAt(ui::Point at, ui::Point scroll) const {
  const bool inHeadings =
      HasHeadings() && at.y >= titleBottom_ && at.y < titleBottom_ + metrics_.labels.lineHeight;
  const int row = FirstEntryFrom(at.y, scroll);
  const bool inLabels = HasLabelColumn() && at.x < area_.x && at.y >= area_.y && row < entries_;
  // Headings use only the x distance from the row's first cell, labels only the y distance.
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
