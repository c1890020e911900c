// Why a value is refused, typed or imported. Each text continues a sentence about the field.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrReasonMandatory{1024, "is mandatory. It cannot be left blank."};
inline constexpr String kStrReasonNumber{1025, "must have a numeric value (whole numbers only)."};
inline constexpr String kStrReasonDate{1026, "does not have a valid date."};
inline constexpr String kStrReasonCurrency{1027, "does not have a valid currency amount."};
inline constexpr String kStrReasonTime{1029, "does not have a valid time."};
inline constexpr String kStrReasonCheckBox{
    1038, "does not have a recognized check box value (such as `TRUE', `FALSE', `Y' or `N')."};
inline constexpr String kStrReasonRadio{1039, "has an unrecognized radio button value."};
inline constexpr String kStrReasonTelephone{1028, "does not have a valid telephone number."};
inline constexpr String kStrReasonOutOfRange{1030, "value has exceeded numerical limits."};
inline constexpr String kStrReasonNotRecurring{
    1033,
    "is not a recurring date field.  A recurring date keyword must not be entered in this field."};
inline constexpr String kStrReasonRecurInDetail{
    1034,
    "must not contain a recurring item keyword.  Recurring items may be entered only during the "
    "Add Item function."};
inline constexpr String kStrReasonTelephoneStart{
    1044, "does not have a valid telephone number.  The first digit can only be a space or an @."};
// An Excel Cell text that names no file and cell, or whose parts are too long to store.
inline constexpr String kStrReasonCellText{
    0,
    "does not have a valid Excel cell.  Its file name may have at most 127 characters, and its "
    "cell at most 39."};
inline constexpr String kStrReasonCellMark{
    0, "does not have a valid Excel cell.  Its cell may not hold a \"!\"."};
// An imported value with a character outside Windows-1252.
inline constexpr String kStrReasonForeignChar{0, "holds a character that Vantrell cannot store."};

}  // namespace vantrell
