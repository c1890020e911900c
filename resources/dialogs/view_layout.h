// The dialogs that lay out and sort a Report or a Book.
#pragma once

#include "platform/ui/dialog_template.h"

// Every layout dialog begins by naming its view.
namespace vantrell::res::view_names {
// Lays out the dialogs that choose a report's fields and their look, the order of sorting, the
// fields of a book, and a summary of averages and totals. The report and book layouts open with
// the same two names, so their own ids start at kFirstOwnControl. Where a dialog repeats a row of
// controls, an id is the start of a run plus the number of the row.
enum { kViewName = kFirstControl, kCategoryName, kFirstOwnControl };
// Defined before the layouts that use it, because they read it while they are initialised. Both
// labels are empty until code fills them by id.
inline const Node kNames =
    Form{{"View Name:", Label{kViewName}.Bold()}, {"Category Name:", Label{kCategoryName}.Bold()}};
}  // namespace vantrell::res::view_names

namespace vantrell::res::add_report {
enum {
  // Two ids are taken by the names, so this is kFirstControl + 2.
  kShown = view_names::kFirstOwnControl,
  kUnused,
  kAppend,
  kInsert,
  kRemove,
  kFieldOptions,
  kReportOptions
};
// The fields not in the report are sorted, but those in it are not: their order is part of the
// layout, and it is what makes Insert differ from Append.
inline const DialogTemplate kDialog{
    1579, "Report Layout",
    Column{view_names::kNames,
           Row{Column{Label{"&Fields In Report"}, List{kShown}.Chars(30).Lines(12)},
               Column{Stretch{}, Button{kAppend, "<-- &Append Field"},
                      Button{kInsert, "<-- &Insert Field"}, Button{kRemove, "&Remove Field -->"},
                      Stretch{}},
               Column{Label{"Fields &Not In Report"}, List{kUnused}.Sorted().Chars(30).Lines(12)}},
           Buttons{Button{kFieldOptions, "Field O&ptions..."},
                   Button{kReportOptions, "R&eport Options..."}, Stretch{}, Default{kOk, "&OK"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::add_report

namespace vantrell::res::report_field {
// clang-format off
enum {
  // kFace and kSize are editable combos, so their text need not be an entry of their lists, and
  // code that reads them must be ready for anything typed. kSample is an area to draw in, not a
  // label.
  kFieldName = kFirstControl, kFace, kSize, kBold, kItalic, kUnderline, kSample, kIndent, kWidth,
  kHeight, kLeft, kCenter, kRight, kIncludeLabel, kReverseName, kTotal, kAverage, kRemoveBlank,
};
// clang-format on
inline const DialogTemplate kDialog{
    1583, "Set Report Field Options",
    Column{Label{kFieldName}.Bold(),
           Group{"Font", Column{Row{Label{"&Font Name:"}, Combo{kFace}.Editable().Chars(24).Grow(),
                                    Label{"Font &Size:"}, Combo{kSize}.Editable().Chars(6)},
                                Row{Check{kBold, "&Bold"}, Check{kItalic, "&Italic"},
                                    Check{kUnderline, "&Underline"}, Stretch{}},
                                Area{kSample}.Pixels(300, 48)}},
           Row{Group{"Size", Form{{"In&dentation:", Edit{kIndent}.Chars(8)},
                                  {"&Width:", Edit{kWidth}.Chars(8)},
                                  {"&Height:", Edit{kHeight}.Chars(8)}}},
               Group{"Alignment", Column{Radio{kLeft, "&Left"}, Radio{kCenter, "&Center"},
                                         Radio{kRight, "&Right"}, Stretch{}}},
               Group{"Options", Column{Check{kIncludeLabel, "I&nclude Field Label"},
                                       Check{kReverseName, "Re&verse Name"},
                                       Check{kTotal, "&Total"}, Check{kAverage, "&Average"}}}},
           Group{"Blank Lines", Check{kRemoveBlank, "Remove &Embedded"}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::report_field

namespace vantrell::res::report_options {
// clang-format off
enum {
  // The dialog has the same title as add_report's, "Report Layout", so a title does not tell which
  // of them is open.
  kHorizontal = kFirstControl, kVertical, kIncludeLabels, kRemoveUnused, kColumns, kHSpacing,
  kVSpacing, kInstances, kIndirectHeight, kLabelsFont, kTitleFont,
};
// clang-format on
inline const DialogTemplate kDialog{
    1582, "Report Layout",
    Column{
        Grid{Row{Group{"Format",
                       Column{Radio{kHorizontal, "&Horizontal"}, Radio{kVertical, "&Vertical"},
                              Form{{"Number of &Columns:", Edit{kColumns}.Chars(5)}}}},
                 Group{"Options", Column{Check{kIncludeLabels, "&Include Labels"},
                                         Check{kRemoveUnused, "Remove &Unused Lines"}, Stretch{}}}},
             Row{Group{"Spacing", Form{{"Hori&zontal:", Edit{kHSpacing}.Chars(8)},
                                       {"V&ertical:", Edit{kVSpacing}.Chars(8)}}},
                 Group{"Connected Items",
                       Form{{"&Number of Instances:", Edit{kInstances}.Chars(5)},
                            {"Indirect &Field Height:", Edit{kIndirectHeight}.Chars(5)}}}}},
        Buttons{Button{kLabelsFont, "&Labels Font..."}, Button{kTitleFont, "&Title Font..."},
                Stretch{}, Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::report_options

// Each of the three controls of a key begins a run of four ids.
namespace vantrell::res::sort_fields {
// With four keys the runs just meet: key 2 has its field at kFirstControl + 2, Ascending at + 6
// and Descending at + 10. A fifth key would give its field the id kField + 4, which is kAscending
// of the first, so more keys need wider runs.
enum { kField = kFirstControl, kAscending = kField + 4, kDescending = kAscending + 4 };
// The key counts from 0 to 3. Each row puts its own two radio buttons in a Choice, so that every
// key has its own direction.
inline Row KeyRow(std::string_view label, int key) {
  return {
      Label{label}, Combo{kField + key}.Sorted().Chars(28),
      Choice{Row{Radio{kAscending + key, "Ascending"}, Radio{kDescending + key, "Descending"}}}};
}
// The labels count from the first and the keys from 0, so "Fourth" is key 3.
inline const DialogTemplate kDialog{
    1584, "Sort Fields",
    Column{Grid{KeyRow("&Primary Field:", 0), KeyRow("&Secondary Field:", 1),
                KeyRow("&Third Field:", 2), KeyRow("&Fourth Field:", 3)},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::sort_fields

namespace vantrell::res::book_layout {
// Again runs of four, after the two names: slot 3 has its field at kField + 3 and its lines at
// kField + 7. A slot 4 would have the field id kField + 4, which is the lines box of slot 0.
enum { kField = view_names::kFirstOwnControl, kLines = kField + 4 };
// The slot is one less than the number in the label, and must stay from 0 to 3 for the ids to be
// distinct.
inline Row FieldRow(std::string_view label, int slot) {
  return {Label{label}, Combo{kField + slot}.Sorted().Chars(24), Label{"Lines:"},
          Edit{kLines + slot}.Chars(3)};
}
inline const DialogTemplate kDialog{
    1544, "Book Layout",
    Column{view_names::kNames, Rule{},
           Grid{FieldRow("Book Field &1:", 0), FieldRow("Book Field &2:", 1),
                FieldRow("Book Field &3:", 2), FieldRow("Book Field &4:", 3)},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::book_layout

namespace vantrell::res::field_summary {
enum { kCount = kFirstControl, kResults };
// The tabs part the headings into three columns. The count is a label to be filled in, not a box
// to type in.
inline const DialogTemplate kDialog{
    1666, "Field Summary",
    Column{Form{{"Number of Items:", Label{kCount}.Bold()}},
           List{kResults}.Headings("Field\tAverage\tTotal").Chars(56).Lines(8),
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::field_summary
