#include "views/calendar/cal_paint.h"

#include <bit>

#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "engine/values/time_of_day.h"
#include "views/calendar/cal_dates.h"
#include "views/color/color_paint.h"
#include "views/color/grid_paint.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

constexpr int kBarHours = kHoursPerDay - kFirstBarHour;
constexpr int kTitlePercent = 170;
constexpr int kNarrowTitlePercent = 120;
constexpr int kShortWeekdayName = 3;
constexpr int kCellPadding = 4;
constexpr int kMarkRadius = 4;
constexpr unsigned kCentered = ui::kAlignCenter | ui::kAlignMiddle;

int WeekdayOfColumn(const CalScene& scene, int column) {
  return (scene.firstWeekday + column) % kDaysPerWeek;
}

std::string DayOfMonth(DayNum day) {
  return std::to_string(DayNumToDate(day).day);
}

// The displayed day stands on the highlight colour.
void DrawDayLabel(ui::Canvas& canvas, const ui::Rect& box, std::string_view text, bool displayed) {
  if (displayed) canvas.FillRounded(box, kMarkRadius, SystemColor(Role::kHighlight));
  canvas.SetTextColor(SystemColor(displayed ? Role::kHighlightText : Role::kText));
  canvas.Text(box, text, kCentered);
}

void DrawCalTitle(ui::Canvas& canvas, const CalScene& scene) {
  const ui::Rect band = scene.geometry.TitleBand();
  const std::string title =
      FormatCalTitle(scene.date, scene.view.Calendar().mode, scene.firstWeekday);
  for (const int percent : {kTitlePercent, kNarrowTitlePercent}) {
    canvas.SetFont({.size = ui::UiFont().size * percent / 100});
    if (canvas.TextWidth(title) <= band.Width()) break;
  }
  canvas.SetTextColor(SystemColor(Role::kText));
  canvas.Text(band, title, kCentered | ui::kEllipsis);
  canvas.SetFont({});
}

void DrawMiniMonth(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  canvas.Fill(geometry.SidePanel(), SystemColor(Role::kFace));
  RuleLeft(canvas, geometry.SidePanel(), SystemColor(Role::kGridLine));
  canvas.SetFont({.bold = true});
  canvas.SetTextColor(SystemColor(Role::kFaceText));
  canvas.Text(geometry.MiniCaption(), FormatMonthYear(scene.date), kCentered);

  canvas.SetFont({});
  canvas.SetTextColor(SystemColor(Role::kGreyText));
  for (int column = 0; column < kDaysPerWeek; ++column) {
    canvas.Text(NthColumn(geometry.MiniWeekdays(), column, kDaysPerWeek),
                WeekdayName(WeekdayOfColumn(scene, column)).substr(0, 1), kCentered);
  }
  const MonthGrid month = CalcMonthGrid(scene.date, scene.firstWeekday);
  for (int day = month.first; day < month.first + month.days; ++day) {
    DrawDayLabel(canvas, geometry.MiniCell(month.CellOf(day)).Inset(1, 0), DayOfMonth(day),
                 day == scene.date);
  }
}

// A rule across the bars for each hour, and its number at their left.
void DrawHourScale(ui::Canvas& canvas, const ui::Rect& bars, const CalGeometry& geometry) {
  const int height = geometry.lineHeight();
  canvas.SetTextColor(SystemColor(Role::kGreyText));
  for (int step = 0; step <= kBarHours; ++step) {
    const int hour = kFirstBarHour + step;
    const int y = std::min(NthRow(bars, step, kBarHours).top, bars.bottom - 1);
    const bool afternoon = !Intl.clock24 && hour > kHoursPerHalfDay;
    RuleTop(canvas, {bars.left - kCellPadding, y, bars.right, bars.bottom},
            hour == kHoursPerHalfDay ? SystemColor(Role::kGridLine) : FaintRule());
    canvas.Text(ui::Rect::At(0, y - height / 2, bars.left - 2 * kCellPadding, height),
                std::to_string(afternoon ? hour - kHoursPerHalfDay : hour),
                ui::kAlignRight | ui::kAlignMiddle);
  }
}

void DrawDayColumn(ui::Canvas& canvas, const ui::Rect& rect, const CalScene& scene, int day) {
  const std::span<const ColorBits> rows = scene.spread.colors[day];
  DrawColorBars(canvas, rect, rows.last(rows.size() * kBarHours / kHoursPerDay), scene.colors);
}

void DrawDayBar(ui::Canvas& canvas, const CalScene& scene) {
  const ui::Rect bar = scene.geometry.DayBar();
  canvas.Fill(bar, WeekendShade());
  DrawHourScale(canvas, bar, scene.geometry);
  canvas.Outline(bar, {SystemColor(Role::kGridLine)});
  DrawDayColumn(canvas, bar.Inset(2, 0), scene, 0);
}

void DrawWeekdayColumns(ui::Canvas& canvas, const ui::Rect& days, const CalScene& scene) {
  for (int column = 0; column < kDaysPerWeek; ++column) {
    const ui::Rect rect = NthColumn(days, column, kDaysPerWeek);
    if (IsWeekend(WeekdayOfColumn(scene, column))) canvas.Fill(rect, WeekendShade());
    RuleLeft(canvas, rect, SystemColor(Role::kGridLine));
  }
}

// As much of the name as suits the narrowest column.
std::string WeekdayHead(const CalScene& scene, int column, int width) {
  const bool isNarrow = width < 2 * (kShortWeekdayName + 1) * scene.geometry.charWidth();
  return std::string(
      WeekdayName(WeekdayOfColumn(scene, column)).substr(0, isNarrow ? 1 : kShortWeekdayName));
}

void DrawWeekColumns(ui::Canvas& canvas, const CalScene& scene) {
  const ui::Rect days = scene.geometry.WeekDays();
  DrawWeekdayColumns(canvas, days, scene);
  DrawHourScale(canvas, days, scene.geometry);
  canvas.Outline(days, {SystemColor(Role::kGridLine)});
  for (int column = 0; column < kDaysPerWeek; ++column) {
    const int day = scene.spread.firstDay + column;
    if (day < 1 || day > kLastDay) continue;
    const ui::Rect head = NthColumn(scene.geometry.HeadOf(days), column, kDaysPerWeek);
    DrawDayLabel(canvas, head.Inset(2, 2).Moved(0, -1),
                 WeekdayHead(scene, column, days.Width() / kDaysPerWeek) + ' ' + DayOfMonth(day),
                 day == scene.date);
    DrawDayColumn(canvas, NthColumn(days, column, kDaysPerWeek).Inset(kCellPadding, 0).Moved(1, 0),
                  scene, column);
  }
}

// The day's number, and beside it the bar of its hours; below it when the cell is too narrow.
void DrawMonthCell(ui::Canvas& canvas, const ui::Rect& cell, const CalScene& scene, DayNum day) {
  const CalGeometry& geometry = scene.geometry;
  const ui::Rect inside = cell.Inset(kCellPadding, kCellPadding).Moved(1, 1);
  const ui::Rect number =
      ui::Rect::At(inside.left, inside.top, 3 * geometry.charWidth(), geometry.lineHeight() + 2);
  DrawDayLabel(canvas, number, DayOfMonth(day), day == scene.date);
  ui::Rect bar{number.right + kCellPadding, inside.top, inside.right - 1, inside.bottom - 1};
  if (bar.Width() < 2 * geometry.charWidth())
    bar = {inside.left, number.bottom + 1, bar.right, bar.bottom};
  canvas.FillRounded(bar, kMarkRadius, Shade(Role::kText, 5));
  DrawColorBars(canvas, bar, scene.spread.colors[day - scene.spread.firstDay], scene.colors);
}

void DrawMonthCells(ui::Canvas& canvas, const CalScene& scene) {
  const CalGeometry& geometry = scene.geometry;
  const ui::Rect days = geometry.MonthDays();
  const MonthGrid month = CalcMonthGrid(scene.date, scene.firstWeekday);
  DrawWeekdayColumns(canvas, days, scene);
  canvas.SetTextColor(SystemColor(Role::kGreyText));
  for (int column = 0; column < kDaysPerWeek; ++column) {
    canvas.Text(NthColumn(geometry.HeadOf(days), column, kDaysPerWeek),
                WeekdayHead(scene, column, days.Width() / kDaysPerWeek), kCentered);
  }
  for (int week = 1; week < month.Weeks(); ++week) {
    RuleTop(canvas, NthRow(days, week, month.Weeks()), SystemColor(Role::kGridLine));
  }
  canvas.Outline(days, {SystemColor(Role::kGridLine)});
  for (int day = month.first; day < month.first + month.days; ++day) {
    DrawMonthCell(canvas, geometry.MonthCell(month.CellOf(day), month.Weeks()), scene, day);
  }
}

void DrawColorBar(ui::Canvas& canvas, const ui::Rect& rect, ColorBits bits,
                  const ColorCoding& colors) {
  for (int code = 0, stripe = 0; code < kColorSlots; ++code) {
    if (!(bits & ColorBit(code))) continue;
    DrawColorChip(canvas, NthColumn(rect, stripe++, std::popcount(bits)), colors.ColorOf(code));
  }
}

}  // namespace

void DrawColorBars(ui::Canvas& canvas, const ui::Rect& rect, std::span<const ColorBits> slices,
                   const ColorCoding& colors) {
  const int count = static_cast<int>(slices.size());
  for (int first = 0, last = 0; last < count; ++last) {
    if (last + 1 < count && slices[last + 1] == slices[first]) continue;
    const ui::Rect run{rect.left, NthRow(rect, first, count).top, rect.right,
                       NthRow(rect, last, count).bottom};
    DrawColorBar(canvas, run, slices[first], colors);
    first = last + 1;
  }
}

void PaintCalWnd(ui::Canvas& canvas, const CalScene& scene) {
  DrawCalTitle(canvas, scene);
  DrawMiniMonth(canvas, scene);
  switch (scene.view.Calendar().mode) {
    case CalMode::kDay: DrawDayBar(canvas, scene); break;
    case CalMode::kWeek: DrawWeekColumns(canvas, scene); break;
    case CalMode::kMonth: DrawMonthCells(canvas, scene); break;
  }
}

}  // namespace vantrell
