/*
 * Fills the shared Intl record from the settings section, with a default for each setting. Date
 * pictures are consumed from the front, as runs of element letters with literal text between them,
 * and reduced to letter counts, an order and separators. The two public functions write different
 * members of Intl, so neither undoes the other's work.
 */
#include "engine/values/intl.h"

#include <algorithm>
#include <optional>

#include "engine/values/scan.h"
#include "platform/os/profile.h"

namespace vantrell {
namespace {

constexpr std::string_view kSection = "intl";
constexpr std::string_view kDefaultShortDate = "M/dd/yy";
constexpr std::string_view kDefaultLongDate = "dddd, MMMM dd, yyyy";
constexpr size_t kMaxSetting = 20;
constexpr size_t kMaxLiteral = 7;
constexpr int kMaxCurrencyDigits = 9;
constexpr int kShortestName = 3;  // "ddd" and "MMM" are names; fewer letters are numbers.
constexpr int kLongestElement = 4;

enum Country { kDenmark = 45, kSweden = 46, kNorway = 47, kFinland = 358 };

// A run of one of the letters "d", "M" and "y" in a date picture.
struct Element {
  char letter;
  int length;

  bool IsName() const { return letter != 'y' && length >= kShortestName; }
  bool IsWeekday() const { return letter == 'd' && IsName(); }
  bool EndsPicture() const { return letter == 'y' && length == 1; }
};

bool StartsElement(char c) {
  return c == 'd' || c == 'M' || c == 'y';
}

// `rest` must not be empty. A run stops at four letters, so "ddddd" is read as an element of four
// and then one of a single letter.
std::optional<Element> ScanDatePictureItem(std::string_view& rest) {
  if (!StartsElement(rest.front())) return std::nullopt;
  Element element{rest.front(), 0};
  while (element.length < kLongestElement && scan::Take(rest, element.letter)) ++element.length;
  return element;
}

// The text up to the next element, without the quotes that hide the elements' letters.
std::string ReadDatePictureText(std::string_view& rest) {
  std::string literal;
  // Quotes only switch the state and are never copied. After an unpaired quote, the whole
  // remainder is literal, element letters included.
  for (bool quoted = false; !rest.empty() && (quoted || !StartsElement(rest.front()));
       rest.remove_prefix(1)) {
    if (rest.front() == '\'') {
      quoted = !quoted;
    } else {
      literal += rest.front();
    }
  }
  // A literal over seven characters keeps six and ends in a blank: "abcdefgh" becomes "abcdef ".
  return literal.size() > kMaxLiteral ? Left(literal, kMaxLiteral - 1) + ' ' : literal;
}

void StoreElement(DatePicture& picture, const Element& element, bool isFirst) {
  DateOrder order = DateOrder::kMonthFirst;
  if (element.letter == 'M') {
    picture.month = element.length;
  } else if (element.letter == 'd') {
    picture.day = element.length;
    order = DateOrder::kDayFirst;
  } else {
    // Only "yyyy" gives four digits; "yy" and "yyy" both give two.
    picture.year = element.length == kLongestElement ? kLongestElement : 2;
    order = DateOrder::kYearFirst;
  }
  // The first element alone decides the order; the other two are not compared.
  if (isFirst) picture.order = order;
}

void ReadShortDatePicture(std::string_view rest) {
  // Elements that the picture lacks keep these defaults: one letter for month and day, two for the
  // year.
  Intl.shortDate = {};
  Intl.dateSep = '/';
  for (bool isFirst = true; !rest.empty(); isFirst = false) {
    const std::optional<Element> element = ScanDatePictureItem(rest);
    // A single "y" ends the reading, and what was stored before it stays: "d/M/y" is day first
    // with a two-digit year.
    if (element && element->EndsPicture()) return;
    if (element && !element->IsName()) {
      StoreElement(Intl.shortDate, *element, isFirst);
      // "dd.MM.yyyy" gives day first, a "." separator and the lengths 2, 2 and 4.
      if (isFirst && !rest.empty()) Intl.dateSep = rest.front();
    } else {
      // A name, or a character where an element should start, brings back month first and "/", but
      // the lengths already read remain.
      Intl.shortDate.order = DateOrder::kMonthFirst;
      Intl.dateSep = '/';
    }
    // Exactly one separator character is dropped after each element, so the second character of a
    // longer separator reaches the branch above.
    if (!rest.empty()) rest.remove_prefix(1);
  }
}

void ReadLongDatePicture(std::string_view rest) {
  // Missing elements keep the default lengths, except the weekday, which is present only if the
  // picture has it.
  Intl.longDate = IntlRec().longDate;
  Intl.longDate.weekday = 0;
  // Text before the first element takes the place of the weekday's literal, and a weekday found
  // later overwrites it.
  Intl.longLiterals = {ReadDatePictureText(rest)};
  for (size_t elements = 0; !rest.empty();) {
    // The optional cannot be empty: ReadDatePictureText() stops only at the end or at an element's
    // letter.
    const Element element = *ScanDatePictureItem(rest);
    if (element.EndsPicture()) return;
    const std::string literal = ReadDatePictureText(rest);
    if (element.IsWeekday()) {
      Intl.longDate.weekday = element.length;
      Intl.longLiterals[0] = literal;
    } else {
      // The weekday is not counted, so "dddd, MMMM dd, yyyy" is month first, with the literals ",
      // ", " " and ", ". Text after the third element is dropped.
      StoreElement(Intl.longDate, element, ++elements == 1);
      if (elements < Intl.longLiterals.size()) Intl.longLiterals[elements] = literal;
    }
  }
}

// Zero for a key whose value is empty.
char FirstChar(const os::Profile& intl, std::string_view key, std::string_view fallback) {
  return intl.Text(key, fallback)[0];
}

void ReadNumberSettings(const os::Profile& intl) {
  Intl.currencyDigits = std::clamp(intl.Int("iDigits", 2), 0, kMaxCurrencyDigits);
  // The clamp keeps the cast within the enumerators, whose order is that of the setting's values 0
  // to 3.
  Intl.currencyFmt = static_cast<CurrencyPos>(
      std::clamp(intl.Int("iCurrency", 0), 0, static_cast<int>(CurrencyPos::kAfterWithBlank)));
  Intl.currencySym = Left(intl.Text("sCurrency", "$"), kMaxSetting);
  Intl.decimalSep = FirstChar(intl, "sDecimal", ".");
  Intl.thousandSep = FirstChar(intl, "sThousand", ",");
  // Amounts written with these could not be read back.
  if (Intl.decimalSep == 0) Intl.decimalSep = '.';
  // Compared after the decimal separator has its fallback: an empty "sDecimal" with "." for
  // thousands leaves "." for decimals and no thousands separator.
  if (Intl.thousandSep == Intl.decimalSep) Intl.thousandSep = 0;
}

void ReadTimeSettings(const os::Profile& intl) {
  Intl.clock24 = intl.Int("iTime", 0) != 0;
  Intl.leadingZero = intl.Int("iTLZero", 0) != 0;
  Intl.timeSep = FirstChar(intl, "sTime", ":");
  Intl.amText = Left(intl.Text("s1159", "AM"), kMaxSetting);
  Intl.pmText = Left(intl.Text("s2359", "PM"), kMaxSetting);
}

}  // namespace

void ReadIntlSettings() {
  const os::Profile intl = os::WinIni(kSection);
  ReadNumberSettings(intl);
  // The picture is a temporary that lives until the reader returns, so a reader must copy what it
  // keeps and hold no view of it.
  ReadShortDatePicture(Left(intl.Text("sShortDate", kDefaultShortDate), kMaxSetting));
  ReadLongDatePicture(intl.Text("sLongDate", kDefaultLongDate));
  ReadTimeSettings(intl);
}

void ReadIntlCountry() {
  const os::Profile intl = os::WinIni(kSection);
  const int country = intl.Int("iCountry", 0);
  Intl.metric = intl.Int("iMeasure", 1) == 0;
  // Set first, so that a change to a country outside the two groups clears an earlier alphabet.
  Intl.alphabet = Alphabet::kPlain;
  if (country == kSweden || country == kFinland) Intl.alphabet = Alphabet::kSwedish;
  if (country == kDenmark || country == kNorway) Intl.alphabet = Alphabet::kDanish;
}

}  // namespace vantrell
