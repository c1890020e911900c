// The locale: how numbers, dates and times are written. Read from [intl] of win.ini.
#pragma once

#include <array>
#include <string>

#include "platform/os/program_state.h"

namespace vantrell {

enum class CurrencyPos { kBefore, kAfter, kBeforeWithBlank, kAfterWithBlank };

enum class DateOrder { kMonthFirst, kDayFirst, kYearFirst };

// A date picture, as the number of letters that each element has in it: "MMM" is 3.
struct DatePicture {
  DateOrder order = DateOrder::kMonthFirst;
  int month = 1;
  int day = 1;
  int year = 2;
  int weekday = 0;  // 3, 4, or 0 for none.

  bool operator==(const DatePicture&) const = default;
};

// The letters that follow Z on the tabs of books and lists.
enum class Alphabet { kPlain, kSwedish, kDanish };

struct IntlRec {
  int currencyDigits = 2;  // 0 to 9.
  CurrencyPos currencyFmt = CurrencyPos::kBefore;
  char decimalSep = '.';
  char thousandSep = ',';  // Zero for none.
  std::string currencySym = "$";

  DatePicture shortDate{.day = 2};
  char dateSep = '/';

  DatePicture longDate{.month = 4, .day = 2, .year = 4, .weekday = 4};
  // What follows the weekday, the first and the second element of a long date.
  std::array<std::string, 3> longLiterals{", ", " ", ", "};

  bool clock24 = false;
  bool leadingZero = false;  // Of the hours.
  char timeSep = ':';        // Zero for none.
  std::string amText = "AM";
  std::string pmText = "PM";  // Without an AM text, it follows every 24-hour time.

  Alphabet alphabet = Alphabet::kPlain;  // Of the country.
  bool metric = false;                   // Centimetres in place of inches.

  bool operator==(const IntlRec&) const = default;
};

inline IntlRec Intl;

inline const StateReset intlReset = StateReset::ToStart(Intl);

void ReadIntlSettings();  // Everything but the country's alphabet and measure.
void ReadIntlCountry();   // The alphabet and the measure.

}  // namespace vantrell
