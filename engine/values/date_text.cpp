/*
 * Reads dates that a user types and writes them back in the locale's short and long pictures.
 * Reading tries the recurrence words, then plain numbers with the locale's separator, then English
 * phrases, and checks at the end that the day exists. Writing starts from a day number, shortens
 * the year where that is unambiguous and puts the parts in the picture's order. Both directions
 * depend on the settings in Intl, and two-digit years also on PlaceYear(), so a text should be
 * read under the settings it was written with.
 */
#include "engine/values/date_text.h"

#include <array>
#include <charconv>
#include <limits>

#include "engine/values/date_phrase.h"
#include "engine/values/intl.h"
#include "engine/values/scan.h"

namespace vantrell {
namespace {

constexpr int kMonthDayYear = 2000;  // A leap year.
// Serves both as the picture form and as the number of letters kept: "January" becomes "Jan".
constexpr int kShortName = 3;
constexpr int kFullName = 4;

// A month and day may end with a separator, as FormatDate() writes them.
std::optional<DateRec> ParseNumericDate(std::string_view rest, bool monthDayOnly) {
  std::array<int, 3> numbers{};
  const size_t count = monthDayOnly ? 2 : 3;
  for (size_t i = 0; i < count; ++i) {
    // The separator must directly follow the number before it, but spaces may come after it: "3/
    // 11" is read here and "3 /11" is not.
    if (i > 0 && !scan::Take(rest, Intl.dateSep)) return std::nullopt;
    scan::SkipSpace(rest);
    const std::string_view digits = scan::TakeDigits(rest);
    if (digits.empty()) return std::nullopt;
    numbers[i] = LeadingInt(digits);
  }
  if (monthDayOnly) scan::Take(rest, Intl.dateSep);
  scan::SkipSpace(rest);
  // Leftover text fails only this form; ParseDateText() then tries the whole text as a phrase.
  if (!rest.empty()) return std::nullopt;
  return monthDayOnly ? MonthDayInOrder(numbers[0], numbers[1], kMonthDayYear)
                      : DateInOrder(numbers[0], numbers[1], numbers[2]);
}

// Room for three numbers of up to 12 characters and the two separators between them.
using DateBuffer = std::array<char, 40>;

// Writes a day, a month or a year at `at` and gives the end of what it wrote; a picture's two
// letters give a single digit a leading zero.
char* PutNumber(char* at, int number, int form) {
  if (form == 2 && number < 10) *at++ = '0';
  // For a 32-bit int digits10 is 9, and two more leave room for the tenth digit and a minus sign,
  // so the conversion cannot run out of space.
  return std::to_chars(at, at + std::numeric_limits<int>::digits10 + 2, number).ptr;
}

std::string NumberText(int number, int form) {
  DateBuffer buffer;
  return std::string(buffer.data(), PutNumber(buffer.data(), number, form));
}

std::string NameText(std::string_view name, int form) {
  return Left(name, form == kShortName ? kShortName : name.size());
}

// Two digits only where they are read back as the same year.
int ShownYear(int year, const DatePicture& picture) {
  // With a year window ending in 30, 1995 is shown as 95, but 2031 stays whole because 31 would be
  // read back as 1931.
  return picture.year == 2 && PlaceYear(year % 100) == year ? year % 100 : year;
}

std::string Join(const LongDateParts& parts, DateOrder order, const std::string& firstGap,
                 const std::string& secondGap) {
  // The gaps belong to positions, not to parts: the first gap follows whichever part leads.
  switch (order) {
    case DateOrder::kDayFirst: return parts.day + firstGap + parts.month + secondGap + parts.year;
    case DateOrder::kYearFirst: return parts.year + firstGap + parts.month + secondGap + parts.day;
    default: return parts.month + firstGap + parts.day + secondGap + parts.year;
  }
}

}  // namespace

std::optional<DateRec> ParseDateText(std::string_view text, bool monthDayOnly) {
  if (IsRecurWord(text)) {
    // Returned before the validity check, which a recurring date would fail because it has no
    // month or day.
    return monthDayOnly ? std::nullopt : std::optional(DateRec{.recurring = true});
  }
  std::optional<DateRec> date = ParseNumericDate(text, monthDayOnly);
  if (!date) date = ParseDatePhrase(text);
  if (!date) return std::nullopt;
  // Must come before the check: with the leap year in place "feb 29" is accepted in any year.
  // Without monthDayOnly it is refused when its year has no such day.
  if (monthDayOnly) date->year = kMonthDayYear;
  return IsValidDate(*date) ? date : std::nullopt;
}

DayNum DateTextToDayNum(std::string_view text, bool monthDayOnly) {
  // Unreadable text and a recurrence word both end as kNoDate, so a caller that must tell them
  // apart needs ParseDateText().
  return DateToDayNum(ParseDateText(text, monthDayOnly).value_or(DateRec()));
}

bool IsRecurWord(std::string_view text) {
  static constexpr std::array kWords{"each", "every", "recur", "recurring", "lots", "many", "*"};
  // The whole text has to be one of the words: "every" matches, "every friday" does not.
  return std::ranges::any_of(kWords, [&](const char* word) { return EqualsNoCase(text, word); });
}

std::string FormatDate(DayNum day, bool monthDayOnly) {
  if (day == kNoDate) return {};
  DateRec date = DayNumToDate(day);
  // Done here because ApplyDatePicture() writes the year exactly as it is given.
  date.year = ShownYear(date.year, Intl.shortDate);
  return ApplyDatePicture(date, monthDayOnly);
}

std::string ApplyDatePicture(const DateRec& date, bool monthDayOnly) {
  struct Part {
    int number = 0;
    int form = 0;
    bool shown = true;
  };
  const DatePicture& picture = Intl.shortDate;
  const Part day{date.day, picture.day};
  const Part month{date.month, picture.month};
  const Part year{date.year, picture.year, !monthDayOnly};  // Its place stays, after a separator.
  // Leaving out a leading year would put a separator at the front. Month first avoids that and
  // agrees with how MonthDayInOrder() reads a year-first locale.
  const bool yearWouldLead = monthDayOnly && picture.order == DateOrder::kYearFirst;
  const DateOrder order = yearWouldLead ? DateOrder::kMonthFirst : picture.order;
  const std::array parts = order == DateOrder::kDayFirst    ? std::array{day, month, year}
                           : order == DateOrder::kYearFirst ? std::array{year, month, day}
                                                            : std::array{month, day, year};
  DateBuffer buffer;
  char* end = buffer.data();
  for (const Part& part : parts) {
    // The address tells the first part from the rest, so the loop variable must stay a reference.
    // For 11 March with two-digit forms and "/", the month-and-day text is "03/11/".
    if (&part != parts.data()) *end++ = Intl.dateSep;
    if (part.shown) end = PutNumber(end, part.number, part.form);
  }
  return std::string(buffer.data(), end);
}

std::optional<LongDateParts> GetLongDateParts(DayNum day) {
  const DateRec date = DayNumToDate(day);
  // kNoDate arrives here as an empty date and is refused too.
  if (!IsValidDate(date)) return std::nullopt;
  const DatePicture& picture = Intl.longDate;
  // Other month forms are written as numbers.
  const bool namesMonth = picture.month == kShortName || picture.month == kFullName;
  return LongDateParts{
      .weekday = picture.weekday == 0 ? "" : NameText(WeekdayName(Weekday(day)), picture.weekday),
      .day = NumberText(date.day, picture.day),
      .month = namesMonth ? NameText(MonthName(date.month), picture.month)
                          : NumberText(date.month, picture.month),
      .year = NumberText(ShownYear(date.year, picture), picture.year)};
}

std::string FormatLongDate(DayNum day, bool withWeekday) {
  const std::optional<LongDateParts> parts = GetLongDateParts(day);
  if (!parts) return {};
  const auto& [afterWeekday, firstGap, secondGap] = Intl.longLiterals;
  const std::string date = Join(*parts, Intl.longDate.order, firstGap, secondGap);
  if (!withWeekday || parts->weekday.empty()) return date;
  // A picture without text after the weekday still gets a space, so that the name does not run
  // into the date.
  return parts->weekday + (afterWeekday.empty() ? " " : afterWeekday) + date;
}

}  // namespace vantrell
