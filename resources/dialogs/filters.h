// The dialogs that build a filter.
#pragma once

#include "platform/ui/dialog_template.h"

// Each control of a condition or a connector begins a run of four ids.
namespace vantrell::res::multiple_filters {
enum {
  kCategory = kFirstControl,
  kNot,
  kFirstLine = kNot + 4,
  kSecondLine = kFirstLine + 4,
  kSelect = kSecondLine + 4,
  kAnd = kSelect + 4,
  kOr = kAnd + 4,
};
inline Node Condition(int n, std::string_view select) {
  return Row{Check{kNot + n, "Not"},
             Column{Label{kFirstLine + n}.Chars(52), Label{kSecondLine + n}.Chars(52)}.Grow(),
             Button{kSelect + n, select}};
}
inline Node Joint(int n) {
  return Choice{Row{Stretch{}, Radio{kAnd + n, "And"}, Radio{kOr + n, "Or"}, Stretch{}}};
}
inline const DialogTemplate kDialog{
    1563, "Multiple Filters",
    Column{
        Label{kCategory}.Bold(),
        Group{"", Column{Condition(0, "Select #&1..."), Joint(0), Condition(1, "Select #&2...")}},
        Joint(1),
        Group{"", Column{Condition(2, "Select #&3..."), Joint(2), Condition(3, "Select #&4...")}},
        Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::multiple_filters

namespace vantrell::res::select_filter {
enum { kCategory = kFirstControl, kFields, kLinks, kByValue, kByName, kByLink, kNoFilter };
inline Node TargetLists(const Node& linkButtons) {
  return Column{
      Label{kCategory}.Bold(),
      Row{Column{Label{"&Fields:"}, List{kFields}.Sorted().Chars(26).Lines(10),
                 Default{kByValue, "By Field &Value..."}},
          Column{Label{"&Connections:"}, List{kLinks}.Sorted().Chars(40).Lines(10), linkButtons}},
      Buttons{Button{kNoFilter, "&No Filter"}, Button{kCancel, "Cancel"}}};
}
inline const Button kByNameButton{kByName, "By &Item Name..."};
inline const DialogTemplate kSimpleDialog{1577, "Simple Filter", TargetLists(kByNameButton)};
inline const DialogTemplate kDialog{
    1542, "Select Filter", TargetLists(Row{kByNameButton, Button{kByLink, "By Connec&tion"}})};
}  // namespace vantrell::res::select_filter

namespace vantrell::res::select_item {
enum { kLink = kFirstControl, kFrom, kSearch, kItems };
inline const DialogTemplate kDialog{
    1520, "Select Item Name",
    Column{Label{kLink}.Bold(), Row{Label{"From:"}, Label{kFrom}, Stretch{}}, Edit{kSearch},
           List{kItems}.Chars(44).Lines(12),
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::select_item

// The operators of each dialog have the ids from kOperator on, in the order in which they stand.
namespace vantrell::res::field_value {
enum { kField = kFirstControl, kValue, kMatchCase, kButtons, kOperator };
inline DialogTemplate ValueDialog(int id, Nodes operators, const Node& value) {
  return {id, "Select Field Value",
          Column{Form{{"Field:", Label{kField}.Bold().Chars(32)}},
                 Group{"Condition", Column(operators)}, value,
                 Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}
inline const Node kValueEdit = Form{{"&Value:", Edit{kValue}.Chars(32)}};
inline const DialogTemplate kTextDialog =
    ValueDialog(1569,
                {Radio{kOperator, "&Equals"}, Radio{kOperator + 1, "&Contains"},
                 Radio{kOperator + 2, "&Does Not Contain"}},
                Column{kValueEdit, Check{kMatchCase, "Case &Sensitive"}});
inline const DialogTemplate kNumberDialog =
    ValueDialog(1567,
                {Radio{kOperator, "&Equal to"}, Radio{kOperator + 1, "&Not Equal To"},
                 Radio{kOperator + 2, "&Less Than"}, Radio{kOperator + 3, "&Greater Than"}},
                kValueEdit);
inline const DialogTemplate kDateDialog = ValueDialog(
    1568,
    {Radio{kOperator, "&Before"}, Radio{kOperator + 1, "O&n"}, Radio{kOperator + 2, "&After"}},
    kValueEdit);
inline const DialogTemplate kRadioDialog =
    ValueDialog(1571, {Radio{kOperator, "&Equals"}, Radio{kOperator + 1, "&Does Not Equal"}},
                Column{Label{"&Value:"}, List{kButtons}.Lines(8)});
inline const DialogTemplate kCheckDialog = ValueDialog(
    1570, {Radio{kOperator, "&Checked"}, Radio{kOperator + 1, "&Not Checked"}}, Stretch{});
}  // namespace vantrell::res::field_value
