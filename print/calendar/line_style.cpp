// The Line style: the appointments as a plain list, day by day, under small months.
#include "engine/values/time_of_day.h"
#include "print/calendar/cal_styles.h"
#include "print/job/rules.h"

namespace vantrell {
namespace {

constexpr int kLinePoints = 10;

class LineCopy {
 public:
  LineCopy(PrtJob& job, const CalPrint& print)
      : job_(job), canvas_(job.canvas()), area_(job.area()), print_(print) {
    canvas_.SetFont(CalFont(kLinePoints));
    lineHeight_ = canvas_.Metrics().lineHeight;
  }

  void Print() {
    BeginPage(print_.opts.fromDay);
    for (int day = print_.opts.fromDay; day <= print_.opts.toDay && !job_.stopped(); ++day) {
      PrintDay(day);
    }
    job_.EndPage();
  }

 private:
  void BeginPage(DayNum day) {
    if (page_ > 0) job_.EndPage();
    job_.ShowPrtPage(++page_);
    y_ = area_.top;
    if (job_.includeTitle()) {
      job_.PrintPageHeader(print_.opts.title, page_);
      y_ += 2 * lineHeight_;
    }
    DrawMiniMonths(canvas_, {area_.left, y_}, area_.Width(), day, print_.firstWeekday);
    bodyTop_ = y_ += (kMiniMonthLines + 1) * lineHeight_;
  }

  // The y of the next line. A page ends once fewer than two lines are left above its bottom;
  // the next one begins when there is another line to print.
  int TakeLine(DayNum day) {
    if (y_ > bodyTop_ && area_.bottom - y_ < 2 * lineHeight_) BeginPage(day);
    const int y = y_;
    y_ += lineHeight_;
    return y;
  }

  // A blank line and the day's caption, then a line for each entry.
  void PrintDay(DayNum day) {
    const std::span<const CalItem> entries = print_.EntriesOf(day);
    if (entries.empty()) return;
    TakeLine(day);
    PrintCut(canvas_, {area_.left, TakeLine(day)}, FmtWeekdayDate(day), area_.Width());
    for (const CalItem& entry : entries) {
      const std::string line =
          FormatTime(entry.start) + ' ' + FormatTime(entry.end) + ' ' + print_.NameOf(entry);
      PrintCut(canvas_, {area_.left, TakeLine(day)}, line, area_.Width());
    }
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ui::Rect area_;
  const CalPrint& print_;
  int lineHeight_ = 0;
  int page_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;
};

}  // namespace

bool PrintCalList(const CalPrint& print) {
  return RunViewJob(print, [&](PrtJob& job) { LineCopy(job, print).Print(); });
}

}  // namespace vantrell
