// Where the parts of a Calendar window lie, in cw and lh, the average character width and the line
// height of the interface font. The title and the day's rows keep their places; the small month
// and the strip are centred in what lies right of the rows. A smaller window scrolls over them.
#pragma once

#include "platform/ui/geometry.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {

// The rows of buttons of the navigation strip: years, months, days, Today, the modes.
inline constexpr int kCalStripRows = 5;

class CalGeometry {
 public:
  // `scroll` moves everything within the window.
  explicit CalGeometry(ui::Size client, ui::Point scroll = {});

  int charWidth() const { return cw_; }
  int lineHeight() const { return lh_; }
  int RowHeight() const { return lh_ + 1; }  // Of the day grid.
  // Everything fits in this; a window of it shows it all.
  ui::Size LeastSize() const { return least_; }
  // A window opens with two characters on each side of the strip, and with room below it for
  // a legend of this size, which keeps to the window's bottom right corner.
  ui::Size OpeningSize(ui::Size legend) const;

  ui::Rect TitleBand() const;  // The title is centred across its width.

  ui::Rect MiniCaption() const;
  ui::Rect MiniDays() const;  // Six rows of lh, seven columns of 3cw, half a cw wider each side.
  ui::Point MiniDayAt(int cell) const;  // Where the number of a two-digit day begins.
  ui::Rect MiniDayFrame(int cell) const;

  ui::Rect NavStrip() const;
  ui::Rect StepArrow(int row, bool forward) const;  // Rows 0 to 2: year, month, day.
  ui::Rect StepLabel(int row) const;                // Between the two arrows.
  ui::Rect TodayButton() const;
  ui::Rect ModeButton(int mode) const;  // 0 day, 1 week, 2 month.

  // The rows of day mode, with the scroll bar at their right edge.
  ui::Rect DayGrid() const;
  ui::Rect GridPane() const;
  ui::Rect DayBar() const;  // The first of week mode's seven columns.
  ui::Rect WeekColumn(int day) const;
  int MonthBarHeight() const;
  ui::Rect MonthBar(int cell) const;

  // The day under a point, or kNoDate.
  DayNum MiniDayAt(ui::Point at, const MonthGrid& month) const;
  DayNum WeekDayAt(ui::Point at, int weekStart) const;
  DayNum MonthDayAt(ui::Point at, const MonthGrid& month) const;

 private:
  ui::Rect Moved(const ui::Rect& rect) const { return rect.Moved(origin_.x, origin_.y); }
  int Left() const;  // Of the area right of the grid and its scroll bar.
  int MiniLeft() const;
  int StripLeft() const;
  int StripTop() const;
  int ButtonHeight() const;  // Of a strip button, less 4.

  int cw_;
  int lh_;
  int sw_;
  ui::Size client_;
  ui::Size least_;
  ui::Point origin_;
};

}  // namespace vantrell
