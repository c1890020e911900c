/*
 * Puts together caption and menu strings and tests characters as single-byte codes.
 */
#include "engine/captions.h"

#include "platform/os/text.h"
#include "resources/strings/common.h"

namespace vantrell {

std::string MakeNamedCaption(std::string_view start, std::string_view name) {
  return std::string(start).append(name.empty() ? kStrUnnamed.text : name);
}

std::string MakeNumberedMenuText(int number, std::string_view name) {
  std::string digits = std::to_string(number);
  digits.insert(digits.size() - 1, "&");
  // Doubling keeps an ampersand in the name from being taken as a second mnemonic.
  return digits + " " + DoubleAmpersands(name);
}

bool IsTextChar(char c) {
  if (c == '\t' || c == '\n' || c == '\r') return true;
  // In Windows-1252 these two are the curly single quotes.
  const bool isSingleQuote = c == '\x91' || c == '\x92';
  return (c >= ' ' && c <= '~') || isSingleQuote || static_cast<uint8_t>(c) >= 0xA0;
}

}  // namespace vantrell
