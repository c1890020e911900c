// Turns a telephone number into the modem's dial command, by the country, area and toll rules of
// the preferences.
#pragma once

#include <string>
#include <string_view>

#include "detail/dialing/exchanges.h"
#include "resources/text.h"

namespace vantrell {

struct DialCommand {
  std::string command;             // Printable ASCII, and one CR at its end.
  std::string shown;               // The codes and the number, laid out for the user.
  const Message* fault = nullptr;  // Why the command must not be sent.
};

DialCommand MakeDialCommand(std::string_view number, const ExchangeSet& exchanges);

}  // namespace vantrell
