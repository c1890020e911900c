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

  // The last line of a page stays free.
  void MakeRoom(int lines, DayNum day) {
    if (y_ > bodyTop_ && y_ + (lines + 1) * lineHeight_ > area_.bottom) BeginPage(day);
  }

  void PrintDay(DayNum day) {
    const std::span<const CalItem> entries = print_.EntriesOf(day);
    if (entries.empty()) return;
    MakeRoom(3, day);  // A caption is not parted from its first entry.
    PrintCut(canvas_, {area_.left, y_ + lineHeight_}, FmtWeekdayDate(day), area_.Width());
    y_ += 2 * lineHeight_;
    for (const CalItem& entry : entries) {
      if (&entry != entries.data()) MakeRoom(1, day);
      PrintEntry(entry);
    }
  }

  void PrintEntry(const CalItem& entry) {
    const std::string line =
        FormatTime(entry.start) + ' ' + FormatTime(entry.end) + ' ' + print_.NameOf(entry);
    PrintCut(canvas_, {area_.left, y_}, line, area_.Width());
    y_ += lineHeight_;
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
