// Texts of the agents' actions. A log text is numbered 2800 + the number of its message.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Provides the log texts for agent actions that fail, the count of waiting message boxes and a
// word that check boxes understand. The log numbers follow the action messages, so number 17 is
// logged as 2817. The numbers have gaps, for instance after 2819, so work from the number and not
// from the place in the list.
inline constexpr String kStrLogNoActionMemory{2801, "Not enough memory to do agent action."};
inline constexpr String kStrLogUnknownAction{2802, "Unrecognized agent action."};
inline constexpr String kStrLogActionError{2803, "Internal agent error."};
// The question mark is deliberate wording: a full disk is offered as the likely cause, not as a
// certain one.
inline constexpr String kStrLogAddNoSpace{2804, "Can't Add Item: out of disk space?"};
inline constexpr String kStrLogAddCategoryFull{2805,
                                               "Can't Add Item: Maximum reached for category."};
inline constexpr String kStrLogNothingToEdit{2806, "Can't Edit Item: no item to edit."};
inline constexpr String kStrLogEditNoSpace{2807, "Can't Edit Item: out of disk space?"};
inline constexpr String kStrLogEditCategoryFull{2808,
                                                "Can't Edit Item: Maximum reached for category."};
inline constexpr String kStrLogNoDefault{
    2809, "Can't read a default string needed for Add/Edit Item action."};
// %s shows the value that could not be understood. The texts for dates, currency, radio fields,
// check boxes, times and connections work the same way, so the log tells both the type of field
// and the bad value.
inline constexpr String kStrLogBadNumber{2810,
                                         "Unknown number value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadDate{2811, "Unknown date value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadCurrency{
    2812, "Unknown currency value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadRadio{
    2813, "Unknown radio field value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadCheckBox{
    2814, "Unknown check box value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadTime{2815, "Unknown time value for Add/Edit Item action: '%s'."};
inline constexpr String kStrLogBadConnection{
    2816, "Unknown item to connect in Add/Edit Item action: '%s'."};
inline constexpr String kStrLogNoProgram{2817, "Cannot determine application to launch."};
inline constexpr String kStrLogCannotLaunch{2818, "Cannot launch application: %s"};
inline constexpr String kStrLogButtonWithoutAction{
    2819, "Agent message box action button with no action"};
inline constexpr String kStrLogBadCellText{2825,
                                           "Can't Add Item: Unrecognizable Excel cell settings"};
inline constexpr String kStrLogBlankName{2827, "Can't Add Item: Item Name is blank."};
inline constexpr String kStrLogTextTooLong{2828, "Agent action text is too long: '%s'."};

// For exactly one waiting message. Larger counts use kStrMsgBoxPending, so 3 gives "3 other
// messages are pending."
inline constexpr String kStrMsgBoxOnePending{6224, "One other message is pending."};
inline constexpr String kStrMsgBoxPending{6225, "%d other messages are pending."};

// What a check box of an Add Item or Edit Item action takes for clear, beside a leading "0".
inline constexpr String kStrOff{0, "off"};

}  // namespace vantrell
