// printf-style patterns with typed arguments. The argument decides what is written and the
// pattern only how, so a pattern that does not match its arguments cannot crash.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vantrell {

struct FormatArg {
  FormatArg(std::string_view text) : value(text) {}
  FormatArg(const std::string& text) : value(std::string_view(text)) {}
  FormatArg(const char* text) : value(std::string_view(text)) {}
  FormatArg(std::integral auto number) : value(static_cast<int64_t>(number)) {}

  std::variant<std::string_view, int64_t> value;
};

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

// Understands %s, %c, %d, %i, %u, %x, %X and %%, with "-", "0", a width and a precision. Both
// count characters as the user reads them (os::ShownLength), not bytes: a precision shortens a
// text as os::CutShownText does, and a width pads to that many characters, so a character of a
// carried host run counts as one. Text of our own set is one byte a character, so only a text
// carrying host runs comes out with more bytes than its width; a pattern that fills a field of
// fixed size must bound the bytes itself.
// The size letters "l" and "h" are passed over.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, {FormatArg(args)...});
}

}  // namespace vantrell
