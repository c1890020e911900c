// The dialogs that list and define import and export templates.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::imp_templates {

enum { kList = kFirstControl, kAdd, kEdit, kDelete, kRun };

inline Node Content(std::string_view runText) {
  return Column{Label{"&Templates:"},
                Row{List{kList}.Lines(10).Chars(34),
                    Column{Button{kAdd, "&Add"}, Button{kEdit, "&Edit"}, Button{kDelete, "&Delete"},
                           Rule{}, Button{kRun, runText}, Stretch{}}},
                Buttons{Default{kOk, "&OK"}}};
}

inline const DialogTemplate kImportDialog{1612, "Import", Content("&Import")};
inline const DialogTemplate kExportDialog{1620, "Export", Content("E&xport")};

}  // namespace vantrell::res::imp_templates

namespace vantrell::res::imp_definition {

enum { kName = kFirstControl, kCategory, kFixedCategory, kMap, kRules };
enum { kComma = kRules + 1, kTab, kFixed, kDbfSample, kDbf, kDifSample, kDif };

inline const DialogTemplate kDialog{
    1619, "Template Definition",
    Column{
        Form{{"&Name:", Edit{kName}.Chars(30)},
             {"&Category:", Row{Combo{kCategory}.Sorted().Grow(), Label{kFixedCategory}}}},
        Group{"File Format",
              Column{Radio{kComma, "ASCII, comma delimited"}, Radio{kTab, "ASCII, tab delimited"},
                     Radio{kFixed, "ASCII, column delimited"},
                     Radio{kDbfSample, "dBase, sample file"}, Radio{kDbf, "dBase, no sample file"},
                     Radio{kDifSample, "DIF, sample file"}, Radio{kDif, "DIF, no sample file"}}},
        Buttons{Button{kMap, "&Map..."}, Button{kRules, "&Import Rules..."}, Stretch{},
                Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::imp_definition

namespace vantrell::res::imp_mapping {

enum { kColumns = kFirstControl, kFields, kRemove, kAppend, kInsert, kPosition };
enum { kUnassign = kRemove, kAssign = kAppend };

inline Node Content(const Node& columns, const Node& buttons) {
  return Column{Row{Column{Label{"&Fields In Template"}, columns.Lines(14)}, buttons,
                    Column{Label{"Fields &Not In Template"}, List{kFields}.Chars(28)}},
                Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}};
}

inline const DialogTemplate kMapDialog{
    1615, "Template Mapping",
    Content(List{kColumns}.Chars(28),
            Column{Stretch{}, Button{kAppend, "<-- &Append Field"},
                   Button{kInsert, "<-- &Insert Field"}, Button{kRemove, "&Remove Field -->"},
                   Button{kPosition, "Field &Position"}, Stretch{}})};

inline const DialogTemplate kAssignDialog{
    1635, "Template Mapping",
    Content(List{kColumns}.Chars(44), Column{Stretch{}, Button{kAssign, "<-- &Assign Field"},
                                             Button{kUnassign, "&Unassign Field -->"}, Stretch{}})};

}  // namespace vantrell::res::imp_mapping

namespace vantrell::res::imp_position {

enum { kStart = kFirstControl, kEnd };

inline const DialogTemplate kDialog{
    1616, "Field Position",
    Column{
        Form{{"&Start Position:", Edit{kStart}.Chars(6)}, {"&End Position:", Edit{kEnd}.Chars(6)}},
        Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::imp_position

namespace vantrell::res::imp_rules {

enum { kAdd = kFirstControl, kAskToAdd };
enum {
  kDeleteAll = kAskToAdd + 1,
  kReplaceAll,
  kReplaceImported,
  kAskReplaceAll,
  kAskReplaceImported,
  kAddAsNew,
  kSkip,
};

inline const DialogTemplate kDialog{
    1525, "Import Rules",
    Column{Group{"&New Items", Column{Radio{kAdd, "Add"}, Radio{kAskToAdd, "Ask before adding"}}},
           Group{"&Existing Items",
                 Column{Radio{kDeleteAll, "Delete all existing items before import"},
                        Radio{kReplaceAll, "Replace duplicates, all fields"},
                        Radio{kReplaceImported, "Replace duplicates, imported fields only"},
                        Radio{kAskReplaceAll, "Ask on duplicates, then replace all fields"},
                        Radio{kAskReplaceImported,
                              "Ask on duplicates, then replace imported fields only"},
                        Radio{kAddAsNew, "Add duplicates as new items"},
                        Radio{kSkip, "Skip duplicates"}}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::imp_rules
