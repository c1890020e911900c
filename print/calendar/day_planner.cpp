// The Day Planner: for each day a page with an hour grid, notes and to-dos, and further pages for
// whatever that one cannot hold.
#include <deque>

#include "engine/schema/class_table.h"
#include "engine/values/intl.h"
#include "engine/values/time_of_day.h"
#include "platform/os/format.h"
#include "print/calendar/cal_styles.h"
#include "print/calendar/planner_layout.h"
#include "print/calendar/todo_list.h"
#include "print/job/rules.h"
#include "resources/strings/printing.h"
#include "resources/strings/views.h"

namespace vantrell {
namespace {

// The lines of text that fit between two rules, from the top.
std::vector<ui::Rect> LinesOf(const ui::Rect& box, const PlannerFont& font) {
  // The first line starts `leading` below the upper rule, and a line that would cross the bottom
  // is left out. With a box 100 high, a leading of 4 and a height of 32, lines start at 4, 36 and
  // 68, and the last ends exactly at 100.
  std::vector<ui::Rect> lines;
  for (int y = box.top + font.leading; y + font.height <= box.bottom; y += font.height) {
    lines.push_back(
        {box.left + font.charWidth / 2, y, box.right - font.charWidth / 2, y + font.height});
  }
  return lines;
}

// One day, over as many pages as it takes. What finds no room waits in the two queues, and pages
// go on until both are empty or the job ends. The layout and the to-do list are held by reference,
// so they must outlive it.
class PlannerDay {
 public:
  PlannerDay(PrtJob& job, const CalPrint& print, const PlannerLayout& page,
             const std::optional<ToDoList>& toDos, DayNum day)
      : job_(job),
        canvas_(job.canvas()),
        print_(print),
        page_(page),
        area_(page.area),
        toDos_(toDos),
        day_(day) {
    if (!toDos) return;
    // The binary search needs the to-dos sorted by due date before anything else, as LoadToDoList
    // sorts them.
    const auto due = std::ranges::equal_range(toDos->items, day, {}, &ToDo::due);
    waitingToDos_.assign(due.begin(), due.end());
  }

  void Print(int& pagesSent) {
    int number = 0;
    // The test comes at the end, so a day with no entries still gets its page.
    do {
      job_.ShowPrtPage(++pagesSent);
      DrawPlannerPage(++number);
      // Asked after the page is drawn, when it is known what is left over: a day that fits on one
      // page carries no page number.
      if (number > 1 || IsWaiting()) {
        PrintEndingAt(canvas_, {area_.right, TitlesTop()}, Format(kStrPlannerPage, number));
      }
    } while (job_.EndPage() && IsWaiting());
  }

 private:
  bool IsWaiting() const { return !waitingEntries_.empty() || !waitingToDos_.empty(); }
  int TitlesTop() const { return (page_.bandBottom + page_.gridTop - page_.body.height) / 2; }

  void DrawPlannerPage(int number) {
    // Only the first page has notes below the grid; on later ones the columns run to the bottom.
    const int columnsBottom = number == 1 ? page_.gridBottom : area_.bottom;
    DrawBand();
    DrawFrame(columnsBottom);
    if (number == 1) {
      DrawHourGrid();
      // The hour rows must come first, because the notes take up what overflows from them.
      PlaceInHourRows();
      PlaceInNotes();
    } else {
      PlaceEntries(LinesOf({area_.left, page_.gridTop, page_.apptRight, area_.bottom}, page_.body));
    }
    PlaceToDos(columnsBottom);
  }

  void RuleAcross(int y, int right) { DrawPrtRule(canvas_, {area_.left, y}, {right, y}); }

  void DrawBand() {
    RuleAcross(area_.top, area_.right);
    RuleAcross(page_.bandBottom, area_.right);
    // The height that the two lines of text leave free is shared equally above, between and below
    // them.
    const int gap = (page_.bandBottom - area_.top - page_.weekday.height - page_.date.height) / 3;
    const int width = page_.dateRight - area_.left;
    const DateRec date = DayNumToDate(day_);
    canvas_.SetFont(page_.weekday.font);
    PrintCentered(canvas_, {area_.left, area_.top + gap}, WeekdayName(Weekday(day_)), width);
    canvas_.SetFont(page_.date.font);
    PrintCentered(canvas_, {area_.left, area_.top + page_.weekday.height + 2 * gap},
                  Format(kStrPlannerDate, MonthName(date.month), date.day, date.year), width);
    canvas_.SetFont(page_.small.font);
    DrawMiniMonths(canvas_, {page_.dateRight, area_.top + 3 * page_.small.leading},
                   area_.right - page_.dateRight, day_, print_.firstWeekday);
  }

  void DrawFrame(int columnsBottom) {
    DrawPrtFrame(canvas_, {area_.left, page_.gridTop, area_.right, area_.bottom});
    for (const int x : {page_.apptRight, page_.priorityRight, page_.doneRight}) {
      DrawPrtRule(canvas_, {x, page_.gridTop}, {x, columnsBottom});
    }
    // The body font set here stays on for the entries and to-dos; on later pages nothing sets it
    // again.
    canvas_.SetFont(page_.body.font);
    const int left = page_.hourRight + page_.body.charWidth / 2;
    PrintCut(canvas_, {left, TitlesTop()}, GetClassEntry(print_.view.category()).name,
             page_.apptRight - left);
    if (toDos_) PrintToDo(toDos_->titles, TitlesTop());
  }

  void DrawHourGrid() {
    RuleAcross(page_.gridBottom, area_.right);
    DrawPrtRule(canvas_, {page_.hourRight, page_.gridTop}, {page_.hourRight, page_.gridBottom});
    for (int row = 1; row < page_.rows; ++row) RuleAcross(page_.RowTop(row), page_.apptRight);

    const int width = page_.hourRight - area_.left;
    // The first and last rows take earlier and later entries, so they show no hour. With a start
    // of 480 minutes, row 6 is 8 + 5 = 13, printed as 1 with the afternoon text.
    for (int row = 1; row < page_.rows - 1; ++row) {
      const int hour = (print_.opts.planStart / kMinutesPerHour + row - 1) % kHoursPerDay;
      const int top = page_.RowTop(row) + page_.body.leading;
      canvas_.SetFont(page_.body.font);
      PrintCentered(canvas_, {area_.left, top},
                    std::to_string(hour > kHoursPerHalfDay ? hour - kHoursPerHalfDay : hour),
                    width);
      canvas_.SetFont(page_.small.font);
      PrintCentered(canvas_, {area_.left, top + page_.body.height},
                    hour < kHoursPerHalfDay ? Intl.amText : Intl.pmText, width);
    }
    canvas_.SetFont(page_.body.font);
  }

  // With a start of 480, an entry at 450 falls in row 0 and one at 570 in row 1 + 90 / 60 = 2. The
  // minimum gathers whatever starts after the last hour shown in the last row.
  int RowOf(MinOfDay start) const {
    const MinOfDay planStart = print_.opts.planStart;
    return start < planStart ? 0
                             : std::min(1 + (start - planStart) / kMinutesPerHour, page_.rows - 1);
  }

  void PrintIn(const ui::Rect& line, std::string_view text) {
    PrintCut(canvas_, line.TopLeft(), text, line.Width());
  }

  void PlaceInHourRows() {
    std::vector<size_t> used(page_.rows);
    for (const CalItem& entry : print_.EntriesOf(day_)) {
      const int row = RowOf(entry.start);
      const std::vector<ui::Rect> lines = LinesOf(
          {page_.hourRight, page_.RowTop(row), page_.apptRight, page_.RowTop(row + 1)}, page_.body);
      if (used[row] < lines.size()) {
        PrintIn(lines[used[row]++], print_.TimedNameOf(entry));
      } else {
        waitingEntries_.push_back(entry);
      }
    }
  }

  void PlaceInNotes() {
    constexpr int kHeadingLines = 2;
    const int middle = area_.Center().x;
    std::vector<ui::Rect> lines =
        LinesOf({area_.left, page_.gridBottom, middle, area_.bottom}, page_.body);
    PrintIn(lines.front(), kStrPlannerNotes);
    // The heading has the first line and the second stays blank. The erase needs both to exist:
    // PlaceRows leaves at least one row's height below the grid, and a row holds at least two
    // lines.
    lines.erase(lines.begin(), lines.begin() + kHeadingLines);
    std::ranges::copy(LinesOf({middle, page_.gridBottom, area_.right, area_.bottom}, page_.body),
                      std::back_inserter(lines));
    PlaceEntries(lines);
  }

  void PlaceEntries(const std::vector<ui::Rect>& lines) {
    Place(waitingEntries_, lines, [&](const CalItem& entry, const ui::Rect& line) {
      PrintIn(line, print_.TimedNameOf(entry));
    });
  }

  void PlaceToDos(int bottom) {
    // The taller line makes room for a rule under each to-do, with one leading above it and one
    // below. Only the spacing changes; the text is still printed in the body font.
    PlannerFont spaced = page_.body;
    spaced.height += 2 * spaced.leading;
    const auto lines = LinesOf({page_.doneRight, page_.gridTop, area_.right, bottom}, spaced);
    Place(waitingToDos_, lines, [&](const ToDo& toDo, const ui::Rect& line) {
      PrintToDo(toDo, line.top);
      const int ruleY = line.bottom - spaced.leading;
      DrawPrtRule(canvas_, {page_.apptRight, ruleY}, {page_.doneRight, ruleY});
    });
  }

  // Fills the lines from those that wait; the last line says "(more)" when it is not enough.
  void Place(auto& waiting, const std::vector<ui::Rect>& lines, auto print) {
    for (const ui::Rect& line : lines) {
      if (waiting.empty()) return;
      // A single one left can use the last line itself. So three lines hold three to-dos, but of
      // four they show two and the mark, and the other two wait for the next page.
      if (&line == &lines.back() && waiting.size() > 1) return PrintIn(line, kStrMoreItems);
      print(waiting.front(), line);
      waiting.pop_front();
    }
  }

  void PrintToDo(const ToDo& toDo, int y) {
    const int markWidth = page_.priorityRight - page_.apptRight;
    const int padding = page_.body.charWidth / 2;
    PrintCentered(canvas_, {page_.apptRight, y}, toDo.priority, markWidth);
    PrintCentered(canvas_, {page_.priorityRight, y}, toDo.completed, markWidth);
    PrintIn({page_.doneRight + padding, y, area_.right - padding, y}, toDo.name);
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const CalPrint& print_;
  const PlannerLayout& page_;
  const ui::Rect area_;
  const std::optional<ToDoList>& toDos_;
  const DayNum day_;
  std::deque<CalItem> waitingEntries_;
  std::deque<ToDo> waitingToDos_;
};

}  // namespace

bool PrintDayPlanner(const CalPrint& print) {
  const PrintOpts& opts = print.opts;
  // The layout is found before the job starts, so an area that is too small ends here with no job
  // run.
  const std::optional<PlannerLayout> page =
      SetupDayPlanner(print.printer.canvas(), GetPrtArea(print.printer), opts.planHours);
  if (!page) return false;
  const std::optional<ToDoList> toDos = LoadToDoList(opts.fromDay, opts.toDay);
  return RunViewJob(print, [&](PrtJob& job) {
    // Counts the pages of the whole job for the display, while each day numbers its own pages from
    // 1.
    int pagesSent = 0;
    for (int day = opts.fromDay; day <= opts.toDay && !job.stopped(); ++day) {
      PlannerDay(job, print, *page, toDos, day).Print(pagesSent);
    }
  });
}

}  // namespace vantrell
