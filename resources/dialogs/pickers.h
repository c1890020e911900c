// The small dialogs in which a category, a field or a detail form is picked from a list.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::select_class {
enum { kCategories = kFirstControl, kForm };
inline const DialogTemplate kDialog{
    1560, "Add Item",
    Column{Label{"&Categories:"}, List{kCategories}.Sorted().Lines(10).Chars(32),
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};
inline const DialogTemplate kWithForm{
    1604, "Add Item",
    Column{Label{"&Categories:"}, List{kCategories}.Sorted().Lines(10).Chars(32),
           Form{{"Detail &Form:", Combo{kForm}}},
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::select_class

namespace vantrell::res::select_field {
enum { kFields = kFirstControl, kShowIndirect };
inline const DialogTemplate kDialog{
    1634, "Select Field",
    Column{Label{"&Fields:"}, List{kFields}.Sorted().Lines(10).Chars(36),
           Check{kShowIndirect, "Show &Indirect Fields"},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
inline const DialogTemplate kIndirect{
    1503, "Select Indirect Field",
    Column{Label{"&Fields:"}, List{kFields}.Sorted().Lines(10).Chars(36),
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::select_field

namespace vantrell::res::select_form {
enum { kForms = kFirstControl, kDescription };
inline const DialogTemplate kDialog{
    1603, "Select Detail Form - ",
    Column{Label{"Detail &Forms:"}, List{kForms}.Sorted().Lines(7).Chars(44),
           Group{"Description", Label{kDescription}},
           Buttons{Default{kOk, "&Select"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::select_form
