// The four styles of a printed Calendar, and what they share.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/values/date.h"
#include "print/job/view_job.h"
#include "views/calendar/cal_items.h"

namespace vantrell {

struct CalPrint : ViewPrint {
  int firstWeekday = 0;
  std::vector<CalItem> entries;  // By day and start.

  std::span<const CalItem> EntriesOf(DayNum day) const;
  std::string NameOf(const CalItem& entry) const;
  // "9:00 AM-10:00 AM Name"; a missing time is left out.
  std::string TimedNameOf(const CalItem& entry) const;
};

bool PrintCalList(const CalPrint& print);
bool PrintDayPlanner(const CalPrint& print);
bool PrintWeekPlanner(const CalPrint& print);
bool PrintMonthPlanner(const CalPrint& print);

ui::Font CalFont(int points, bool bold = false);
std::string FmtWeekdayDate(DayNum day);                                  // "Monday - 3/02/98"
std::string JoinWords(std::string_view first, std::string_view second);  // Either may be empty.

inline constexpr int kMiniMonthLines = 8;

// Up to three months around the day, as many as the width holds, in the canvas's font.
void DrawMiniMonths(ui::Canvas& canvas, ui::Point topLeft, int width, DayNum day, int firstWeekday);

}  // namespace vantrell
