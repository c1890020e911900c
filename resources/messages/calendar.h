// Messages of the Calendar, the Gantt chart and colour coding.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Holds the messages for layouts, times and selections that the Calendar, the Gantt chart or
// colour coding cannot use. Most ask the user to choose again, and one reports that default fields
// were put in instead.
inline constexpr Message kMsgLegendNeedsTemplate{
    200, "Cannot display the legend. Select a color code template first."};
inline constexpr Message kMsgBadConflictLayout{
    204, "The Time Conflict layout you selected is not valid. Try again."};
// The argument is a time already made into text. The limit depends on the time interval, so it has
// to be worked out again when the interval changes.
inline constexpr Message kMsgStartTimeTooLate{
    207, "The latest possible start time using this time interval is %s."};
inline constexpr Message kMsgCalFldsMissing{
    208,
    "The date, start time or end time field has not been selected or is invalid for this "
    "function.  Choose your selections with the Options-Layout command."};
// Tells of a change already made, so the defaults must be set before it is shown.
inline constexpr Message kMsgDefaultFldsChosen{
    209,
    "A required field was set to '(none)'.  The appropriate default field(s) have been selected."};
inline constexpr Message kMsgBadCalLayout{
    210, "The Calendar layout you selected is not valid. Try again."};
inline constexpr Message kMsgSelectCalItem{
    211,
    "Select an item in the calendar.  The highlight must be positioned on the name of the item to "
    "select it."};
inline constexpr Message kMsgEnterCalStartTime{
    212, "Please enter a valid time for the Start Time of the Calendar."};
// The Gantt chart needs two dates, where the Calendar in kMsgCalFldsMissing needs a date and two
// times.
inline constexpr Message kMsgGanttFldsMissing{
    213,
    "The start date or end date field has not been selected or is invalid for this function.  "
    "Choose your selections with the Options-Layout command."};
inline constexpr Message kMsgBadGanttLayout{
    214, "The Gantt layout you selected is not valid. Try again."};

// The text names the three kinds of field that can carry a colour code, so a new kind has to be
// added to the words too.
inline constexpr Message kMsgNoColorFld{
    302,
    "To define a color code, a category must have a check box, a radio group, or a connection "
    "field.  The selected category contains none of these fields.  Please select another "
    "category."};
// Each item may stand once in a colour code, or it would have two colours.
inline constexpr Message kMsgColorItemTwice{
    303, "You have selected an item more than once.  Select unique items."};

}  // namespace vantrell
