/*
 * Reads and writes whole numbers, money and hundredths with the separators and currency settings
 * in Intl. The readers consume their text from the front, and a valid number leaves nothing over;
 * Signed() then applies the sign and the 32-bit limit. The writers share PutAmount(), which fills
 * a caller's buffer from its end and returns a view into it, so the buffer must outlive that view.
 */
#include "engine/values/number_text.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/values/intl.h"
#include "engine/values/scan.h"

namespace vantrell {
namespace {

using scan::kGroupSize;
using scan::Take;

constexpr ParsedNumber kMalformed{ParsedNumber::kMalformed};
constexpr ParsedNumber kOutOfRange{ParsedNumber::kOutOfRange};
constexpr int kHundredthsPlaces = 2;
constexpr size_t kHundredthsDigits = 5;

ParsedNumber Signed(int64_t magnitude, bool negative) {
  // Negated in 64 bits, so -2147483648 is valid while 2147483648 is out of range.
  const int64_t value = negative ? -magnitude : magnitude;
  if (value != static_cast<int32_t>(value)) return kOutOfRange;
  return {ParsedNumber::kValid, static_cast<int32_t>(value)};
}

// Takes the blanks and the one "-" that may stand before a number.
bool TakeSign(std::string_view& rest) {
  scan::SkipSpace(rest);
  const bool negative = Take(rest, '-');
  scan::SkipSpace(rest);
  return negative;
}

// Digits alone, or one to three digits followed by whole groups of three.
bool IsWholeNumber(std::string_view rest) {
  const size_t leading = scan::TakeDigits(rest).size();
  // "1234" and "1,234" pass. "1234,567" fails here for its four leading digits, and "1,23" fails
  // below for its short group.
  if (leading == 0 || (leading > kGroupSize && !rest.empty())) return false;
  while (scan::TakeThousandSep(rest)) {
    if (scan::TakeDigits(rest).size() != kGroupSize) return false;
  }
  return rest.empty();
}

// Room for 20 digits, 6 thousands separators, a sign, the decimal separator and 9 decimals.
using AmountBuffer = std::array<char, 40>;

// Writes a value at the end of `buffer`, with `decimals` digits after the decimal separator (nine
// at most, as a locale allows), at least one before it, and with its sign unless it is left out.
std::string_view PutAmount(AmountBuffer& buffer, int64_t value, size_t decimals, char thousandSep,
                           bool withSign = true) {
  constexpr size_t kMostDecimals = 9;
  char* const end = buffer.data() + buffer.size();
  char* at = end;
  // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
  // signed type.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
  // Writes the last digit of `digits` before `at` and returns the digits in front of it.
  const auto putLastDigit = [&at](uint64_t digits) {
    *--at = static_cast<char>('0' + digits % 10);
    return digits / 10;
  };
  // Digits come out last first. 1234567 with two decimals gives "67", the separator, "5", then
  // "4", "3", a thousands separator, "2" and "1": "12,345.67".
  for (size_t place = 0; place < std::min(decimals, kMostDecimals); ++place) {
    rest = putLastDigit(rest);
  }
  if (decimals > 0) *--at = Intl.decimalSep;
  // Written outside the loop so that a zero whole part still shows: 5 with two decimals is "0.05".
  rest = putLastDigit(rest);
  for (size_t place = 1; rest > 0; ++place) {
    // The separator is written only when another digit follows, so 123 gets none in front.
    if (thousandSep != 0 && place % kGroupSize == 0) *--at = thousandSep;
    rest = putLastDigit(rest);
  }
  if (withSign && value < 0) *--at = '-';
  return {at, end};
}

std::string Sign(int64_t value) {
  return value < 0 ? "-" : "";
}

bool SymbolLeads() {
  return Intl.currencyFmt == CurrencyPos::kBefore ||
         Intl.currencyFmt == CurrencyPos::kBeforeWithBlank;
}

bool SymbolStandsApart() {
  return Intl.currencyFmt == CurrencyPos::kBeforeWithBlank ||
         Intl.currencyFmt == CurrencyPos::kAfterWithBlank;
}

struct AmountPrefix {
  bool negative = false;
  // Parentheses still to be closed; TakeAmountSuffix() counts them down.
  int openParentheses = 0;
};

// Takes signs, parentheses and a leading symbol in whatever order they come, so "-$5" and "$-5"
// both work. Signs do not cancel out: "(-5)" is still minus five.
AmountPrefix TakeAmountPrefix(std::string_view& rest) {
  AmountPrefix prefix;
  bool symbolSeen = Intl.currencySym.empty();
  bool blankAllowed = SymbolStandsApart();
  for (scan::SkipSpace(rest);;) {
    // One blank is allowed, only after the symbol and only if the locale sets the symbol apart.
    // Where it does not, "$ 5" stops at the blank and is malformed.
    if (symbolSeen && blankAllowed && scan::TakeBlank(rest)) {
      blankAllowed = false;
    } else if (Take(rest, '(')) {
      prefix.negative = true;
      ++prefix.openParentheses;
    } else if (SymbolLeads() && Take(rest, Intl.currencySym)) {
      symbolSeen = true;
    } else if (Take(rest, '-')) {
      prefix.negative = true;
    } else {
      return prefix;
    }
  }
}

void TakeAmountSuffix(std::string_view& rest, int& openParentheses) {
  bool blankAllowed = Intl.currencyFmt == CurrencyPos::kAfterWithBlank;
  for (;;) {
    if (blankAllowed && scan::TakeBlank(rest)) {
      blankAllowed = false;
    } else if (openParentheses > 0 && Take(rest, ')')) {
      --openParentheses;
    } else if (SymbolLeads() || !Take(rest, Intl.currencySym)) {
      return;
    }
  }
}

}  // namespace

ParsedNumber ParseCurrency(std::string_view text) {
  AmountPrefix prefix = TakeAmountPrefix(text);
  // Text that cannot begin an amount is malformed, whereas stray text behind one is out of range.
  // An empty text goes on to become zero.
  if (!text.empty() && !IsDigit(text.front()) && text.front() != Intl.decimalSep) return kMalformed;
  const std::optional<int64_t> amount = scan::TakeAmount(text, Intl.currencyDigits);
  if (!amount) return kMalformed;
  // With "kr" after a blank and two decimals, "(12.50 kr)" passes the blank, the symbol and the
  // ")" here and gives -1250.
  TakeAmountSuffix(text, prefix.openParentheses);
  if (!text.empty()) return kOutOfRange;
  // Leftover text is judged before parentheses: "(5" is malformed, but "(5x" is out of range.
  return prefix.openParentheses > 0 ? kMalformed : Signed(*amount, prefix.negative);
}

std::string FormatCurrency(int64_t amount) {
  AmountBuffer buffer;
  const std::string_view gap = SymbolStandsApart() ? " " : "";
  if (!SymbolLeads()) {
    std::string text(PutAmount(buffer, amount, Intl.currencyDigits, Intl.thousandSep));
    text.append(gap).append(Intl.currencySym);
    return text;
  }
  // The sign goes before a leading symbol, as in "-$12.50", so PutAmount() is told to omit its
  // own.
  std::string text = Sign(amount);
  text.append(Intl.currencySym).append(gap);
  text.append(PutAmount(buffer, amount, Intl.currencyDigits, Intl.thousandSep, false));
  return text;
}

ParsedNumber ParseNumber(std::string_view text) {
  const bool negative = TakeSign(text);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // The check works on its own copy of the view, so `text` is still whole for the conversion.
  if (!IsWholeNumber(text)) return kMalformed;
  return Signed(scan::TakeAmount(text, 0).value_or(0), negative);
}

std::string FormatNumber(int64_t value) {
  AmountBuffer buffer;
  return std::string(PutAmount(buffer, value, 0, Intl.thousandSep));
}

ParsedNumber ParseHundredths(std::string_view text) {
  const bool negative = TakeSign(text);
  const std::string whole(scan::TakeDigits(text));
  std::string fraction(Take(text, Intl.decimalSep) ? scan::TakeDigits(text) : "");
  scan::SkipSpace(text);
  if (!text.empty() || (whole.empty() && fraction.empty())) return kMalformed;
  // Pads or cuts to two places: "1.5" becomes "150" and "1.239" becomes "123".
  fraction.resize(kHundredthsPlaces, '0');
  // Five digits at most, leading zeros included: "0001" is as out of range as "1000".
  const std::string digits = whole + fraction;
  if (digits.size() > kHundredthsDigits) return kOutOfRange;
  const int hundredths = LeadingInt(digits);
  // "327.67" gives 32767, the largest value allowed; "327.68" is out of range. The limit applies
  // before the sign, so it is the same both ways.
  return hundredths > std::numeric_limits<int16_t>::max() ? kOutOfRange
                                                          : Signed(hundredths, negative);
}

std::string FormatHundredths(int hundredths) {
  AmountBuffer buffer;
  // No thousands separator is written, since ParseHundredths() accepts none.
  return std::string(PutAmount(buffer, hundredths, kHundredthsPlaces, 0));
}

}  // namespace vantrell
