// Strings of the view windows and their dialogs.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the wording of view windows and their dialogs: names of view types, reports of saving
// and deleting, notes for shortened lists, units of length and a few ini names. Full words and
// short marks for the same unit stand side by side, and some begin with a space because they are
// joined to a number.
inline constexpr String kStrBookType{0, "Book"};
inline constexpr String kStrReportType{0, "Report"};
inline constexpr String kStrCalendarType{0, "Calendar"};
inline constexpr String kStrGanttType{0, "Gantt"};
inline constexpr String kStrDefaultViewName{883, "Default"};
inline constexpr String kStrView{992, "View"};
inline constexpr String kStrViewSaved{6158, "View '%s' saved."};
inline constexpr String kStrViewDeleted{6159, "View '%s' deleted."};
// Takes two texts, the first of them right after "New".
inline constexpr String kStrNewViewName{0, "New %s (%s)"};
// The part comes before the whole: 12 and 40 give "12 of 40 items."
inline constexpr String kStrItemCount{0, "%d of %d items."};
inline constexpr String kStrOpensView{0, "Opens the %s view."};

inline constexpr String kStrMoreItems{0, "(more)"};
inline constexpr String kStrMultipleItems{0, "(multiple)"};
// Takes a single character, not a string: 'B' gives "-B-".
inline constexpr String kStrBookPageHead{0, "-%c-"};
inline constexpr String kStrBookFace{1008, "Helv"};

inline constexpr String kStrCategoryIs{464, "Category: "};
inline constexpr String kStrFieldNameIs{465, "Field Name: "};
inline constexpr String kStrCentimetreMark{505, "cm"};
inline constexpr String kStrInchMark{506, "\""};
inline constexpr String kStrInchShort{0, "in"};
// With its leading space it follows a number directly, as in "8 inches", whereas "in" above has
// none.
inline constexpr String kStrInches{507, " inches"};
inline constexpr String kStrCentimetres{508, " centimeters"};
// The ampersand stands before the t, so T is the access key and not A.
inline constexpr String kStrAtTime{592, "A&t"};

inline constexpr String kStrSectionViewOpts{295, "ViewOpts"};
inline constexpr String kStrKeyViewCond{6292, "ViewCond"};
inline constexpr String kStrKeyViewAction{6293, "ViewAction"};

}  // namespace vantrell
