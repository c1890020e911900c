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
    for (const MinOfDay widest : {kMinutesPerDay / 2 - 1, kMinutesPerDay - 1}) {
      timeWidth_ = std::max(timeWidth_, canvas_.TextWidth("   " + FormatTime(widest)));
    }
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
    canvas_.SetFont(CalFont(kLinePoints, true));
    PrintCut(canvas_, {area_.left, y_ + lineHeight_}, FmtWeekdayDate(day), area_.Width());
    canvas_.SetFont(CalFont(kLinePoints));
    y_ += 2 * lineHeight_;
    for (const CalItem& entry : entries) {
      if (&entry != entries.data()) MakeRoom(1, day);
      PrintEntry(entry);
    }
  }

  void PrintEntry(const CalItem& entry) {
    const int nameLeft = area_.left + 2 * timeWidth_;
    canvas_.Text(ui::Point{area_.left, y_}, FormatTime(entry.start));
    canvas_.Text(ui::Point{area_.left + timeWidth_, y_}, FormatTime(entry.end));
    PrintCut(canvas_, {nameLeft, y_}, print_.NameOf(entry), area_.right - nameLeft);
    y_ += lineHeight_;
  }

  PrtJob& job_;
  ui::Canvas& canvas_;
  const ui::Rect area_;
  const CalPrint& print_;
  int lineHeight_ = 0;
  int timeWidth_ = 0;
  int page_ = 0;
  int bodyTop_ = 0;
  int y_ = 0;
};

}  // namespace

bool PrintCalList(const CalPrint& print) {
  return RunViewJob(print, [&](PrtJob& job) { LineCopy(job, print).Print(); });
}

}  // namespace vantrell
