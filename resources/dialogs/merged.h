// Defining a merged category.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::merged {

// clang-format off
enum {
  kName = kFirstControl, kMergeGroup, kAll, kCommonOnly, kIncluded, kExcluded, kInclude, kExclude,
  kAddCategory,
};
// clang-format on

inline const DialogTemplate kDialog{
    1514, "Add New Merged Category",
    Column{Form{{"&Category Name:", Edit{kName}}},
           Group{"&Merge Fields",
                 Row{Radio{kAll, "All"}, Radio{kCommonOnly, "Common Names Only"}, Stretch{}}}
               .Id(kMergeGroup),
           Row{Column{Label{"Categories &Included(Up to 4):"},
                      List{kIncluded}.Sorted().Lines(8).Chars(24)},
               Column{Stretch{}, Button{kInclude, "I&nclude"}, Button{kExclude, "E&xclude"},
                      Stretch{}},
               Column{Label{"Categories &Excluded:"}, List{kExcluded}.Sorted().Lines(8).Chars(24)}},
           Buttons{Button{kAddCategory, "A&dd New Category"}, Stretch{}, Default{kOk, "OK"},
                   Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::merged

namespace vantrell::res::merged_fields {
enum { kName = kFirstControl, kFields, kAdd, kEdit, kDelete, kClarify };
inline const DialogTemplate kDialog{
    1554, "Add Merged Fields",
    Column{Form{{"Category Name:", Label{kName}.Bold()}}, Label{"&Fields:"},
           Row{List{kFields}.Sorted().Lines(11).Chars(36),
               Column{Button{kAdd, "&Add"}, Button{kEdit, "&Edit"}, Button{kDelete, "&Delete"},
                      Stretch{}}},
           Buttons{Button{kClarify, "&Clarify Field..."}, Stretch{}, Default{kOk, "&Save"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::merged_fields

namespace vantrell::res::merged_field {

enum { kName = kFirstControl, kFirstMember, kFirstChoice = kFirstMember + 4 };

inline Row MemberRow(int member) {
  return Row{Label{kFirstMember + member}, Combo{kFirstChoice + member}.Chars(28)};
}

inline DialogTemplate DialogFor(std::string_view nameLabel) {
  return {1559, "Add A Merged Field",
          Column{Form{{nameLabel, Edit{kName}}},
                 Group{"Map To Member Field:",
                       Grid{MemberRow(0), MemberRow(1), MemberRow(2), MemberRow(3)}},
                 Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}

}  // namespace vantrell::res::merged_field
