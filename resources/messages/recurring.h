// What making and changing a series of recurring items has to say.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Covers the dates that bound a series and a series that comes out empty; by the wording, start
// and end may fall on the same day.
inline constexpr Message kMsgInvalidDate{412, "The date '%s' is not valid."};
inline constexpr Message kMsgEnterStartDate{416, "A Start Date must be entered."};
inline constexpr Message kMsgEnterEndDate{417, "An End Date must be entered."};
inline constexpr Message kMsgNoRecurrences{
    420, "No items were added.  No actual dates match the recurring date specification."};
inline constexpr Message kMsgEndBeforeStartDate{
    503, "The End Date cannot be sooner than the Start Date."};

// %s is the maximum, passed as text. Agreeing means that items are made until it is reached.
inline constexpr Question kAskFillCategory{
    927, 1535,
    "The number of items to be generated will cause the maximum number (%s) of items to be "
    "exceeded.  Continue until the maximum number of items has been reached?"};

}  // namespace vantrell
