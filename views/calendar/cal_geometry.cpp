#include "views/calendar/cal_geometry.h"

#include "engine/values/date.h"
#include "platform/ui/font.h"
#include "views/calendar/cal_spread.h"

namespace vantrell {
namespace {

constexpr int kMargin = 12;
constexpr int kMiniLinePadding = 4;
constexpr int kMiniHeadLines = 2;
constexpr int kButtonPadding = 9;
constexpr int kButtonGap = 3;
constexpr int kRoomyRowPadding = 11;

// In characters.
constexpr int kMiniCellWidth = 4;
constexpr int kHourLabelsWidth = 4;
constexpr int kDayBarWidth = 3;
// Enough for the names of the day's rows after their times, colours and alarms.
constexpr int kLeastBodyWidth = 46;
constexpr int kNaturalBodyWidth = 88;

int FindCell(ui::Point at, auto rectOf) {
  for (int cell = 0; cell < kMaxMonthWeeks * kDaysPerWeek; ++cell) {
    if (rectOf(cell).Contains(at)) return cell;
  }
  return kNone;
}

}  // namespace

ui::Rect NthRow(const ui::Rect& whole, int index, int count) {
  const auto top = [&](int n) { return whole.top + whole.Height() * n / count; };
  return {whole.left, top(index), whole.right, top(index + 1)};
}

ui::Rect NthColumn(const ui::Rect& whole, int index, int count) {
  const auto left = [&](int n) { return whole.left + whole.Width() * n / count; };
  return {left(index), whole.top, left(index + 1), whole.bottom};
}

// The buttons and what lies below them hang from the top, so their height is known before the
// size is.
CalGeometry::CalGeometry(ui::Size client, ui::Point scroll, ui::Size legend)
    : charWidth_(ui::ScreenMetrics().averageWidth),
      lineHeight_(ui::ScreenMetrics().lineHeight),
      client_(client),
      size_(client),
      legend_(legend) {
  const int sideHeight = legend.height > 0 ? LegendArea().top + legend.height + kMargin
                                           : StripRow(kCalStripRows - 1).bottom + kMargin;
  least_ = {SideWidth() + kLeastBodyWidth * charWidth_,
            std::max(TitleHeight() + kCalGridRows * lineHeight_ + kMargin, sideHeight)};
  size_ = {std::max(client.width, least_.width), std::max(client.height, least_.height)};
  origin_ = {-scroll.x, -scroll.y};
}

ui::Size CalGeometry::NaturalSize() const {
  return {SideWidth() + kNaturalBodyWidth * charWidth_,
          TitleHeight() + kCalGridRows * (lineHeight_ + kRoomyRowPadding) + kMargin};
}

int CalGeometry::SideWidth() const {
  return kDaysPerWeek * kMiniCellWidth * charWidth_ + 2 * kMargin;
}

int CalGeometry::TitleHeight() const {
  return 2 * lineHeight_ + kMargin;
}

int CalGeometry::HeadHeight() const {
  return lineHeight_ + kButtonPadding;
}

int CalGeometry::HourLabelsWidth() const {
  return kHourLabelsWidth * charWidth_;
}

ui::Rect CalGeometry::SidePanel() const {
  const ui::Rect whole = Whole();
  return {whole.right - SideWidth(), whole.top, whole.right, whole.bottom};
}

ui::Rect CalGeometry::TitleBand() const {
  const ui::Rect whole = Whole();
  return {whole.left + kMargin, whole.top, SidePanel().left - kMargin, whole.top + TitleHeight()};
}

ui::Rect CalGeometry::Body() const {
  const ui::Rect whole = Whole();
  return {whole.left + kMargin, whole.top + TitleHeight(), SidePanel().left - kMargin,
          whole.bottom - kMargin};
}

ui::Rect CalGeometry::MiniLine(int line) const {
  const ui::Rect panel = SidePanel().Inset(kMargin, kMargin);
  const int height = lineHeight_ + kMiniLinePadding;
  return ui::Rect::At(panel.left, panel.top + line * height, panel.Width(), height);
}

ui::Rect CalGeometry::MiniCell(int cell) const {
  return NthColumn(MiniLine(kMiniHeadLines + cell / kDaysPerWeek), cell % kDaysPerWeek,
                   kDaysPerWeek);
}

ui::Rect CalGeometry::StripRow(int row) const {
  const ui::Rect first = MiniLine(kMiniHeadLines + kMaxMonthWeeks);
  const int height = lineHeight_ + kButtonPadding;
  return ui::Rect::At(first.left, first.top + kButtonGap + row * (height + kButtonGap),
                      first.Width(), height);
}

ui::Rect CalGeometry::LegendArea() const {
  const ui::Rect panel = SidePanel();
  const int top = StripRow(kCalStripRows - 1).bottom + kMargin;
  const int bottom = std::min(panel.bottom, client_.height);
  return {panel.left, top, panel.right, std::max(bottom, top + legend_.height + kMargin)};
}

ui::Rect CalGeometry::DayBar() const {
  const ui::Rect body = Body();
  return ui::Rect::At(body.left + HourLabelsWidth(), body.top, kDayBarWidth * charWidth_,
                      body.Height());
}

ui::Rect CalGeometry::DayGrid() const {
  return {DayBar().right + kMargin, Body().top, Body().right, Body().bottom};
}

ui::Rect CalGeometry::MonthDays() const {
  return {Body().left, Body().top + HeadHeight(), Body().right, Body().bottom};
}

ui::Rect CalGeometry::WeekDays() const {
  ui::Rect days = MonthDays();
  days.left += HourLabelsWidth();
  return days;
}

ui::Rect CalGeometry::HeadOf(const ui::Rect& days) const {
  return {days.left, days.top - HeadHeight(), days.right, days.top};
}

ui::Rect CalGeometry::MonthCell(int cell, int weeks) const {
  return NthColumn(NthRow(MonthDays(), cell / kDaysPerWeek, weeks), cell % kDaysPerWeek,
                   kDaysPerWeek);
}

DayNum CalGeometry::MiniDayAt(ui::Point at, const MonthGrid& month) const {
  return month.DayAt(FindCell(at, [&](int cell) { return MiniCell(cell); }));
}

DayNum CalGeometry::MonthDayAt(ui::Point at, const MonthGrid& month) const {
  return month.DayAt(FindCell(at, [&](int cell) { return MonthCell(cell, month.Weeks()); }));
}

DayNum CalGeometry::WeekDayAt(ui::Point at, int weekStart) const {
  const ui::Rect days = WeekDays().Union(HeadOf(WeekDays()));
  if (!days.Contains(at)) return kNoDate;
  const int day =
      weekStart + FindCell(at, [&](int column) { return NthColumn(days, column, kDaysPerWeek); });
  return day >= 1 && day <= kLastDay ? day : kNoDate;
}

}  // namespace vantrell
