// The dialogs of dialing, and the Phone, Toll Call and Modem preferences.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::dial {
enum { kLead = kFirstControl, kNumber, kNoPort, kCountdown, kLog };
inline const DialogTemplate kDialog{
    1608, "Automatic Dialing",
    Column{Label{kLead, "Vantrell would be dialing"}.Centered(),
           Label{kNumber}.Bold().Centered().Chars(46),
           Label{kNoPort, "if a port were selected in the modem preferences."}.Centered(),
           Buttons{Label{"Timeout:"}, Label{kCountdown}.Chars(3), Stretch{}, Default{kLog, "&Log"},
                   Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::dial

namespace vantrell::res::select_phone {
enum { kFields = kFirstControl };
inline const DialogTemplate kDialog{
    1527, "Select Telephone Number",
    Column{List{kFields}.Lines(6).Chars(36),
           Buttons{Default{kOk, "&Dial"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::select_phone

namespace vantrell::res::phone_prefs {
enum {
  kCountryDigits = kFirstControl,
  kAreaDigits,
  kBaseDigits,
  kBaseFormat,
  kStartCursor,
  kCountryCode,
  kAreaCode,
  kInternational,
  kLongDistance,
  kDialTone,
  kTollDialing,
  kTollCalls,
};
inline const DialogTemplate kDialog{
    1611, "Phone Preferences",
    Column{Group{"Number Format", Form{{"&Country Code Digits:", Edit{kCountryDigits}.Chars(3)},
                                       {"&Area/City Code Digits:", Edit{kAreaDigits}.Chars(3)},
                                       {"&Base Digits:", Edit{kBaseDigits}.Chars(3)},
                                       {"Base &Format:", Edit{kBaseFormat}},
                                       {"Sta&rt Cursor on:", Combo{kStartCursor}}}},
           Row{Group{"Local Codes", Form{{"Countr&y:", Edit{kCountryCode}.Chars(8)},
                                         {"Ar&ea/City:", Edit{kAreaCode}.Chars(8)}}},
               Group{"Dialing Prefixes", Form{{"&International:", Edit{kInternational}.Chars(12)},
                                              {"Lon&g Distance:", Edit{kLongDistance}.Chars(12)},
                                              {"&Dial Tone:", Edit{kDialTone}.Chars(12)}}}},
           Row{Check{kTollDialing, "&Use Toll Call Dialing"}, Stretch{},
               Button{kTollCalls, "To&ll Calls"}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::phone_prefs

namespace vantrell::res::toll_prefs {
enum { kRule = kFirstControl, kTable, kAdd, kRemove, kOthers, kIncludeAreaCode };
inline const DialogTemplate kDialog{
    1631, "Toll Call Preferences",
    Column{Row{Label{"&Dial as long distance when the exchange"}, Combo{kRule}.Chars(6),
               Label{"in the table."}},
           Row{Column{Label{"Exchange &Table:"}, List{kTable}.Sorted().Chars(14)},
               Column{Stretch{}, Button{kAdd, "<< &Add"}, Button{kRemove, "&Remove >>"}, Stretch{}},
               Column{Label{"&Other Exchanges:"}, List{kOthers}.Sorted().Chars(14)}},
           Check{kIncludeAreaCode, "&Include Local Area Code"},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::toll_prefs

namespace vantrell::res::modem_prefs {
enum {
  kPort = kFirstControl,
  kBaud,
  kTimeOut,
  kTone,
  kPulse,
  kBits4,
  kBits5,
  kBits6,
  kBits7,
  kBits8,
  kStopOne,
  kStopOneAndAHalf,
  kStopTwo,
  kEven,
  kOdd,
  kNoParity,
  kSpeakerOn,
  kSpeakerOff,
  kSpeakerOffDialing,
};
inline const DialogTemplate kDialog{
    1607, "Modem Setting Preferences",
    Column{Form{{"&Port:", Combo{kPort}.Chars(8)},
                {"&Baud Rate:", Combo{kBaud}.Editable().Chars(8)},
                {"Ti&me Out:", Row{Edit{kTimeOut}.Chars(3), Label{"seconds"}}}},
           Group{"Word Length", Row{Radio{kBits4, "&4"}, Radio{kBits5, "&5"}, Radio{kBits6, "&6"},
                                    Radio{kBits7, "&7"}, Radio{kBits8, "&8"}}},
           Grid{Row{Group{"Stop Bits", Row{Radio{kStopOne, "&1"}, Radio{kStopOneAndAHalf, "1.5"},
                                           Radio{kStopTwo, "&2"}}},
                    Group{"Parity", Row{Radio{kEven, "&Even"}, Radio{kOdd, "O&dd"},
                                        Radio{kNoParity, "&None"}}}},
                Row{Group{"Dial Type", Row{Radio{kTone, "&Tone"}, Radio{kPulse, "P&ulse"}}},
                    Group{"Speaker", Row{Radio{kSpeakerOn, "&On"}, Radio{kSpeakerOff, "O&ff"},
                                         Radio{kSpeakerOffDialing, "Off &While Dialing"}}}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::modem_prefs
