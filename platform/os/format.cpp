/*
 * Writes a pattern and its arguments into one string. FormatList() copies the text before each %
 * mark, has TakeConversion() strip the conversion from the front of the pattern, and passes it
 * with the next argument to Convert(). The pattern view shrinks as it is read, so what is left at
 * the end is plain text.
 */
#include "platform/os/format.h"

#include <algorithm>
#include <charconv>

#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

struct Conversion {
  bool leftAligned = false;
  bool zeroPadded = false;
  size_t width = 0;
  size_t precision = std::string_view::npos;
  char letter = 's';
};

size_t TakeNumber(std::string_view& rest) {
  size_t number = 0;
  // from_chars() leaves the number at 0 when there are no digits, so "%.s" has a precision of 0.
  // Digits too many for size_t also give 0, but are passed over.
  rest.remove_prefix(std::from_chars(rest.begin(), rest.end(), number).ptr - rest.begin());
  return number;
}

bool Take(std::string_view& rest, char wanted) {
  if (!rest.starts_with(wanted)) return false;
  rest.remove_prefix(1);
  return true;
}

Conversion TakeConversion(std::string_view& rest) {
  Conversion conversion;
  conversion.leftAligned = Take(rest, '-');
  conversion.zeroPadded = Take(rest, '0');
  conversion.width = TakeNumber(rest);
  if (Take(rest, '.')) conversion.precision = TakeNumber(rest);
  if (!Take(rest, 'l')) Take(rest, 'h');
  if (!rest.empty()) {
    conversion.letter = rest.front();
    rest.remove_prefix(1);
  }
  return conversion;
}

std::string NumberText(int64_t number, char letter) {
  if (letter == 'c') return std::string(1, static_cast<char>(number));
  if (letter != 'x' && letter != 'X') return std::to_string(number);
  std::string digits(16, '\0');
  char* const first = digits.data();
  // A negative number shows as its 64-bit two's complement: -1 gives sixteen f's, the most that
  // the buffer must hold.
  digits.resize(std::to_chars(first, first + 16, static_cast<uint64_t>(number), 16).ptr - first);
  return letter == 'X' ? AnsiUpper(digits) : digits;
}

std::string Convert(const Conversion& conversion, const FormatArg& arg) {
  const auto* number = std::get_if<int64_t>(&arg.value);
  // Width and precision count characters as the user reads them, and a precision never cuts into
  // a carried run.
  std::string text(
      number ? NumberText(*number, conversion.letter)
             : os::CutShownText(std::get<std::string_view>(arg.value), conversion.precision));
  const size_t shown = os::ShownLength(text);
  const size_t padding = conversion.width - std::min(conversion.width, shown);
  if (conversion.leftAligned) return text.append(padding, ' ');
  // Zeros go behind a minus sign: -5 with "%04d" gives "-005". A text is padded with spaces even
  // when zeros are asked for.
  if (conversion.zeroPadded && number) return text.insert(*number < 0 ? 1 : 0, padding, '0');
  return text.insert(0, padding, ' ');
}

}  // namespace

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
  std::string result;
  const FormatArg* arg = args.begin();
  for (size_t mark = pattern.find('%'); mark != pattern.npos; mark = pattern.find('%')) {
    result += pattern.substr(0, mark);
    pattern.remove_prefix(mark + 1);
    const Conversion conversion = TakeConversion(pattern);
    // "%%" uses up no argument. A conversion with no argument left writes nothing, and arguments
    // left over are dropped.
    if (conversion.letter == '%') {
      result += '%';
    } else if (arg != args.end()) {
      result += Convert(conversion, *arg++);
    }
  }
  return result += pattern;
}

}  // namespace vantrell
