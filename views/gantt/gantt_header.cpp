/*
 * Works out the ticks and the two rows of labels above a Gantt chart and draws them. The scale
 * selects one of three listing methods, which walk the days of the axis and collect positions in
 * pixels; drawing is a separate pass over that list. The upper row names the larger period and the
 * lower row the smaller one, except on the year scale, which fills the lower row alone. Room for
 * text is estimated from the character width while listing and measured exactly when drawing.
 */
#include "views/gantt/gantt_header.h"

#include <utility>

#include "engine/values/date.h"
#include "platform/os/format.h"
#include "resources/strings/calendar.h"

namespace vantrell {
namespace {

constexpr int kJanuary = 1;
constexpr int kYearsPerCentury = 100;
constexpr int kMarkedYears = 5;
constexpr int kShortMonthName = 3;

// The room that a label needs, in characters.
constexpr int kMonthRoom = 4;
constexpr int kYearRoom = 5;
// Three letters, a space and four digits, and one more to keep clear of the next label.
constexpr int kMonthAndYearRoom = 9;

// At a month's start, in characters from its tick: its name, and after that its year.
constexpr int kYearColumn = 5;

std::string ShortMonth(const DateRec& date) {
  return std::string(MonthName(date.month).substr(0, kShortMonthName));
}

std::string MonthAndYear(const DateRec& date) {
  return ShortMonth(date) + ' ' + std::to_string(date.year);
}

class MarkLister {
 public:
  explicit MarkLister(const GanttScaleBlk& block) : block_(block), axis_(block.axis) {}

  GanttMarks List() {
    if (axis_.Empty()) return {};
    switch (block_.scale) {
      case GanttScale::kDay:
      case GanttScale::kWeek: ListDays(); break;
      case GanttScale::kMonth: ListMonths(GanttSnap::kMonth); break;
      case GanttScale::kQuarter: ListMonths(GanttSnap::kQuarter); break;
      default: ListYears();
    }
    // Moves the result out, so a lister can be used for one call.
    return std::move(marks_);
  }

 private:
  int Chars(int count) const { return count * block_.charWidth; }
  void Tick(int x, int quarterLines) {
    marks_.ticks.push_back({x, block_.lineHeight * quarterLines / 4});
  }

  // The days on the axis with which a period begins.
  std::vector<DayNum> Starts(GanttSnap period) const {
    std::vector<DayNum> starts;
    // Jumps from period to period. From 20 March by months it tests 20 March, which is left out,
    // and then 1 April, 1 May and so on. Just the first day tested can fall inside a period.
    for (int day = axis_.first; day <= axis_.last;
         day = SnapGanttDay(day, period, GanttEdge::kLast) + 1) {
      if (SnapGanttDay(day, period, GanttEdge::kFirst) == day) starts.push_back(day);
    }
    return starts;
  }

  // Whether the period that is cut off at the left has room for a label of so many characters.
  bool HasLeadRoom(const std::vector<DayNum>& starts, int characters) const {
    // With no start on the axis, one period fills it and the label is wanted whatever the width. A
    // start right at the left edge leaves a gap of 0, so that period is not labelled twice.
    return starts.empty() || axis_.X(starts.front()) - axis_.left > Chars(characters);
  }

  void ListDays() {
    const bool everyDay = block_.scale == GanttScale::kDay;
    for (int day = axis_.first; day <= axis_.last; ++day) {
      const int x = axis_.X(day);
      const int ofMonth = DayNumToDate(day).day;
      const bool sunday = Weekday(day) == 0;
      // The first of a month has the longest tick on both scales. On the week scale Sundays alone
      // get a short tick and a number, so a first that is no Sunday has a tick without a number.
      if (ofMonth == 1) {
        Tick(x, everyDay ? 8 : 10);
      } else if (everyDay || sunday) {
        Tick(x, everyDay && sunday ? 5 : 2);
      }
      if (everyDay || sunday)
        marks_.lower.push_back({x + (everyDay ? 1 : 0), std::to_string(ofMonth)});
    }

    const std::vector<DayNum> months = Starts(GanttSnap::kMonth);
    bool yearShown = HasLeadRoom(months, kMonthAndYearRoom);
    if (yearShown) AddUpper(axis_.first, MonthAndYear(DayNumToDate(axis_.first)));
    for (const DayNum day : months) {
      const DateRec date = DayNumToDate(day);
      AddUpper(day, ShortMonth(date));
      // The year goes with the first month if the lead label did not show it, and with each
      // January. The exchange must stay on the left of ||: if a January came first and the flag
      // were not set, February would repeat the year.
      if (!std::exchange(yearShown, true) || date.month == kJanuary) {
        marks_.upper.push_back({axis_.X(day) + Chars(kYearColumn), std::to_string(date.year)});
      }
    }
  }

  void ListMonths(GanttSnap period) {
    const std::vector<DayNum> starts = Starts(period);
    // Quarters get no label for a cut-off period at the left.
    if (period == GanttSnap::kMonth && HasLeadRoom(starts, kMonthRoom)) {
      marks_.lower.push_back({axis_.left + Chars(1), ShortMonth(DayNumToDate(axis_.first))});
    }
    for (const DayNum day : starts) {
      const DateRec date = DayNumToDate(day);
      // April, month 4, gives (4 - 1) / 3 + 1 = 2.
      const int quarter = (date.month - 1) / kMonthsPerQuarter + 1;
      Tick(axis_.X(day), date.month == kJanuary ? 6 : 2);
      if (period == GanttSnap::kMonth) {
        marks_.lower.push_back({axis_.X(day) + Chars(1), ShortMonth(date)});
      } else {
        marks_.lower.push_back({axis_.X(day) + Chars(1) / 2, Format(kStrQuarterMark, quarter)});
      }
    }

    std::vector<DayNum> years = Starts(GanttSnap::kYear);
    // Treats the left edge as the start of a year, so that a cut-off year is labelled like the
    // others.
    if (HasLeadRoom(years, kYearRoom)) years.insert(years.begin(), axis_.first);
    for (const DayNum day : years) AddUpper(day, std::to_string(DayNumToDate(day).year));
  }

  void ListYears() {
    const int firstYear = DayNumToDate(axis_.first).year;
    // At least 1, because the span is a divisor below and is 0 when the axis stays within one
    // year.
    const int years = std::max(DayNumToDate(axis_.last).year - firstYear, 1);
    // The step between labelled years is 5, 10 or 20, the first at which a label has room. For 100
    // years on 600 pixels with characters of 8, step 5 has 30 pixels, not more than the 40 needed;
    // step 10 has 60 and is taken.
    int step = kMarkedYears;
    while (step < 4 * kMarkedYears && axis_.width * step / years <= Chars(kYearRoom)) step *= 2;

    for (const DayNum day : Starts(GanttSnap::kYear)) {
      const int year = DayNumToDate(day).year;
      Tick(axis_.X(day), year % kMarkedYears == 0 ? 3 : 2);
      if (year % step != 0) continue;
      // Two characters to the left centers a four-digit year on its tick, but not beyond the left
      // edge.
      const int x = std::max(axis_.left + 1, axis_.X(day) - Chars(2));
      marks_.lower.push_back({x, std::to_string(year)});
    }
    // If the left end would stay bare, the first year is added in two digits, 2005 as 05. It is
    // appended last, so the lower row is not necessarily in order from left to right.
    if (marks_.lower.empty() || marks_.lower.front().x - axis_.left > Chars(3)) {
      marks_.lower.push_back({axis_.left + 1, Format("%02d", firstYear % kYearsPerCentury)});
    }
  }

  void AddUpper(DayNum day, std::string text) {
    marks_.upper.push_back({axis_.X(day) + Chars(1), std::move(text)});
  }

  const GanttScaleBlk& block_;
  const GanttAxis& axis_;
  GanttMarks marks_;
};

}  // namespace

GanttMarks ListGanttMarks(const GanttScaleBlk& block) {
  return MarkLister(block).List();
}

void DrawGanttScale(ui::Canvas& canvas, const GanttScaleBlk& block, const ui::Pen& tickPen) {
  const GanttMarks marks = ListGanttMarks(block);
  for (const auto& [x, length] : marks.ticks) {
    canvas.Line({x, block.TickEnd() - length}, {x, block.TickEnd()}, tickPen);
  }
  const auto drawRow = [&](const std::vector<GanttMarks::Label>& labels, int top) {
    for (const auto& [x, text] : labels) {
      // A label that would cross the right edge is left out whole rather than cut off.
      if (x + canvas.TextWidth(text) > block.axis.left + block.axis.width) continue;
      canvas.Text(ui::Point{x, top}, text);
    }
  };
  drawRow(marks.upper, block.labelTop - block.lineHeight);
  drawRow(marks.lower, block.labelTop);
}

}  // namespace vantrell
