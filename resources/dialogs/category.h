// Defining a category.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::category {
// The ids follow the order of the controls from top to bottom, except kClarify, which stands at
// the left of the ending buttons.
enum { kName = kFirstControl, kFields, kAdd, kEdit, kDelete, kDuplicates, kClarify };
// The caption is written for adding; showing an existing category under another title means
// replacing it at run time.
inline const DialogTemplate kDialog{
    1510, "Add New Category",
    Column{Form{{"Category &Name:", Edit{kName}}}, Label{"&Fields:"},
           Row{List{kFields}.Sorted().Lines(11).Chars(32),
               Column{Button{kAdd, "&Add..."}, Button{kEdit, "&Edit..."},
                      Button{kDelete, "&Delete"}, Stretch{}}},
           Check{kDuplicates, "A&llow Duplicate Names"},
           Buttons{Button{kClarify, "Cla&rify Field..."}, Stretch{}, Default{kOk, "&Save"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::category

namespace vantrell::res::clarify {
enum { kField = kFirstControl, kSeparator };
// The separator box is four characters wide, which sets its size on screen and is not by itself a
// limit on the text.
inline const DialogTemplate kDialog{
    1547, "Clarify Field",
    Column{Form{{"&Field:", Combo{kField}.Chars(24)}, {"Se&parator:", Edit{kSeparator}.Chars(4)}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::clarify

namespace vantrell::res::password {
enum { kPrompt = kFirstControl, kPassword };
// The prompt has an id and no text, so one template can ask for different passwords. Its size of
// 44 characters by two lines is reserved in advance, and a longer prompt needs more room here.
inline const DialogTemplate kDialog{
    1586, "Password",
    Column{Label{kPrompt}.Chars(44).Lines(2), Form{{"&Password:", Edit{kPassword}.Password()}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::password
