// Managing the detail forms of a category.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::detail_forms {
enum { kForms = kFirstControl, kAdd, kCopy, kEdit, kDelete, kSetDefaults, kDescription };
// The empty label takes up the line of the list's heading, so that the first button starts level
// with the list and not with its heading. The caption ends in a dash, ready for a name to follow.
inline const DialogTemplate kDialog{
    1573, "Detail Forms - ",
    Column{
        Row{Column{Label{"Detail &Form Names:"}, List{kForms}.Sorted().Lines(10).Chars(24)},
            Column{Label{""}, Button{kAdd, "&Add"}, Button{kCopy, "&Copy"}, Button{kEdit, "&Edit"},
                   Button{kDelete, "&Delete"}, Button{kSetDefaults, "&Set Defaults"}, Stretch{}}},
        Group{"Detail Form Description", Label{kDescription}}, Buttons{Default{kOk, "&OK"}}}};
}  // namespace vantrell::res::detail_forms

namespace vantrell::res::default_forms {
enum { kAddItem = kFirstControl, kItemDetail };
// Two separate choices: a form may be the default for adding, for item detail, or for both.
inline const DialogTemplate kDialog{
    1580, "Set Default Detail Forms",
    Column{Form{{"Default for &Add Item:", Combo{kAddItem}.Chars(20)},
                {"Default for &Item Detail:", Combo{kItemDetail}.Chars(20)}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::default_forms

namespace vantrell::res::form_def {
// kShown and kHidden are the two halves of one set of fields: kRemove takes a field from the first
// to the second, and kAdd brings it back.
enum { kName = kFirstControl, kDescription, kShown, kHidden, kRemove, kAdd, kArrange, kOptions };
// The arrows in the button texts point at the list that receives the field, so swapping the two
// columns also means changing the texts. The stretches above and below keep the buttons in the
// middle of the lists' height.
inline const DialogTemplate kDialog{
    1588, "Add Detail Form - ",
    Column{Form{{"&Detail Form Name:", Edit{kName}.Chars(16)},
                {"Detail Form Des&cription:", Edit{kDescription}.Chars(34)}},
           Row{Column{Label{"&Fields In Form:"}, List{kShown}.Sorted().Lines(12).Chars(28)},
               Column{Stretch{}, Button{kRemove, "&Remove Field -->"},
                      Button{kAdd, "<-- Add Fi&eld"}, Stretch{}},
               Column{Label{"Fields &Not In Form:"}, List{kHidden}.Sorted().Lines(12).Chars(28)}},
           Buttons{Button{kArrange, "&Arrange..."}, Button{kOptions, "Form &Options..."}, Stretch{},
                   Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::form_def

namespace vantrell::res::form_options {
// kTruncate and kExpand exclude each other, and neither is chosen by the template, so the stored
// setting must be applied on opening.
enum { kTruncate = kFirstControl, kExpand, kFilter };
inline const DialogTemplate kDialog{
    1589, "Detail Form Options",
    Column{Group{"&Multiline Field Printing",
                 Row{Radio{kTruncate, "&Truncate"}, Radio{kExpand, "&Expand"}, Stretch{}}},
           Group{"Auto Select Detail Form When...", Row{Button{kFilter, "&Filter..."}, Stretch{}}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::form_options
