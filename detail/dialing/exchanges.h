// exchange.ini: the table of telephone exchanges by which a toll call is told from a local one.
// It lies beside win.ini, or else in the program directory.
#pragma once

#include <bitset>

namespace vantrell {

inline constexpr int kFirstExchange = 101;  // Lower ones are read, but not offered or written.
inline constexpr int kLastExchange = 999;

using ExchangeSet = std::bitset<kLastExchange + 1>;

// Empty when there is no file. Lines that hold no exchange are passed over.
ExchangeSet ReadExchangeIni();
[[nodiscard]] bool WriteExchangeIni(const ExchangeSet& exchanges);

}  // namespace vantrell
