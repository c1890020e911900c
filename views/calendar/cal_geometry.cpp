/*
 * Computes where each part of the window lies from the window's size and from font and scroll bar
 * measurements taken at construction. Parts are laid out in unscrolled coordinates and `Moved`
 * then adds the scroll offset. Rects derived from a moved rect, such as the buttons of the strip,
 * have that offset already and must not be moved again. The hit tests go the other way, from a
 * point to a day, over the same rects.
 */
#include "views/calendar/cal_geometry.h"

#include "engine/values/date.h"
#include "platform/ui/application.h"
#include "platform/ui/font.h"
#include "views/calendar/cal_spread.h"

namespace vantrell {
namespace {

// In characters.
constexpr int kGridLeft = 8;
constexpr int kGridRight = 64;
constexpr int kBarLeft = 4;
constexpr int kBarWidth = 2;
constexpr int kTitleWidth = 85;
constexpr int kMiniWidth = 20;
constexpr int kMiniColumn = 3;
constexpr int kStripWidth = 23;
constexpr int kLeastStripGap = 2;    // In pixels, from the rows' scroll bar.
constexpr int kOpeningStripGap = 2;  // In characters.
// In eighths of a line.
constexpr int kTitleTop = 2;
constexpr int kTitleBottom = 18;
constexpr int kBarTop = 30;
constexpr int kMiniTop = 26;
constexpr int kStripTop = 100;

constexpr int kMiniHeadLines = 2;  // The caption and the weekday letters.
constexpr int kLeastButtonHeight = 13;
constexpr int kMonthRowsScale = 108;  // A month bar is a whole multiple of 18 pixels high.
constexpr int kMonthBarUnit = 18;
constexpr int kArrowInset = 6;  // Of the buttons from the strip's sides.

// `lines` is a height in pixels. With a line of 13, 30 eighths are 390 / 8 = 48; dividing first
// would give 30.
int Eighths(int lines, int eighths) {
  return lines * eighths / 8;
}

// Tries the cells in order, and the first rect that holds the point wins.
int FindCell(ui::Point at, auto rectOf) {
  for (int cell = 0; cell < kMaxMonthWeeks * kDaysPerWeek; ++cell) {
    if (rectOf(cell).Contains(at)) return cell;
  }
  return kNone;
}

}  // namespace

CalGeometry::CalGeometry(ui::Size client, ui::Point scroll)
    : cw_(ui::ScreenMetrics().averageWidth),
      lh_(ui::ScreenMetrics().lineHeight),
      sw_(ui::ScrollBarWidth()),
      client_(client) {
  // The strip, with its least gap on either side; its frame takes the pixel past its right edge.
  least_ = {Left() + kStripWidth * cw_ + 2 * kLeastStripGap + 1,
            std::max(GridPane().bottom, NavStrip().bottom) + lh_};
  // Set last: `least_` is measured from rects that `Moved` shifts, so a scroll applied earlier
  // would change it.
  origin_ = {-scroll.x, -scroll.y};
}

// Meant for a geometry without scroll, as the strip's bottom is a moved coordinate. A legend
// starts half a line below the strip's frame; without one the least height applies.
ui::Size CalGeometry::OpeningSize(ui::Size legend) const {
  const int width = Left() + (kStripWidth + 2 * kOpeningStripGap) * cw_;
  const int legendBottom = legend.height > 0 ? NavStrip().bottom + 1 + lh_ / 2 + legend.height : 0;
  return {std::max(least_.width, width), std::max(least_.height, legendBottom)};
}

int CalGeometry::Left() const {
  return sw_ + kGridRight * cw_;
}

// The small month and the strip are centred in the area right of the grid.
int CalGeometry::MiniLeft() const {
  return std::max((Left() + client_.width - kMiniWidth * cw_) / 2 - 2, Left() + 4);
}

int CalGeometry::StripLeft() const {
  // With cw 7, Left() 465 and a window 654 wide, (654 - 161 - 465) / 2 = 14 puts the strip at 479.
  // In a narrow window it stops 2 pixels from the scroll bar and runs off the right side instead.
  return std::max((client_.width - kStripWidth * cw_ - Left()) / 2, kLeastStripGap) + Left();
}

int CalGeometry::StripTop() const {
  return Eighths(lh_, kStripTop);
}

int CalGeometry::ButtonHeight() const {
  return std::max(lh_, kLeastButtonHeight);
}

ui::Rect CalGeometry::TitleBand() const {
  return Moved({0, Eighths(lh_, kTitleTop), kTitleWidth * cw_, Eighths(lh_, kTitleBottom)});
}

ui::Rect CalGeometry::MiniCaption() const {
  const int top = Eighths(lh_, kMiniTop);
  return Moved({MiniLeft(), top, MiniLeft() + kMiniWidth * cw_, top + lh_});
}

ui::Rect CalGeometry::MiniDays() const {
  const int top = Eighths(lh_, kMiniTop) + kMiniHeadLines * lh_;
  return Moved({MiniLeft() - cw_ / 2, top, MiniLeft() + kMiniWidth * cw_ + cw_ / 2,
                top + kMaxMonthWeeks * lh_});
}

ui::Point CalGeometry::MiniDayAt(int cell) const {
  return {MiniCaption().left + kMiniColumn * cw_ * (cell % kDaysPerWeek),
          MiniDays().top + lh_ * (cell / kDaysPerWeek)};
}

ui::Rect CalGeometry::MiniDayFrame(int cell) const {
  const ui::Point day = MiniDayAt(cell);
  return ui::Rect::At(day.x - cw_ / 2, day.y, kMiniColumn * cw_, lh_);
}

ui::Rect CalGeometry::NavStrip() const {
  const int left = StripLeft();
  const int top = StripTop();
  // Five buttons of ButtonHeight() + 4, with 4 pixels between them and 6 above and below: 20 + 16
  // + 12 = 48. The tops of the arrows, Today and the modes depend on the same sums.
  return Moved({left, top, left + kStripWidth * cw_, top + 5 * ButtonHeight() + 48});
}

ui::Rect CalGeometry::StepArrow(int row, bool forward) const {
  const ui::Rect strip = NavStrip();
  const int size = ButtonHeight() + 4;
  const int top = strip.top + 6 + row * (ButtonHeight() + 8);
  const int left = forward ? strip.right - kArrowInset - size : strip.left + kArrowInset;
  return ui::Rect::At(left, top, size, size);
}

ui::Rect CalGeometry::StepLabel(int row) const {
  return {StepArrow(row, false).right, StepArrow(row, false).top, StepArrow(row, true).left,
          StepArrow(row, false).bottom};
}

ui::Rect CalGeometry::TodayButton() const {
  const ui::Rect strip = NavStrip();
  const int top = strip.top + 18 + 3 * (ButtonHeight() + 4);
  return {strip.left + kArrowInset, top, strip.right - kArrowInset, top + ButtonHeight() + 4};
}

ui::Rect CalGeometry::ModeButton(int mode) const {
  const ui::Rect strip = NavStrip();
  const int top = strip.top + 22 + 4 * (ButtonHeight() + 4);
  const int room = kStripWidth * cw_ - 12;
  // The thirds leave 2 pixels between buttons: with cw 7 `room` is 149, and the buttons span 6 to
  // 53, 55 to 103 and 105 to 153.
  return {strip.left + 6 + room * mode / 3, top, strip.left + 4 + room * (mode + 1) / 3,
          top + ButtonHeight() + 4};
}

ui::Rect CalGeometry::DayGrid() const {
  const int top = 3 * lh_;
  // The added pixel is the line that closes the last row.
  return Moved({kGridLeft * cw_, top, kGridRight * cw_, top + kCalGridRows * RowHeight() + 1});
}

// The scroll bar is as high as kCalGridRows lines and 20 pixels.
ui::Rect CalGeometry::GridPane() const {
  const ui::Rect grid = DayGrid();
  return ui::Rect::At(grid.left, grid.top, grid.Width() + sw_, kCalGridRows * lh_ + 20);
}

ui::Rect CalGeometry::DayBar() const {
  const int top = Eighths(lh_, kBarTop);
  return Moved({kBarLeft * cw_, top, (kBarLeft + kBarWidth) * cw_, top + kBarHours * lh_ + 1});
}

ui::Rect CalGeometry::WeekColumn(int day) const {
  // Columns lie 9.5 cw apart. Multiplying before dividing keeps the halves from adding up to an
  // error: with cw 7, day 1 is moved by 66 and day 2 by 133.
  return DayBar().Moved(38 * cw_ * day / 4, 0);
}

int CalGeometry::MonthBarHeight() const {
  // 108 is six week rows of 18 pixels, so the quotient tells how many times 18 each bar can be,
  // once the gaps are taken off. With lh 14 and a day bar of 253, (253 - 17) / 108 = 2 gives 36. A
  // tiny font still gets 18.
  return std::max((DayBar().Height() - 5 * lh_ / 4) / kMonthRowsScale, 1) * kMonthBarUnit;
}

ui::Rect CalGeometry::MonthBar(int cell) const {
  const int row = cell / kDaysPerWeek;
  const int height = MonthBarHeight();
  const ui::Rect column = WeekColumn(cell % kDaysPerWeek);
  const int top = column.top + lh_ / 4 + row * (height + lh_ / 4);
  return {column.left, top, column.right, top + height};
}

DayNum CalGeometry::MiniDayAt(ui::Point at, const MonthGrid& month) const {
  const ui::Rect days = MiniDays();
  if (!days.Contains(at)) return kNoDate;
  // On the left or top edge itself the offset is -1, which the division truncates to 0, the first
  // column or row.
  const int column = (at.x - days.left - 1) / (kMiniColumn * cw_);
  const int row = (at.y - days.top - 1) / lh_;
  return month.DayAt(row * kDaysPerWeek + std::min(column, kDaysPerWeek - 1));
}

DayNum CalGeometry::WeekDayAt(ui::Point at, int weekStart) const {
  // `FindCell` tries the cells of a whole month, so those after the seventh get an empty rect.
  const int column =
      FindCell(at, [&](int cell) { return cell < kDaysPerWeek ? WeekColumn(cell) : ui::Rect{}; });
  if (column == kNone) return kNoDate;
  const int day = weekStart + column;
  // The first week of the range can start below day 1, and the last can run past kLastDay.
  return day >= 1 && day <= kLastDay ? day : kNoDate;
}

// A day takes the clicks on its number too.
DayNum CalGeometry::MonthDayAt(ui::Point at, const MonthGrid& month) const {
  // A miss hands kNone on to `DayAt`, which has to answer it with kNoDate.
  return month.DayAt(FindCell(at, [&](int cell) {
    ui::Rect bar = MonthBar(cell);
    // The same 2 cw in which `DrawMonthCells` writes the number; the two must change together.
    bar.left -= kBarWidth * cw_;
    return bar;
  }));
}

}  // namespace vantrell
