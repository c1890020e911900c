// Strings of defining categories, fields and connections.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the wording for defining categories, fields and connections: dialog captions, password
// prompts, the names of field types, and reports that something was saved or deleted. Category,
// the user's word, is what the constants call a class, and connection is what they call a link.
// Prompts and reports with a %s need the name of the object concerned, and the quotes around it
// are already in the text.
inline constexpr String kStrEditClassCaption{416, "Category Definition"};
inline constexpr String kStrCopyClassCaption{417, "Copy Category"};
inline constexpr String kStrEditFldCaption{418, "Edit Field"};
inline constexpr String kStrNewLinkCaption{419, "Names for New Connection"};
inline constexpr String kStrAddItemCaption{440, "Add Item"};
inline constexpr String kStrEditMergedCaption{448, "Edit Merged Category"};
inline constexpr String kStrCopyMergedCaption{449, "Copy Merged Category"};
inline constexpr String kStrEditMergedFldsCaption{450, "Edit Merged Fields"};
inline constexpr String kStrEditMergedFldCaption{451, "Edit A Merged Field"};
// The ampersand makes C the access key, and the trailing space keeps the label clear of what
// follows it.
inline constexpr String kStrLinkNameLabel{487, "&Connection Name: "};
inline constexpr String kStrFldNameLabel{0, "&Field Name:"};

inline constexpr String kStrPasswordToDelete{
    958, "The '%s' category has been locked.  To delete it, first enter the password."};
inline constexpr String kStrPasswordToRename{
    959, "The '%s' category has been locked.  To rename it, first enter the password."};
// Unlike the two category prompts above, this one has no placeholder and does not name the field.
inline constexpr String kStrPasswordForFld{
    960, "This field has been locked.  To edit or delete, first enter the password."};

// Nouns without an article or placeholder, usable wherever a message has to say what kind of
// object it concerns.
inline constexpr String kStrConnectionNoun{999, "Connection"};
inline constexpr String kStrCategoryNoun{1000, "Category"};

inline constexpr String kStrTypeName{4300, "Name"};
inline constexpr String kStrTypeText{4301, "Text"};
inline constexpr String kStrTypeRadioGroup{4302, "Radio Group"};
inline constexpr String kStrTypeCheckBox{4303, "Check Box"};
inline constexpr String kStrTypeImage{4304, "Image"};
inline constexpr String kStrTypeDataFile{4305, "Data File"};
// Number 4306 is left out, so a type's number less 4300 is not its place in this list: Calculation
// is 4307, but it stands seventh, at index 6 when counted from zero.
inline constexpr String kStrTypeCalculation{4307, "Calculation"};
inline constexpr String kStrTypeCurrency{4308, "Currency"};
inline constexpr String kStrTypeNumber{4309, "Number"};
inline constexpr String kStrTypeDate{4310, "Date"};
inline constexpr String kStrTypeTime{4311, "Time"};
inline constexpr String kStrTypeTelephone{4312, "Telephone"};
inline constexpr String kStrTypeExcelCell{4313, "Excel Cell"};
inline constexpr String kStrTypeSequence{4314, "Sequence Number"};

inline constexpr String kStrClassSaved{6154, "Category '%s' saved."};
inline constexpr String kStrClassDeleted{6155, "Category '%s' deleted."};
inline constexpr String kStrLinkSaved{6156, "Connection '%s' saved."};
inline constexpr String kStrLinkDeleted{6157, "Connection '%s' deleted."};

// In the list of Select Field.
inline constexpr String kStrPickCategory{0, "(-Category-)"};
// The parentheses and dashes mark a group of choices rather than a real field, which could itself
// be named "Date".
inline constexpr String kStrPickDate{0, "(-Date-)"};
inline constexpr String kStrPickTime{0, "(-Time-)"};
// Three dots show that an entry leads to further choices.
inline constexpr String kStrLeadsOn{0, "..."};

}  // namespace vantrell
