// Texts of printer and page setup, and of printed pages.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the texts of printer and page setup, the progress lines of a print job, and the
// headings and captions on printed pages. Some entries are ini keys or value formats rather than
// words for the user, and changing those breaks the link to settings already saved.
inline constexpr String kStrKeyMargins{293, "margins"};
// Seven whole numbers separated by commas, without spaces. Code that writes the entry and code
// that reads it must agree on their count and order.
inline constexpr String kStrMarginsEntry{298, "%d,%d,%d,%d,%d,%d,%d"};

inline constexpr String kStrDeviceOnPort{0, "%s on %s"};
inline constexpr String kStrPrtDocTitle{0, "%s - %s"};
inline constexpr String kStrSendingPage{544, "Sending page %d to"};
inline constexpr String kStrSendingPageOf{545, "Sending page %d of %d to"};
inline constexpr String kStrPrintedToFile{0, "Printed to %s"};
// No space stands before the dash, so one of the two texts has to bring it: "Contacts", " " and 4
// give "Contacts - Page 4".
inline constexpr String kStrPageHeader{546, "%s%s- Page %d"};

inline constexpr String kStrTopSide{800, "Top"};
inline constexpr String kStrLeftSide{801, "Left"};
inline constexpr String kStrBottomSide{802, "Bottom"};
inline constexpr String kStrRightSide{803, "Right"};

inline constexpr String kStrSectionLabelStyles{0, "Label Styles"};
inline constexpr String kStrKeyMaxStyles{0, "MaxStyles"};
inline constexpr String kStrKeyLabelStyle{0, "Style%d"};
// Not the same key as the one above: for style 3 this gives "Style 3" and the other "Style3", and
// an ini lookup treats them as different.
inline constexpr String kStrKeyLabelStyleSpaced{0, "Style %d"};
inline constexpr String kStrKeyLabelUnits{0, "Units"};

inline constexpr String kStrTotalHeading{475, "Total:"};
inline constexpr String kStrAverageHeading{509, "Average:"};

inline constexpr String kStrStartAtMidnight{0, "midnight"};
inline constexpr String kStrStartAtNoon{0, "noon"};
inline constexpr String kStrDayCaption{0, "%s - %s"};
inline constexpr String kStrWeekTitle{0, "%s to %s"};
// Takes a month's name, then day and year as numbers: "January 5, 1996".
inline constexpr String kStrPlannerDate{0, "%s %d, %d"};
inline constexpr String kStrPlannerNotes{6208, "Notes:"};
inline constexpr String kStrPlannerPage{0, "Page %d"};
// The five leading spaces indent the note.
inline constexpr String kStrMoreInWeek{0, "     (more)"};

}  // namespace vantrell
