/*
 * Gives the calendar prints their shared parts: the entries of a day, captions, fonts and a row of
 * small month grids. DrawMiniMonths() chooses how many months fit and which comes first, then has
 * each one drawn with the same cell width.
 */
#include "print/calendar/cal_styles.h"

#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "print/job/rules.h"
#include "resources/strings/printing.h"
#include "resources/strings/views.h"
#include "views/calendar/cal_dates.h"
#include "views/color/item_label.h"

namespace vantrell {
namespace {

constexpr int kMostMiniMonths = 3;

std::string_view WeekdayInitial(int weekday) {
  // The remainder lets callers count on past the end of the week from any first weekday.
  return WeekdayName(weekday % kDaysPerWeek).substr(0, 1);
}

// Measures the days 22 to 28 and the weekday initials, each with a trailing blank that keeps
// neighbouring columns apart.
int MiniCellWidth(const ui::Canvas& canvas) {
  constexpr int kFirstWideDay = 22;
  int widest = 0;
  for (int i = 0; i < kDaysPerWeek; ++i) {
    widest = std::max({widest, canvas.TextWidth(Format("%d ", kFirstWideDay + i)),
                       canvas.TextWidth(Format("%s ", WeekdayInitial(i)))});
  }
  return widest;
}

void DrawMiniMonth(ui::Canvas& canvas, ui::Point topLeft, int cellWidth, DayNum day,
                   int firstWeekday) {
  const int lineHeight = canvas.Metrics().lineHeight;
  const auto print = [&](int cell, int firstLine, std::string_view text) {
    const ui::Point offset{cell % kDaysPerWeek * cellWidth,
                           (firstLine + cell / kDaysPerWeek) * lineHeight};
    PrintCentered(canvas, topLeft + offset, text, cellWidth);
  };
  PrintCentered(canvas, topLeft, FormatMonthYear(day), kDaysPerWeek * cellWidth);
  for (int col = 0; col < kDaysPerWeek; ++col) print(col, 1, WeekdayInitial(firstWeekday + col));
  const MonthGrid month = CalcMonthGrid(day, firstWeekday);
  for (int i = 0; i < month.days; ++i) print(month.firstCol + i, 2, std::to_string(i + 1));
}

}  // namespace

std::span<const CalItem> CalPrint::EntriesOf(DayNum day) const {
  // A binary search, so the entries must be sorted by date. The result points into them, and is
  // empty for a day without any.
  return std::ranges::equal_range(entries, day, {}, &CalItem::date);
}

std::string CalPrint::NameOf(const CalItem& entry) const {
  return GetPlacedObjName(view, entry.item);
}

std::string CalPrint::TimedNameOf(const CalItem& entry) const {
  const std::string end = entry.end == kNoTime ? "" : "-" + FormatTime(entry.end);
  return JoinWords(FormatTime(entry.start) + end, NameOf(entry));
}

ui::Font CalFont(int points, bool bold) {
  // Sizes are in tenths of a point, so 12 points become 120.
  return {.face = kStrBookFace.str(), .size = 10 * points, .bold = bold};
}

std::string FmtWeekdayDate(DayNum day) {
  return Format(kStrDayCaption, WeekdayName(Weekday(day)), FormatDate(day));
}

std::string JoinWords(std::string_view first, std::string_view second) {
  return Format(first.empty() || second.empty() ? "%s%s" : "%s %s", first, second);
}

void DrawMiniMonths(ui::Canvas& canvas, ui::Point topLeft, int width, DayNum day,
                    int firstWeekday) {
  const int cellWidth = MiniCellWidth(canvas);
  const int monthWidth = kDaysPerWeek * cellWidth;
  const int months = std::clamp(width / monthWidth, 1, kMostMiniMonths);
  // Spreads what is left evenly between and around the months: a width of 1000 with 3 months of
  // 280 gives gaps of 40. When not even one month fits, the gap is negative and the month
  // overhangs both sides.
  const int gap = (width - months * monthWidth) / (months + 1);

  // Three months put the day's own in the middle; two put it last.
  DateRec first = AddMonths(DayNumToDate(day), -(months / 2));
  if (first.year < kFirstYear) first = DayNumToDate(day);
  // Three months around the last December would start in November and run past the last year, so
  // they start in October.
  if (AddMonths(first, months - 1).year > kLastYear) first = AddMonths(first, -1);
  for (int i = 0; i < months; ++i) {
    DrawMiniMonth(canvas, {topLeft.x + gap + i * (monthWidth + gap), topLeft.y}, cellWidth,
                  DateToDayNum(AddMonths(first, i)), firstWeekday);
  }
}

}  // namespace vantrell
