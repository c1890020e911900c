// Strings of the Calendar, the Gantt chart and colour coding, and the Calendar's own buttons.
#pragma once

#include "resources/command.h"
#include "resources/text.h"

namespace vantrell {

// Defines the wording of day, month and year navigation, of the calendar's headings and of the
// colour legend as compile-time constants. A Command joins a number, a label and a longer
// description, while a String joins a number and one text. The two kinds number separately: 320 is
// Previous Day here and also the String "Save" in items.h, so a number means nothing without its
// kind. Many Strings carry 0, which cannot tell one from another, so code has to refer to them by
// constant.
inline constexpr Command kCmdPreviousDay{320, "Previous Day", "Goes to the previous day."};
inline constexpr Command kCmdNextDay{321, "Next Day", "Goes to the next day."};
inline constexpr Command kCmdPreviousMonth{322, "Previous Month", "Goes to the previous month."};
inline constexpr Command kCmdNextMonth{323, "Next Month", "Goes to the next month."};
inline constexpr Command kCmdPreviousYear{324, "Previous Year", "Goes to the previous year."};
inline constexpr Command kCmdNextYear{325, "Next Year", "Goes to the next year."};
inline constexpr Command kCmdPreviousItemDay{326, "Previous Day With Items",
                                             "Goes to the previous day that has items."};
inline constexpr Command kCmdNextItemDay{327, "Next Day With Items",
                                         "Goes to the next day that has items."};

inline constexpr String kStrCalDay{0, "Day"};
inline constexpr String kStrCalWeek{0, "Week"};
inline constexpr String kStrCalMonth{0, "Month"};
inline constexpr String kStrCalYear{0, "Year"};
// The %s takes ready text, so "Tuesday" gives "Today-Tuesday".
inline constexpr String kStrTodayIs{0, "Today-%s"};
// The trailing space belongs to the text, because the date is meant to follow directly.
inline constexpr String kStrWeekOf{0, "Week of "};
inline constexpr String kStrMonthOf{0, "Month of "};
// Ends in a carriage return and line feed, so rows joined one after another stay on separate
// lines.
inline constexpr String kStrCalRowText{0, "%s - %s\r\n"};
inline constexpr String kStrUnscheduled{772, "(unscheduled)"};

inline constexpr String kStrStartDateFld{752, "Start Date"};
inline constexpr String kStrEndDateFld{753, "End Date"};
// The number comes before the letter: 3 gives "3Q".
inline constexpr String kStrQuarterMark{0, "%dQ"};

inline constexpr String kStrLegend{180, "Legend"};
inline constexpr String kStrAddColorTemplate{441, "Add Color Template"};
inline constexpr String kStrUnusedSlot{775, "Unused"};
inline constexpr String kStrLegendChecked{880, "Checked"};
inline constexpr String kStrLegendNotChecked{881, "Not Checked"};
inline constexpr String kStrLegendNone{882, "None"};
inline constexpr String kStrColorTemplate{994, "Color Template"};

}  // namespace vantrell
