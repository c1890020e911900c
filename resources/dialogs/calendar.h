// The dialogs of the Calendar and the Gantt chart.
#pragma once

#include "platform/ui/dialog_template.h"
#include "resources/dialogs/view_layout.h"

// The combo boxes of each of these dialogs are numbered from kField on.
namespace vantrell::res::date_layout {
// Starts at kFirstOwnControl rather than kFirstControl because kNames, placed in the same dialogs,
// has ids of its own that must not collide with these.
enum { kField = view_names::kFirstOwnControl, kSecondField, kThirdField, kCategory, kConflicts };

// Shared by the calendar and the conflict dialogs, so a change here shows in both. It must be
// defined above them, since their initializers read it.
inline const Node kDateAndTimes = Form{{"&Date:", Combo{kField}.Sorted().Chars(24)},
                                       {"St&art Time:", Combo{kSecondField}.Sorted()},
                                       {"&End Time:", Combo{kThirdField}.Sorted()}};

inline const DialogTemplate kCalendarDialog{
    1591, "Calendar Layout",
    Column{view_names::kNames, Group{"Fields", kDateAndTimes},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};

// Uses two boxes, and kSecondField holds the end date here, where it holds the start time in the
// other two dialogs. kThirdField does not exist in this one.
inline const DialogTemplate kGanttDialog{
    1606, "Gantt Chart Layout",
    Column{view_names::kNames,
           Group{"Fields", Form{{"&Start Date:", Combo{kField}.Sorted().Chars(24)},
                                {"&End Date:", Combo{kSecondField}.Sorted()}}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};

// Shows a category in bold in place of kNames; the label has no text until the dialog is filled.
inline const DialogTemplate kConflictDialog{
    1594, "Time Conflict Layout",
    Column{Label{kCategory}.Bold(), Group{"Fields", kDateAndTimes},
           Check{kConflicts, "&Time Conflict"},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::date_layout

namespace vantrell::res::cal_start_time {
enum { kTime = kFirstControl };
inline const DialogTemplate kDialog{
    1595, "Calendar Start Time",
    Column{Label{"The time at which the daily display begins."},
           Form{{"&Start Time:", Edit{kTime}.Chars(12)}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::cal_start_time

namespace vantrell::res::cal_select_item {
enum { kList = kFirstControl };
// The list is sorted, so a row's position need not match the order in which the items were added.
inline const DialogTemplate kDialog{
    1636, "Select Item",
    Column{Label{"&Items that start at this time:"}, List{kList}.Sorted().Chars(45).Lines(8),
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::cal_select_item
