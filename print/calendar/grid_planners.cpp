// The Week Planner and the Month Planner: a page of boxes, one for each day.
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "print/calendar/cal_styles.h"
#include "print/job/rules.h"
#include "resources/strings/printing.h"
#include "resources/strings/views.h"
#include "views/calendar/cal_dates.h"
#include "views/report/report_text.h"

namespace vantrell {
namespace {

constexpr int kTitlePoints = 18;
constexpr int kWeekPoints = 10;
constexpr int kMonthPoints = 8;

constexpr int kWeekRows = 3;
constexpr int kContinuationChars = 16;  // The indentation of a week entry's second line.
constexpr int kLeastMonthChars = 7;     // A narrower box shows no entries,
constexpr int kOneLineMonthChars = 18;  // and from this width on an entry has only one line.
constexpr size_t kWeekdayLetters = 3;

// The lines of a day's box that take its entries. The last one is kept for "(more)".
class DayLines {
 public:
  DayLines(ui::Canvas& canvas, const ui::Rect& box, int count, std::string_view more)
      : canvas_(canvas), box_(box), free_(count), more_(more) {}

  // Whether so many lines are left; if not, prints the mark.
  bool Reserve(int count) {
    // The comparison is strict because the last free line belongs to the mark: with 4 lines, three
    // entries of one line fit and the fourth call prints the mark. A box too low for any line
    // prints nothing. After a false the caller must stop, or the mark could be printed again.
    if (count < free_) return true;
    if (free_ > 0) Print(more_);
    return false;
  }

  void Print(std::string_view text, int indent = 0) {
    PrintCut(canvas_, {box_.left + indent, box_.top}, text, box_.Width() - indent);
    box_.top += canvas_.Metrics().lineHeight;
    --free_;
  }

 private:
  ui::Canvas& canvas_;
  ui::Rect box_;
  int free_;
  std::string_view more_;
};

// Draws the pages of both grid planners. The constructor measures the title font, then the body
// font, and leaves the latter set; later distances are counted in these measures. PrintWeeks and
// PrintMonths work out the first day of each page and leave the page loop to PrintPages.
class PlannerPages {
 public:
  PlannerPages(PrtJob& job, const CalPrint& print, int points)
      : job_(job), canvas_(job.canvas()), area_(job.area()), print_(print), points_(points) {
    canvas_.SetFont(CalFont(kTitlePoints, true));
    titleHeight_ = canvas_.Metrics().lineHeight;
    canvas_.SetFont(CalFont(points));
    charWidth_ = canvas_.Metrics().averageWidth;
    lineHeight_ = canvas_.Metrics().lineHeight;
    gridTop_ = area_.top + (job.includeTitle() ? 2 * lineHeight_ : 0);
  }

  void PrintWeeks() {
    const PrintOpts& opts = print_.opts;
    // Only whole weeks get a page: 14 days make two, and 10 days would make one.
    const int pages = (opts.toDay - opts.fromDay + 1) / kDaysPerWeek;
    PrintPages(pages, [&](int index) { PrintWeek(opts.fromDay + index * kDaysPerWeek); });
  }

  void PrintMonths() {
    DateRec from = DayNumToDate(print_.opts.fromDay);
    const DateRec to = DayNumToDate(print_.opts.toDay);
    from.day = 1;
    // November 1997 to February 1998 gives 12 + 2 - 11 + 1 = 4 pages.
    const int pages = (to.year - from.year) * kMonthsPerYear + to.month - from.month + 1;
    PrintPages(pages, [&](int index) {
      // Counting from the first of the month makes later pages start there, while the maximum lets
      // the first page start at the first day asked for.
      PrintMonth(std::max(DateToDayNum(AddMonths(from, index)), print_.opts.fromDay));
    });
  }

 private:
  void PrintPages(int pages, const std::function<void(int index)>& printPage) {
    for (int page = 1; page <= pages; ++page) {
      job_.ShowPrtPage(page, pages);
      if (job_.includeTitle()) job_.PrintPageHeader(print_.opts.title, page);
      printPage(page - 1);
      if (!job_.EndPage()) return;
    }
  }

  // The title band and the rules around and between the boxes, which fill `boxes`.
  void PrintFrame(std::string_view title, const ui::Rect& boxes, int columns, int rows) {
    // Centred over the grid, or from the left margin when it is wider than that.
    canvas_.SetFont(CalFont(kTitlePoints, true));
    const int x = boxes.left + std::max((boxes.Width() - canvas_.TextWidth(title)) / 2, 0);
    canvas_.Text(ui::Point{x, gridTop_ + titleHeight_ / 4}, title);
    // The body font has to come back here, because the entries are printed in the canvas's font
    // and DayLines takes its line height from it.
    canvas_.SetFont(CalFont(points_));

    DrawPrtFrame(canvas_, {boxes.left, gridTop_, boxes.right, boxes.bottom});
    // The callers pass a width and height that are exact multiples of the box size, so these rules
    // fall on the box edges without rounding.
    for (int col = 1; col < columns; ++col) {
      const int x = boxes.left + col * boxes.Width() / columns;
      DrawPrtRule(canvas_, {x, boxes.top}, {x, boxes.bottom});
    }
    // Starts at 0, unlike the columns: the rule at the top of the boxes divides them from the
    // title band.
    for (int row = 0; row < rows; ++row) {
      const int y = boxes.top + row * boxes.Height() / rows;
      DrawPrtRule(canvas_, {boxes.left, y}, {boxes.right, y});
    }
  }

  void PrintWeek(DayNum first) {
    const int top = gridTop_ + 3 * titleHeight_ / 2;
    const int lines = (area_.bottom - top - lineHeight_ / 2) / lineHeight_;
    // Dividing before multiplying gives each box a whole number of lines: 50 lines make three rows
    // of 16, and the other two stay empty below the grid.
    const ui::Size size{area_.Width() / 2 - 2 * charWidth_, lines / kWeekRows * lineHeight_};
    const DayNum last = first + kDaysPerWeek - 1;
    PrintFrame(Format(kStrWeekTitle, FmtWeekdayDate(first), FmtWeekdayDate(last)),
               ui::Rect::At(area_.left, top, 2 * size.width, kWeekRows * size.height), 2,
               kWeekRows);

    for (int day = first; day <= last; ++day) {
      // Monday's box comes first, and Saturday shares the last one with Sunday.
      constexpr int kSaturday = 5;
      // Weekday counts from Sunday as 0, so Monday becomes (1 + 6) % 7 = 0 and Sunday becomes 6.
      const int fromMonday = (Weekday(day) + kDaysPerWeek - 1) % kDaysPerWeek;
      const int place = std::min(fromMonday, kSaturday);
      // The places run down the left column and then the right: Thursday is place 3, so its column
      // is 3 / 3 = 1 and its row 3 % 3 = 0.
      ui::Rect box = ui::Rect::At({area_.left, top}, size)
                         .Moved(place / kWeekRows * size.width, place % kWeekRows * size.height);
      if (fromMonday == kSaturday) box.bottom = box.Center().y;
      if (fromMonday > kSaturday) {
        box.top = box.Center().y;
        DrawPrtRule(canvas_, box.TopLeft(), {box.right, box.top});
      }
      PrintWeekDay(box, day);
    }
  }

  void PrintWeekDay(const ui::Rect& box, DayNum day) {
    const ui::Rect text = box.Inset(charWidth_, 0);
    PrintCut(canvas_, {text.left, box.top + lineHeight_ / 2}, FmtWeekdayDate(day), text.Width());

    // Entries begin two lines below the top, under the date, and a third line stays free at the
    // bottom. A box of 16 lines so has 13 for entries, and a half box of 8 has 5.
    DayLines lines(canvas_, text.Moved(0, 2 * lineHeight_), box.Height() / lineHeight_ - 3,
                   kStrMoreInWeek);
    for (const CalItem& entry : print_.EntriesOf(day)) {
      if (!lines.Reserve(1)) return;
      // A character count would run past the box in a face of varying widths: the first line
      // ends where the box does.
      const std::string whole = print_.TimedNameOf(entry);
      const size_t first = CutToWidth(canvas_, whole, text.Width()).text.size();
      lines.Print(whole.substr(0, first));
      if (first == whole.size()) continue;
      // The rest of the entry needs a second line; if only the kept one is free, the mark is
      // printed there instead. Text that runs past the second line is cut.
      if (!lines.Reserve(1)) return;
      lines.Print(whole.substr(first), kContinuationChars * charWidth_);
    }
  }

  void PrintMonth(DayNum first) {
    const MonthGrid month = CalcMonthGrid(first, print_.firstWeekday);
    // One line lower than in the week grid, to hold the weekday names above the boxes.
    const int top = gridTop_ + 3 * titleHeight_ / 2 + lineHeight_;
    const int lines = (area_.bottom - top) / lineHeight_;
    const ui::Size size{area_.Width() / kDaysPerWeek, lines / month.Weeks() * lineHeight_};
    PrintFrame(
        FormatMonthYear(first),
        ui::Rect::At(area_.left, top, kDaysPerWeek * size.width, month.Weeks() * size.height),
        kDaysPerWeek, month.Weeks());

    for (int col = 0; col < kDaysPerWeek; ++col) {
      const std::string_view name = WeekdayName((print_.firstWeekday + col) % kDaysPerWeek);
      canvas_.Text(ui::Point{area_.left + col * size.width + size.width / 2 - 2 * charWidth_,
                             top - lineHeight_},
                   name.substr(0, kWeekdayLetters));
    }
    // In a month that starts late, the boxes of earlier days stay empty and the others keep their
    // places: cell 9 is row 1, column 2.
    for (int day = first; day < month.first + month.days; ++day) {
      const int cell = month.CellOf(day);
      PrintMonthDay(ui::Rect::At({area_.left, top}, size)
                        .Moved(cell % kDaysPerWeek * size.width, cell / kDaysPerWeek * size.height),
                    day);
    }
  }

  void PrintMonthDay(const ui::Rect& box, DayNum day) {
    const ui::Rect text = box.Inset(charWidth_ / 2, 0);
    canvas_.Text(ui::Point{text.left, box.top + lineHeight_ / 4},
                 Format("%2d", DayNumToDate(day).day));

    // One character is taken off for the margins, half of one on each side. Below the least width,
    // the box shows only the number of the day.
    const int chars = box.Width() / charWidth_ - 1;
    if (chars < kLeastMonthChars) return;
    DayLines lines(canvas_, text.Moved(0, 3 * lineHeight_ / 2), box.Height() / lineHeight_ - 2,
                   kStrMoreItems);
    for (const CalItem& entry : print_.EntriesOf(day)) {
      const std::string time = FormatTime(entry.start);
      const std::string name = print_.NameOf(entry);
      const std::string whole = JoinWords(time, name);
      // A narrow box gives the time a line of its own, but only when time and name do not fit on
      // one together. Both lines are then reserved at once, so that a time is not printed without
      // its name.
      const bool split =
          chars < kOneLineMonthChars && !time.empty() && canvas_.TextWidth(whole) > text.Width();
      if (!lines.Reserve(split ? 2 : 1)) return;
      if (split) lines.Print(time);
      lines.Print(split ? name : whole);
    }
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ui::Rect area_;
  const CalPrint& print_;
  const int points_;
  int titleHeight_ = 0;
  int charWidth_ = 0;
  int lineHeight_ = 0;
  int gridTop_ = 0;
};

}  // namespace

bool PrintWeekPlanner(const CalPrint& print) {
  return RunViewJob(print,
                    [&](PrtJob& job) { PlannerPages(job, print, kWeekPoints).PrintWeeks(); });
}

bool PrintMonthPlanner(const CalPrint& print) {
  return RunViewJob(print,
                    [&](PrtJob& job) { PlannerPages(job, print, kMonthPoints).PrintMonths(); });
}

}  // namespace vantrell
