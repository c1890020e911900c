// Messages of the filter dialogs.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Gives the reasons why a filter is refused or would not work as meant. An empty field and a value
// that is not valid have separate texts, so the caller chooses by the type of the field and by the
// kind of failure.
inline constexpr Message kMsgEnterFilterText{400, "Enter the filter text."};
inline constexpr Message kMsgEnterFilterDate{401, "Enter a filter date."};
inline constexpr Message kMsgEnterFilterNumber{402, "Enter a filter number."};
inline constexpr Message kMsgEnterFilterTime{403, "Enter a filter time."};
inline constexpr Message kMsgBadFilterNumber{404, "The number in the filter field is not valid."};
inline constexpr Message kMsgBadFilterDate{405, "The date in the filter field is not valid."};
inline constexpr Message kMsgBadFilterAmount{406, "The amount in the filter field is not valid."};
inline constexpr Message kMsgBadFilterTime{407, "The time in the filter field is not valid."};
inline constexpr Message kMsgNotAllItems{
    408,
    "Warning: You have selected 'Not - (All Items)' as a filter.  Vantrell interprets this the "
    "same as '(All Items)'."};
// Every item meets (All Items), so joining it with OR makes the whole filter true; joined with AND
// it changes nothing.
inline constexpr Message kMsgOrAllItems{
    409,
    "One of your filters is set to 'OR (All Items)'.  This will cause all items to be selected "
    "regardless of the settings of any other filters.  Please change the <or> to <and> to make "
    "your filter work."};

}  // namespace vantrell
