// The Add Field dialog and its panels, one for each kind of field.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::field {

// clang-format off
enum {
  kName = kFirstControl, kType, kPanel,
  kText, kMandatory, kRecurring, kSmall, kLarge, kLimited, kLimit, kLimitUnit, kChecked,
  kNotChecked, kLength, kInsertField,
  kFirstButton, kFirstDefault = kFirstButton + 8,
};
// clang-format on

inline const DialogTemplate kDialog{
    1511, "Add Field",
    Column{Form{{"&Field Label:", Edit{kName}}},
           Row{Column{Label{"&Type:"}, List{kType}.Sorted().Lines(14).Chars(18)},
               Group{"Options", Panel{kPanel}.Pixels(330, 290)}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};

inline const DialogTemplate kTextPanel{
    1531, "",
    Column{Choice{Column{Radio{kSmall, "&Small (80 chars. or less)"},
                         Radio{kLarge, "&Large (more than 80 chars.)"},
                         Row{Radio{kLimited, "L&imit to:"}, Edit{kLimit}.Chars(6),
                             Label{kLimitUnit, "characters"}, Stretch{}}}},
           Label{"&Default:"}, Edit{kText}.Lines(4), Check{kMandatory, "&Mandatory Field"}}};

inline const DialogTemplate kValuePanel{
    1532, "",
    Column{Form{{"&Default:", Edit{kText}}}, Check{kMandatory, "&Mandatory Field"}, Stretch{}}};

inline const DialogTemplate kDatePanel{
    1574, "",
    Column{Form{{"&Default:", Edit{kText}}}, Check{kMandatory, "&Mandatory Field"},
           Check{kRecurring, "&Recurring Date Field"}, Stretch{}}};

inline Row ButtonRow(int number, std::string_view label, std::string_view mark) {
  return Row{Label{label}, Edit{kFirstButton + number}, Radio{kFirstDefault + number, mark}};
}

inline const DialogTemplate kRadioPanel{
    1529, "",
    Column{Choice{Grid{Row{Label{""}, Label{"Label"}, Label{"Default"}},
                       ButtonRow(0, "Button #&1:", "#1"), ButtonRow(1, "Button #&2:", "#2"),
                       ButtonRow(2, "Button #&3:", "#3"), ButtonRow(3, "Button #&4:", "#4"),
                       ButtonRow(4, "Button #&5:", "#5"), ButtonRow(5, "Button #&6:", "#6"),
                       ButtonRow(6, "Button #&7:", "#7"), ButtonRow(7, "Button #&8:", "#8")}},
           Stretch{}}};

inline const DialogTemplate kCheckPanel{
    1530, "",
    Column{Label{"Default:"},
           Choice{Column{Radio{kChecked, "&Checked"}, Radio{kNotChecked, "&Not Checked"}}},
           Stretch{}}};

inline const DialogTemplate kNamePanel{
    1528, "", Column{Form{{"Maximum length:", Label{kLength}}}, Stretch{}}};

inline const DialogTemplate kMandatoryPanel{
    1556, "", Column{Check{kMandatory, "&Mandatory Field"}, Stretch{}}};

inline const DialogTemplate kCalculationPanel{
    1659, "",
    Column{Label{"&Equation:"}, Edit{kText}, Row{Stretch{}, Button{kInsertField, "F&ields..."}},
           Stretch{}}};

inline const DialogTemplate kSequencePanel{
    1522, "", Column{Form{{"&Initial Value:", Edit{kText}.Chars(12)}}, Stretch{}}};

}  // namespace vantrell::res::field
