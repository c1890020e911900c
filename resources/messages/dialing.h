// What dialing and its preferences have to say.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Keeps the texts for faulty dialing settings, number formats that do not add up, and modem
// trouble. Limits known to the caller go in through %d or %u, while fixed ones are part of the
// wording and must be changed together with the check that shows them. The highest baud rate is
// unsigned, hence %u.
inline constexpr Message kMsgBadBaudRate{310, "Enter a valid baud rate value between 1 and %u."};
// Read as inclusive, the range accepts 5 and 60 and refuses 4 and 61.
inline constexpr Message kMsgBadTimeOut{311, "Enter a Time Out value between 5 and 60 seconds."};
inline constexpr Message kMsgTollNeedsAreaCode{
    312, "There must be a local area/city code if toll call dialing is on."};
inline constexpr Message kMsgNoExchanges{
    313,
    "Toll call dialing is on, but there are no exchanges.  Either add an exchange or disable toll "
    "call dialing."};
inline constexpr Message kMsgDialTooLong{
    314,
    "The phone number including the access codes is too long to be dialed.  Shorten the phone "
    "number and/or the access codes and try again."};
inline constexpr Message kMsgBaseDigitsDiffer{
    318, "You must either change the number of digits required or enter %d digits."};
inline constexpr Message kMsgTooManyDigits{319, "The total of all the digits must not exceed %d."};
inline constexpr Message kMsgTooFewBaseDigits{320, "There must be at least %d base digit."};
// %s names the part whose digit count is zero; without digits there is no place for the cursor to
// start.
inline constexpr Message kMsgBadStartCursor{
    321, "Start cursor on %s is invalid when its digit count is set to zero."};
inline constexpr Message kMsgInvalidCharacter{419,
                                              "Invalid character entered.  %s is not allowed."};
inline constexpr Message kMsgItemHasNoNumber{530, "This item does not have a telephone number."};
inline constexpr Message kMsgSelectItemWithNumber{
    531, "You must select an item with a telephone number before trying to dial."};
inline constexpr Message kMsgCannotAccessDevice{579, "Vantrell cannot access the device '%s'."};
inline constexpr Message kMsgModemNotResponding{
    580, "The modem is not responding.  Check the dial parameters."};
// The limit depends on the codes in use, so %d has to be worked out for them rather than taken
// from a constant.
inline constexpr Message kMsgBaseFormatTooLong{
    304, "The base format is too long.  With these codes it can have at most %d characters."};

}  // namespace vantrell
