/*
 * Reads a date from English words by matching a list of tokens against a set of phrase forms.
 * ParseDatePhrase() scans the text, and WholeDate() hands each form its own copy of the tokens
 * until one accepts the phrase to its end. Helpers named Take read from the front of the caller's
 * phrase, while those that get a copy must account for all of it. An offset such as "the day
 * before ..." calls WholeDate() again for the rest. Years and days that are not said come from
 * GetToday(), and numbers follow the locale's date order.
 */
#include "engine/values/date_phrase.h"

#include <algorithm>
#include <functional>
#include <span>

#include "engine/values/intl.h"
#include "engine/values/relative_date.h"

namespace vantrell {
namespace {

using enum DateWord;
using MaybeDate = std::optional<DateRec>;

// Also bounds the recursion: OffsetDate() uses up at least two tokens before it calls WholeDate()
// again, so the nesting stays within 75 levels.
constexpr size_t kMaxTokens = 150;
constexpr int kQuarters = 4;

// The tokens not yet read. Phrases cannot be told apart by their next token alone, so each form
// is tried on a copy.
class Phrase {
 public:
  // Holds a view, which makes copies cheap; the tokens must outlive the phrase and its copies.
  explicit Phrase(std::span<const DateToken> tokens) : rest_(tokens) {}

  bool AtEnd() const { return rest_.empty(); }

  // Takes these words if they come next; value(i) is then that of the i-th of them.
  bool Take(std::initializer_list<DateWord> words) {
    if (words.size() > rest_.size()) return false;
    const std::span<const DateToken> next = rest_.first(words.size());
    // A failed match changes neither span, so another form can be tried at the same place and
    // value() still refers to the last words taken.
    if (!std::ranges::equal(next, words, {}, &DateToken::word)) return false;
    taken_ = next;
    rest_ = rest_.subspan(next.size());
    return true;
  }
  bool Take(DateWord word) { return Take({word}); }

  bool TakeUnit(DateUnit wanted) {
    // The value is compared before anything is taken, so "columbus week" leaves "week" unread.
    return !AtEnd() && rest_.front().value == wanted && Take(kUnit);
  }

  // Takes the words only if they are all that is left.
  bool Is(std::initializer_list<DateWord> words) {
    return words.size() == rest_.size() && Take(words);
  }

  int value(size_t i = 0) const { return taken_[i].value; }
  DateUnit unit(size_t i = 0) const { return static_cast<DateUnit>(value(i)); }

 private:
  std::span<const DateToken> rest_;
  std::span<const DateToken> taken_;
};

// Declared early because OffsetDate() and WholeDate() call each other.
MaybeDate WholeDate(Phrase phrase);

int ThisYear() {
  return GetTodayDate().year;
}

MaybeDate Found(DayNum day) {
  return day == kNoDate ? MaybeDate() : DayNumToDate(day);
}

// -1, 0 or 1 for "last", "this" or "next".
std::optional<int> TakeStep(Phrase& phrase) {
  if (phrase.Take(kLast)) return -1;
  if (phrase.Take(kNext)) return 1;
  return phrase.Take(kThis) ? std::optional(0) : std::nullopt;
}

// "first" or "twenty-first".
std::optional<int> TakeOrdinal(Phrase& phrase) {
  if (phrase.Take(kOrdinal)) return phrase.value();
  if (!phrase.Take({kNumber, kDash, kOrdinal})) return std::nullopt;
  const int tens = phrase.value(0);
  const int ones = phrase.value(2);
  // "twenty-first" gives 20 + 1 = 21. A pair that does not combine, such as "twenty-fifteenth",
  // gives 0, which is no day of a month.
  return tens % 10 == 0 && ones <= 10 ? tens + ones : 0;
}

DateRec QuarterStart(int quarter, int year) {
  // Quarter 2 starts in month 3 * 2 - 2 = 4. A quarter outside 1 to 4 gets month 0, so that
  // DateToDayNum() turns it into kNoDate.
  return {quarter >= 1 && quarter <= kQuarters ? 3 * quarter - 2 : 0, 1, year};
}

DatePeriod PeriodFrom(DateUnit unit, const DateRec& first) {
  return {unit, DateToDayNum(first)};
}

// "may", "next may", "may '95".
std::optional<DatePeriod> WholeMonth(Phrase phrase) {
  if (phrase.Is({kMonthName, kApostrophe, kNumber}) || phrase.Is({kMonthName, kComma, kNumber})) {
    return PeriodFrom(kUnitMonth, {phrase.value(0), 1, PlaceYear(phrase.value(2))});
  }
  // The step counts calendar years, not the nearest month of that name: "next may" said in March
  // 2001 is May 2002. Without a step word the month is in this year.
  const int years = TakeStep(phrase).value_or(0);
  if (!phrase.Is({kMonthName})) return std::nullopt;
  return PeriodFrom(kUnitMonth, {phrase.value(), 1, ThisYear() + years});
}

// "next week", "the year".
std::optional<DatePeriod> WholeRelativePeriod(Phrase phrase) {
  const std::optional<int> step = phrase.Take(kThe) ? 0 : TakeStep(phrase);
  if (!step || !phrase.Is({kUnit})) return std::nullopt;
  return PeriodAround(GetToday(), phrase.unit(), *step);
}

std::optional<DatePeriod> WholeNamedPeriod(Phrase phrase) {
  const std::optional<DatePeriod> month = WholeMonth(phrase);
  return month ? month : WholeRelativePeriod(phrase);
}

// Also "1995" and "2q 95".
std::optional<DatePeriod> WholePeriod(Phrase phrase) {
  // A lone number is a year here, as in "end of 1995". WholeNamedPeriod() leaves it out, so "1995"
  // by itself is not taken for a date.
  if (phrase.Is({kNumber})) return PeriodFrom(kUnitYear, {1, 1, PlaceYear(phrase.value())});
  if (!phrase.Take(kQuarterNumber)) return WholeNamedPeriod(phrase);
  const int quarter = phrase.value();
  // The slash or comma is optional: "2q/95", "2q, 95" and "2q 95" read alike.
  if (!phrase.Take(kSlash)) phrase.Take(kComma);
  if (!phrase.Is({kNumber})) return std::nullopt;
  return PeriodFrom(kUnitQuarter, QuarterStart(quarter, PlaceYear(phrase.value())));
}

// "3/11", "3-11-26".
MaybeDate NumericDate(Phrase phrase) {
  // Trying one joint at a time refuses a mixture such as "3/11-26".
  for (const DateWord joint : {kSlash, kDash}) {
    if (phrase.Is({kNumber, joint, kNumber})) {
      return MonthDayInOrder(phrase.value(0), phrase.value(2), ThisYear());
    }
    if (phrase.Is({kNumber, joint, kNumber, joint, kNumber})) {
      return DateInOrder(phrase.value(0), phrase.value(2), phrase.value(4));
    }
  }
  return std::nullopt;
}

// "may 5", "5 may", "the second quarter", "columbus day"; the year is left out.
MaybeDate TakeDayOfYear(Phrase& phrase) {
  if (phrase.Take(kMonthName)) {
    const int month = phrase.value();
    if (const std::optional<int> day = TakeOrdinal(phrase)) return DateRec{month, *day};
    return phrase.Take(kNumber) ? DateRec{month, phrase.value()} : MaybeDate();
  }
  if (phrase.Take({kNumber, kMonthName})) return DateRec{phrase.value(1), phrase.value(0)};
  if (phrase.Take(kQuarterNumber)) return QuarterStart(phrase.value(), 0);
  if (phrase.Take({kLincolns, kBirthday})) return DateRec{2, 12};
  if (phrase.Take(kColumbus)) return phrase.TakeUnit(kUnitDay) ? DateRec{10, 12} : MaybeDate();
  if (phrase.Take(kVeterans)) return phrase.TakeUnit(kUnitDay) ? DateRec{11, 11} : MaybeDate();
  // After "the" only an ordinal will do; without it "second quarter" and "2 quarter" both pass.
  const bool numbered =
      phrase.Take(kThe) ? phrase.Take(kOrdinal) : phrase.Take(kOrdinal) || phrase.Take(kNumber);
  if (!numbered) return std::nullopt;
  // Must be read before TakeUnit(), which replaces the words that value() looks at.
  const int quarter = phrase.value();
  return phrase.TakeUnit(kUnitQuarter) ? QuarterStart(quarter, 0) : MaybeDate();
}

MaybeDate CalendarDate(Phrase phrase) {
  if (phrase.Is({kMonthName, kNumber})) {
    const int number = phrase.value(1);
    // A number too large for a day is a year: "may 95" is 1 May of the placed year 95, while "may
    // 5" is a day in this year.
    if (number > kMaxDayOfMonth) return DateRec{phrase.value(0), 1, PlaceYear(number)};
    return DateRec{phrase.value(0), number, ThisYear()};
  }
  MaybeDate date = TakeDayOfYear(phrase);
  if (!date) return std::nullopt;
  // The year comes last so that one reading of the day serves "may 5", "may 5 95" and "may 5, 95".
  if (phrase.AtEnd()) return DateRec{date->month, date->day, ThisYear()};
  phrase.Take(kComma);
  if (!phrase.Is({kNumber})) return std::nullopt;
  return DateRec{date->month, date->day, PlaceYear(phrase.value())};
}

MaybeDate PeriodStart(Phrase phrase) {
  const std::optional<DatePeriod> period = WholeNamedPeriod(phrase);
  return period ? Found(period->first) : std::nullopt;
}

// "tomorrow", "next friday", "3 weeks ago".
MaybeDate RelativeDay(Phrase phrase) {
  const DayNum today = GetToday();
  if (phrase.Is({kNearDay})) return Found(AddDays(today, phrase.value()));
  // Both unit words are tried, since "a week ago" has the singular and "3 weeks ago" the plural.
  for (const DateWord units : {kUnits, kUnit}) {
    if (phrase.Is({kNumber, units, kAgo})) {
      return Found(MoveByUnits(today, phrase.unit(1), -phrase.value(0)));
    }
    if (phrase.Is({kNumber, units, kFrom, kNow})) {
      return Found(MoveByUnits(today, phrase.unit(1), phrase.value(0)));
    }
  }
  const int weeks = TakeStep(phrase).value_or(0);
  if (!phrase.Is({kWeekday})) return std::nullopt;
  // Weekdays count from 0 at Sunday but NthUnitOf() gets a count from 1, so Friday asks for day 5
  // + 1 = 6. This needs weeks that start on Sunday. A plain "friday" is that of the current week,
  // even if it has passed.
  return Found(NthUnitOf(PeriodAround(today, kUnitWeek, weeks), kUnitDay, phrase.value() + 1));
}

using Position = std::function<DayNum(const DatePeriod&)>;

// "end", "last friday", "third week", "21st".
Position TakePosition(Phrase& phrase) {
  using std::placeholders::_1;
  if (phrase.Take(kBeginning)) return &DatePeriod::first;
  if (phrase.Take(kEnd)) return LastDayOf;
  if (phrase.Take({kLast, kWeekday})) return std::bind(LastWeekdayOf, _1, phrase.value(1));
  // Must come before TakeOrdinal(), which would take "third" alone and leave "monday" in the way
  // of the "of".
  if (phrase.Take({kOrdinal, kWeekday})) {
    return std::bind(NthWeekdayOf, _1, phrase.value(1), phrase.value(0));
  }
  const std::optional<int> n = TakeOrdinal(phrase);
  if (!n) return nullptr;
  // An ordinal without a unit counts days, as in "21st of may". The ordinal was copied into n
  // because taking the unit replaces the words behind value().
  return std::bind(NthUnitOf, _1, phrase.Take(kUnit) ? phrase.unit() : kUnitDay, *n);
}

MaybeDate PositionInPeriod(Phrase phrase) {
  phrase.Take(kThe);
  const Position position = TakePosition(phrase);
  if (!position || !phrase.Take(kOf)) return std::nullopt;
  const std::optional<DatePeriod> period = WholePeriod(phrase);
  return period ? Found(position(*period)) : std::nullopt;
}

// "2 fridays after ...", "the day before ...".
MaybeDate OffsetDate(Phrase phrase) {
  // Only a cardinal number goes with a plural, "ago" and "from".
  const bool cardinal = phrase.Take(kNumber);
  if (!cardinal) phrase.Take(kThe);
  // Without a number or an ordinal the count is 1: "the day before" is one day back, "third friday
  // after" three Fridays on.
  int count = cardinal || phrase.Take(kOrdinal) ? phrase.value() : 1;

  const bool byWeekdays = phrase.Take(kWeekday) || (cardinal && phrase.Take(kWeekdays));
  if (!byWeekdays && !phrase.Take(kUnit) && !(cardinal && phrase.Take(kUnits))) return std::nullopt;
  // Each value is saved before the next Take() replaces it: first the count, now the weekday or
  // unit.
  const int step = phrase.value();

  // "ago" can also be followed by a date here: "3 weeks ago tomorrow" counts back from tomorrow.
  if (phrase.Take(kBefore) || (cardinal && phrase.Take(kAgo))) {
    count = -count;
  } else if (!phrase.Take(kAfter) && !(cardinal && phrase.Take(kFrom))) {
    return std::nullopt;
  }
  // A base that is not understood, or does not exist in its year, becomes kNoDate.
  const DayNum base = DateToDayNum(WholeDate(phrase).value_or(DateRec()));
  return Found(byWeekdays ? MoveByWeekdays(base, step, count)
                          : MoveByUnits(base, static_cast<DateUnit>(step), count));
}

MaybeDate WholeDate(Phrase phrase) {
  // The first form to give a date ends the search. Each form takes its phrase by value, so a
  // failed attempt leaves nothing consumed for the next one; a new form needs the same signature.
  for (const auto form :
       {NumericDate, CalendarDate, PeriodStart, RelativeDay, PositionInPeriod, OffsetDate}) {
    if (const MaybeDate date = form(phrase)) return date;
  }
  return std::nullopt;
}

}  // namespace

MaybeDate ParseDatePhrase(std::string_view text) {
  // Kept in a variable because the phrase only views the tokens.
  const std::vector<DateToken> tokens = ScanDatePhrase(text);
  return tokens.size() <= kMaxTokens ? WholeDate(Phrase(tokens)) : std::nullopt;
}

DateRec DateInOrder(int first, int second, int third) {
  // With the year first, "26-3-11" is month 3, day 11 and the placed year 26.
  if (Intl.shortDate.order == DateOrder::kYearFirst) return {second, third, PlaceYear(first)};
  return MonthDayInOrder(first, second, PlaceYear(third));
}

DateRec MonthDayInOrder(int first, int second, int year) {
  // Year-first order falls through to month before day. "3/11" is 3 November with the day first
  // and 11 March otherwise.
  if (Intl.shortDate.order == DateOrder::kDayFirst) return {second, first, year};
  return {first, second, year};
}

}  // namespace vantrell
