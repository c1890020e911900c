// The modem's commands, and the words of dialing and its preferences.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrModemAttention{384, "AT"};
// In the order of the speaker's settings.
inline constexpr String kStrModemSpeaker[] = {{385, "M2"}, {386, "M0"}, {387, "M3"}};
inline constexpr String kStrModemTone{0, "DT"};
inline constexpr String kStrModemPulse{0, "DP"};
inline constexpr String kStrModemHangUp{0, "ATH0\r"};

// In the order of the places where the cursor can start.
inline constexpr String kStrPhoneStarts[] = {
    {380, "Country Code"}, {381, "Area/City Code"}, {382, "Base Format"}, {383, "First Position"}};
inline constexpr String kStrIsDialing{391, "Vantrell is dialing"};
inline constexpr String kStrExchangeIs{0, "Is"};
inline constexpr String kStrExchangeIsNot{0, "Is Not"};
inline constexpr String kStrExchangeFile{0, "exchange.ini"};

}  // namespace vantrell
