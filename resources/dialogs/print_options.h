// The options dialogs of every kind of print. A control has one id in all of them.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::print_options {

// clang-format off
enum {
  // The ids run on from kFirstControl in this order, so an id put in the middle moves those after
  // it. Each dialog has just some of them: kDrawGrid is in the book's alone, kUseLabels in the
  // report's, kStyles in the calendar's, kLegend in the Gantt chart's. Code that serves several of
  // the dialogs must allow for a control that is not there.
  kTitle = kFirstControl, kCopies, kDraft, kSelectFont,
  kViewOnly, kViewAndDetails, kDetailOnly, kItemDetails, kDetailForm, kPrintLinked,
  kDrawGrid, kPagePerLetter,
  kUseLabels, kLabelOptions, kLabelStyle, kStartLabel,
  kFrom, kTo, kLegend,
  kStyles, kLine, kDayPlanner, kWeekPlanner, kMonthPlanner,
  kPlannerOptions, kNineHours, kTwelveHours, kStartTime,
};
// clang-format on

inline Node CopiesAnd(const Node& option) {
  // The option is whatever the dialog puts beside the count: Draft Quality in four of them,
  // Include Legend for the Gantt chart. The Stretch comes last to take up the rest of the row.
  return Row{Spin{kCopies}.Chars(4), option, Stretch{}};
}

// The first box has no label here because the caller's Form row gives it "&From:".
inline Node DateRange() {
  return Row{Edit{kFrom}.Chars(16), Label{"&To:"}, Edit{kTo}.Chars(16), Stretch{}};
}

// The two texts are parameters because the dialogs differ in capitals and in the underlined
// letter: "D&etail Form:" in three of them, "&Detail Form:" for the calendar. The views are handed
// on to the controls, and the callers here pass literals, which last as long as the program. The
// right-hand group has an id of its own, so code can address it as a whole.
inline Node WhatToPrint(std::string_view viewOnly, std::string_view detailForm) {
  return Row{Group{"Print &As",
                   Column{Radio{kViewOnly, viewOnly}, Radio{kViewAndDetails, "View and Details"},
                          Radio{kDetailOnly, "Detail Only"}}},
             Group{"Item Details", Column{Form{{detailForm, Combo{kDetailForm}.Chars(18)}},
                                          Check{kPrintLinked, "P&rint Connected"}, Stretch{}}}
                 .Id(kItemDetails)
                 .Grow()};
}

// kOk and kCancel are not in the enum above, so code that waits for them needs nothing from this
// namespace.
inline Node EndButtons() {
  return Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}};
}

// For the book and the Gantt chart. The Stretch parts the font button from the two that end the
// dialog.
inline Node EndButtonsWithFont() {
  return Buttons{Button{kSelectFont, "&Select Font"}, Stretch{}, Default{kOk, "OK"},
                 Button{kCancel, "Cancel"}};
}

inline const DialogTemplate kBookDialog{
    1623, "Print Book",
    Column{
        Form{{"&Title:", Edit{kTitle}}, {"&Copies:", CopiesAnd(Check{kDraft, "Draft &Quality"})}},
        WhatToPrint("View only", "D&etail Form:"),
        Row{Check{kDrawGrid, "Draw &Grid"}, Check{kPagePerLetter, "&Page Per Letter"}, Stretch{}},
        EndButtonsWithFont()}};

// kLabelOptions is the id of the whole form, so the style and the starting label can be addressed
// together.
inline const DialogTemplate kReportDialog{
    1624, "Print Report",
    Column{
        Form{{"&Title:", Edit{kTitle}}, {"&Copies:", CopiesAnd(Check{kDraft, "Draft &Quality"})}},
        WhatToPrint("View only", "D&etail Form:"), Check{kUseLabels, "&Use Label Form"},
        Form{{"&Label Style:", Combo{kLabelStyle}},
             {"&Starting Label:", Row{Edit{kStartLabel}.Chars(4), Stretch{}}}}
            .Id(kLabelOptions),
        EndButtons()}};

inline const DialogTemplate kCalendarDialog{
    1625, "Print Calendar",
    Column{Form{{"T&itle:", Edit{kTitle}},
                {"&From:", DateRange()},
                {"&Copies:", CopiesAnd(Check{kDraft, "Draft &Quality"})}},
           WhatToPrint("View Only", "&Detail Form:"),
           Row{Group{"&Style", Column{Radio{kLine, "Line"}, Radio{kDayPlanner, "Day Planner"},
                                      Radio{kWeekPlanner, "Week Planner"},
                                      Radio{kMonthPlanner, "Month Planner"}}}
                   .Id(kStyles),
               Group{"&Planner Options",
                     Column{Radio{kNineHours, "9 Hour"}, Radio{kTwelveHours, "12 Hour"},
                            Form{{"Start Time:", Combo{kStartTime}.Chars(10)}}, Stretch{}}}
                   .Id(kPlannerOptions)
                   .Grow()},
           EndButtons()}};

inline const DialogTemplate kGanttDialog{
    1626, "Print Gantt Chart",
    Column{Form{{"&Title:", Edit{kTitle}},
                {"&From:", DateRange()},
                {"&Copies:", CopiesAnd(Check{kLegend, "&Include Legend"})}},
           WhatToPrint("View only", "D&etail Form:"), EndButtonsWithFont()}};

// It has no kItemDetails group and no choice of view or details, but kDetailForm and kPrintLinked
// are the same ids as in WhatToPrint.
inline const DialogTemplate kDetailDialog{
    1610, "Print Item Detail",
    Column{Form{{"&Title:", Edit{kTitle}.Chars(40)},
                {"D&etail Form:", Combo{kDetailForm}},
                {"&Copies:", CopiesAnd(Check{kDraft, "Draft &Quality"})},
                {"", Check{kPrintLinked, "P&rint Connected"}}},
           EndButtons()}};

}  // namespace vantrell::res::print_options
