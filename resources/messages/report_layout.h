// Messages of the dialogs that lay out a report.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Contains the texts for wrong entries while a report is laid out: indent, spacing, field size,
// columns and instances. Entries that are not valid numbers and values out of range have different
// texts, so the user learns how to correct them. Limits filled in through %s are exclusive, as in
// "less than", while those filled in through %d are the largest value allowed.
inline constexpr Message kMsgBadIndent{215, "Enter a valid number for the Indent field."};
// An indent of zero is acceptable, so this is for values below it.
inline constexpr Message kMsgNegativeIndent{
    216, "Enter a number in the Indent field that is greater than or equal to zero."};
inline constexpr Message kMsgIndentTooLarge{
    217, "Enter a number in the indent field that is less than %s."};
inline constexpr Message kMsgColTooWide{218,
                                        "Decrease the field width to between 1 and %d columns."};
inline constexpr Message kMsgColTooHigh{219,
                                        "Decrease the field height to between 1 and %d lines."};
inline constexpr Message kMsgReportEmpty{220,
                                         "Add at least one field to this report before saving it."};
inline constexpr Message kMsgBadSpacing{221, "Enter valid numbers for the spacing fields."};
inline constexpr Message kMsgHSpacingTooLarge{
    222, "Enter a value for the horizontal spacing that is less than %s."};
inline constexpr Message kMsgVSpacingTooLarge{
    223, "Enter a value for the vertical spacing that is less than %s."};
inline constexpr Message kMsgNegativeSpacing{
    224, "Enter a value that is greater than zero for the spacing field."};
// The range is fixed in this text, so another limit needs new wording here; kMsgTooManyCellsAcross
// gets its maximum from the caller.
inline constexpr Message kMsgTooFewCellsAcross{
    225, "Enter a value between 1 and 20 for the number of columns."};
inline constexpr Message kMsgTooManyCellsAcross{226, "The maximum number of columns is %d."};
inline constexpr Message kMsgHorizontalOneColumn{
    227, "Horizontal format reports can have only one column."};
// The number of instances comes first, the field height second. Both are %d, so swapped arguments
// would go unnoticed and give wrong advice.
inline constexpr Message kMsgInstancesTooHigh{
    229, "Decrease the number of instances to %d or lower the field height to %d."};
inline constexpr Message kMsgBadInstances{230, "The number of instances must be between 1 and %d."};
inline constexpr Message kMsgReportFull{
    232,
    "No more fields can be included in this report.  Remove some fields first if you wish to add "
    "others."};

}  // namespace vantrell
