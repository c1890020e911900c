// Where the parts of a Calendar window lie. The side panel keeps its size; the rest grows with
// the window.
#pragma once

#include "platform/ui/geometry.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {

// One of `count` equal parts, which leave no gap between them.
ui::Rect NthRow(const ui::Rect& whole, int index, int count);
ui::Rect NthColumn(const ui::Rect& whole, int index, int count);

// The rows of buttons below the small month.
inline constexpr int kCalStripRows = 5;

class CalGeometry {
 public:
  // A window smaller than LeastSize() is laid out at that size, and `scroll` moves it within the
  // window. A legend of the given size takes the foot of the side panel.
  explicit CalGeometry(ui::Size client, ui::Point scroll = {}, ui::Size legend = {});

  int charWidth() const { return charWidth_; }
  int lineHeight() const { return lineHeight_; }
  ui::Size NaturalSize() const;
  ui::Size LeastSize() const { return least_; }

  ui::Rect TitleBand() const;
  ui::Rect SidePanel() const;
  ui::Rect MiniCaption() const { return MiniLine(0); }
  ui::Rect MiniWeekdays() const { return MiniLine(1); }
  ui::Rect MiniCell(int cell) const;
  ui::Rect StripRow(int row) const;  // Of the buttons below the small month.
  // Where the legend goes: below the buttons, in the part of the window that is on show when
  // there is room for it there.
  ui::Rect LegendArea() const;

  ui::Rect DayBar() const;
  ui::Rect DayGrid() const;

  // The days of a week or a month, and the line above them that names the weekdays.
  ui::Rect WeekDays() const;
  ui::Rect MonthDays() const;
  ui::Rect HeadOf(const ui::Rect& days) const;
  ui::Rect MonthCell(int cell, int weeks) const;

  // The day under a point, or kNoDate.
  DayNum MiniDayAt(ui::Point at, const MonthGrid& month) const;
  DayNum WeekDayAt(ui::Point at, int weekStart) const;
  DayNum MonthDayAt(ui::Point at, const MonthGrid& month) const;

 private:
  ui::Rect Whole() const { return ui::Rect::At(origin_, size_); }
  ui::Rect Body() const;
  ui::Rect MiniLine(int line) const;
  int SideWidth() const;
  int TitleHeight() const;
  int HeadHeight() const;
  int HourLabelsWidth() const;

  int charWidth_;
  int lineHeight_;
  ui::Size client_;
  ui::Size least_;
  ui::Size size_;  // The client area's, or the least in which everything fits.
  ui::Size legend_;
  ui::Point origin_;
};

}  // namespace vantrell
