// The dialogs of recurring items.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::date_range {
// Lays out the dialogs that ask for a range of dates, ask how often an item recurs, and show how
// far the creating of the items has come. The first two share the form of dates, and the ids of
// the second go on where those of the form end.
enum { kStart = kFirstControl, kStop, kFirstOther };
// It must stay above the dialogs that use it, since they read it while they are initialised.
inline const Form kDates{{"&Start Date:", Edit{kStart}.Chars(20)},
                         {"S&top Date:", Edit{kStop}.Chars(20)}};
inline const DialogTemplate kDialog{
    1572, "Specify Date Range",
    Column{kDates, Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::date_range

namespace vantrell::res::recur_rule {
enum {
  // Starting at kFirstOther keeps these ids clear of the two date boxes: kStart and kStop are
  // kFirstControl and the next, so kDaily is kFirstControl + 2. A control added to kDates needs
  // its id before kFirstOther, and then these move up by themselves.
  kDaily = date_range::kFirstOther,
  kWeekdays,
  kWeekly,
  kNthWeek,
  kNthDay,
  kMonthly,
  kYearly,
  // The id of the whole "Every" group, which holds the three controls named after it.
  kEvery,
  kNth,
  kDay,
  kOfMonth,
};
inline constexpr std::string_view kFirstStart = "Today";
inline const DialogTemplate kDialog{
    1535, "Specify Date Range",
    Column{date_range::kDates,
           Group{"Frequency",
                 Row{Column{Radio{kDaily, "&Daily"}, Radio{kWeekdays, "Wee&kdays"},
                            Radio{kWeekly, "&Weekly"}, Radio{kNthWeek, "&Every ?th Week"}}
                         .Grow(),
                     Column{Radio{kNthDay, "?th Da&y of the Month"}, Radio{kMonthly, "&Monthly"},
                            Radio{kYearly, "Yea&rly"}, Stretch{}}}},
           Group{"E&very",
                 Row{Combo{kNth}.Chars(5), Combo{kDay}.Chars(11), Label{kOfMonth, "of the month"}}}
               .Id(kEvery),
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::recur_rule

namespace vantrell::res::recur_progress {
enum { kBar = kFirstControl };
inline const DialogTemplate kDialog{
    1540, "Creating Recurring Items",
    Column{Row{Label{"0%"}, Progress{kBar}, Label{"100%"}}, Buttons{Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::recur_progress
