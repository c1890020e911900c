// The dialogs of Tools > Preferences that belong to no one feature.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::calendar_prefs {
enum { kWeekStart = kFirstControl, kCategory, kDateField, kFirstField, kSecondField };
inline const DialogTemplate kDialog{
    1613, "Calendar Preferences",
    Column{Form{{"&Week Start Day:", Combo{kWeekStart}}},
           Group{"To-do List", Form{{"&Associated Category:", Combo{kCategory}.Sorted()},
                                    {"Filter Using &Date Field:", Combo{kDateField}},
                                    {"Field #&1:", Combo{kFirstField}},
                                    {"Field #&2:", Combo{kSecondField}}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::calendar_prefs

namespace vantrell::res::log_prefs {
enum { kPhoneLog = kFirstControl, kLetterLog };
inline const DialogTemplate kDialog{
    1646, "Log Preferences",
    Column{Form{{"Log &Phone Calls to:", Combo{kPhoneLog}.Sorted()},
                {"Log &Letters to:", Combo{kLetterLog}.Sorted()}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::log_prefs

namespace vantrell::res::other_prefs {
enum {
  kContinuous = kFirstControl,
  kSingle,
  kEnterAsTab,
  kAutoMinimize,
  kMinutesRow,
  kMinutes,
  kTurnNames,
  kConfirmDelete,
  kYearRange,
};
inline const DialogTemplate kDialog{
    1609, "Other Preferences",
    Column{Group{"Add Item", Column{Radio{kContinuous, "&Continuous Entry"},
                                    Radio{kSingle, "Single &Item Entry"},
                                    Check{kEnterAsTab, "&Treat 'Enter' like 'Tab' key"}}},
           Group{"Auto Minimize",
                 Row{Check{kAutoMinimize, "&Activate"}, Stretch{},
                     Row{Label{"&Minimize in"}, Edit{kMinutes}.Chars(3), Label{"minutes"}}.Id(
                         kMinutesRow)}},
           Group{"Two-Digit Years", Form{{"Select &Range:", Combo{kYearRange}.Chars(16)}}},
           Check{kTurnNames, "Re&verse 'Last, First'"}, Check{kConfirmDelete, "Confirm &Delete"},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::other_prefs

namespace vantrell::res::view_save_prefs {
// One check box for each bit of a view's changes, in the order of the bits.
inline constexpr int kChangeBoxes = 11;
enum { kAutomatically = kFirstControl, kAsk, kChange };
inline const DialogTemplate kDialog{
    1632, "Save View Preferences",
    Column{Group{"When a closing window shows a",
                 Column{Check{kChange, "&New View or"}, Label{"a view with a changed"},
                        Row{Column{Check{kChange + 1, "A&uto Start"}, Check{kChange + 2, "&Filter"},
                                   Check{kChange + 3, "Sort &Order"}, Check{kChange + 4, "&Layout"},
                                   Check{kChange + 5, "&Print Title"}},
                            Column{Check{kChange + 6, "Sho&w Legend"},
                                   Check{kChange + 7, "&Color Coding Template"},
                                   Check{kChange + 8, "Start Tim&e"},
                                   Check{kChange + 9, "&Time Scale"},
                                   Check{kChange + 10, "Display &Mode"}}}}},
           Group{"Then", Column{Radio{kAutomatically, "Save &Automatically"},
                                Radio{kAsk, "&Display Save View Dialog"}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::view_save_prefs
