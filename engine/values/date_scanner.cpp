/*
 * Splits the text of a date phrase into tokens, each a kind of word with an optional value.
 * ScanDatePhrase() lowers the text and walks it once from the front, sending a place that starts
 * with a digit to TakeDigitForm() and others to TakeWord(), which looks in a fixed vocabulary.
 * Both shorten the same view of the text as they read. When either finds nothing the scan ends,
 * and the tokens gathered so far are the result. The meaning of their order is left to the caller.
 */
#include "engine/values/date_scanner.h"

#include <optional>

#include "engine/values/date.h"
#include "engine/values/scan.h"

namespace vantrell {
namespace {

using enum DateWord;

// More than any phrase can use, and small enough to be multiplied.
constexpr int kLargestNumber = 100'000;

// One entry of the vocabulary. The text must be in lower case, because the input is lowered before
// it is compared. Several spellings may share a word and a value, as "tue" and "tues" do, and a
// word that carries no value keeps 0.
struct Spelling {
  std::string_view text;
  DateWord word;
  int value = 0;
};

// clang-format off
constexpr Spelling kVocabulary[] = {
    {"ago", kAgo},                  {"after", kAfter},              {"following", kAfter},
    {"before", kBefore},            {"preceding", kBefore},         {"from", kFrom},
    {"now", kNow},                  {"beginning", kBeginning},      {"end", kEnd},
    {"in", kOf},                    {"of", kOf},                    {"the", kThe},
    {"last", kLast},                {"this", kThis},                {"next", kNext},
    {"veterans", kVeterans},        {"veterans'", kVeterans},       {"columbus", kColumbus},
    {"lincoln's", kLincolns},       {"birthday", kBirthday},        {",", kComma},
    {"/", kSlash},                  {"'", kApostrophe},             {"-", kDash},

    {"each", kUnusable},            {"every", kUnusable},           {"business", kUnusable},
    {"fortnight", kUnusable},       {"fortnights", kUnusable},      {"ton", kUnusable},
    {"tonight", kUnusable},         {"weekday", kUnusable},

    {"yes", kNearDay, -1},          {"yest", kNearDay, -1},         {"yesterday", kNearDay, -1},
    {"today", kNearDay, 0},         {"tom", kNearDay, 1},           {"tomorrow", kNearDay, 1},

    {"day", kUnit, kUnitDay},       {"week", kUnit, kUnitWeek},     {"month", kUnit, kUnitMonth},
    {"q", kUnit, kUnitQuarter},     {"quarter", kUnit, kUnitQuarter}, {"year", kUnit, kUnitYear},
    {"days", kUnits, kUnitDay},     {"weeks", kUnits, kUnitWeek},   {"months", kUnits, kUnitMonth},
    {"quarters", kUnits, kUnitQuarter}, {"years", kUnits, kUnitYear},

    {"a", kNumber, 1},              {"one", kNumber, 1},            {"two", kNumber, 2},
    {"three", kNumber, 3},          {"four", kNumber, 4},           {"five", kNumber, 5},
    {"six", kNumber, 6},            {"seven", kNumber, 7},          {"eight", kNumber, 8},
    {"nine", kNumber, 9},           {"eleven", kNumber, 11},        {"thirteen", kNumber, 13},
    {"fourteen", kNumber, 14},      {"fifteen", kNumber, 15},       {"sixteen", kNumber, 16},
    {"seventeen", kNumber, 17},     {"nineteen", kNumber, 19},      {"twenty", kNumber, 20},
    {"thirty", kNumber, 30},        {"forty", kNumber, 40},         {"fifty", kNumber, 50},
    {"eighty", kNumber, 80},        {"ninety", kNumber, 90},        {"hundred", kNumber, 100},

    {"first", kOrdinal, 1},         {"second", kOrdinal, 2},        {"third", kOrdinal, 3},
    {"fourth", kOrdinal, 4},        {"fifth", kOrdinal, 5},         {"sixth", kOrdinal, 6},
    {"seventh", kOrdinal, 7},       {"eighth", kOrdinal, 8},        {"ninth", kOrdinal, 9},
    {"tenth", kOrdinal, 10},        {"eleventh", kOrdinal, 11},     {"twelfth", kOrdinal, 12},
    {"thirteenth", kOrdinal, 13},   {"fourteenth", kOrdinal, 14},   {"fifteenth", kOrdinal, 15},
    {"sixteenth", kOrdinal, 16},    {"seventeenth", kOrdinal, 17},  {"eighteenth", kOrdinal, 18},
    {"nineteenth", kOrdinal, 19},   {"twentieth", kOrdinal, 20},    {"thirtieth", kOrdinal, 30},
    {"hundredth", kOrdinal, 100},

    {"sun", kWeekday, 0},           {"sunday", kWeekday, 0},        {"mon", kWeekday, 1},
    {"monday", kWeekday, 1},        {"tue", kWeekday, 2},           {"tues", kWeekday, 2},
    {"tuesday", kWeekday, 2},       {"wed", kWeekday, 3},           {"wednesday", kWeekday, 3},
    {"thu", kWeekday, 4},           {"thur", kWeekday, 4},          {"thurs", kWeekday, 4},
    {"thursday", kWeekday, 4},      {"fri", kWeekday, 5},           {"friday", kWeekday, 5},
    {"sat", kWeekday, 6},           {"saturday", kWeekday, 6},

    {"sundays", kWeekdays, 0},      {"mondays", kWeekdays, 1},      {"tuesdays", kWeekdays, 2},
    {"wednesdays", kWeekdays, 3},   {"thursdays", kWeekdays, 4},    {"fridays", kWeekdays, 5},
    {"saturdays", kWeekdays, 6},

    {"jan", kMonthName, 1},         {"january", kMonthName, 1},     {"feb", kMonthName, 2},
    {"february", kMonthName, 2},    {"mar", kMonthName, 3},         {"march", kMonthName, 3},
    {"apr", kMonthName, 4},         {"april", kMonthName, 4},       {"may", kMonthName, 5},
    {"jun", kMonthName, 6},         {"june", kMonthName, 6},        {"jul", kMonthName, 7},
    {"july", kMonthName, 7},        {"aug", kMonthName, 8},         {"august", kMonthName, 8},
    {"sep", kMonthName, 9},         {"sept", kMonthName, 9},        {"september", kMonthName, 9},
    {"oct", kMonthName, 10},        {"october", kMonthName, 10},    {"nov", kMonthName, 11},
    {"november", kMonthName, 11},   {"dec", kMonthName, 12},        {"december", kMonthName, 12},
};
// clang-format on

bool SuffixFits(int number, std::string_view suffix) {
  // "th" passes for every number that is no day of a month.
  return suffix == OrdinalSuffix(number) || (number > kMaxDayOfMonth && suffix == "th");
}

std::optional<DateToken> TakeDigitForm(std::string_view& rest) {
  // All the digits are taken even when the value is cut to the limit, so the tail of a long number
  // is not read as a second one. A cut number is far beyond any valid day or year.
  const int number = std::min(LeadingInt(scan::TakeDigits(rest)), kLargestNumber);
  // The letter must touch the digits: "2q" is one token, while "2 q" becomes a number and a unit.
  if (scan::Take(rest, 'q')) return DateToken{kQuarterNumber, number};
  for (const std::string_view suffix : {"st", "nd", "rd", "th"}) {
    if (!scan::Take(rest, suffix)) continue;
    // A suffix that does not fit, as in "22th", ends the scan before this number instead of
    // passing it on as a plain one.
    return SuffixFits(number, suffix) ? std::optional(DateToken{kOrdinal, number}) : std::nullopt;
  }
  return DateToken{kNumber, number};
}

std::optional<DateToken> TakeWord(std::string_view& rest) {
  // Starts with an empty text, so the first spelling that matches is longer and replaces it.
  Spelling longest{};
  for (const Spelling& spelling : kVocabulary) {
    // The longest match has to win because many spellings begin with another: "month" starts with
    // "mon" and would otherwise be read as Monday, and "weekday" would fall apart into "week" and
    // "day". The order of the table therefore does not matter, except that the first of two equal
    // spellings would win. No space is needed after a word, so "nextweek" gives the two tokens of
    // "next week".
    if (spelling.text.size() > longest.text.size() && rest.starts_with(spelling.text)) {
      longest = spelling;
    }
  }
  if (!scan::Take(rest, longest.text)) return std::nullopt;
  return DateToken{longest.word, longest.value};
}

}  // namespace

// Meant for the days of a month; SuffixFits() adds its own rule for larger numbers.
std::string_view OrdinalSuffix(int number) {
  constexpr std::string_view kSuffixes[] = {"th", "st", "nd", "rd"};
  const int lastDigit = number % 10;
  // The last digit picks the suffix, except from 10 to 19: 22 gives "nd", but 12 / 10 is 1, so 12
  // gives "th". The digits 0 and 4 to 9 use entry 0.
  return kSuffixes[lastDigit < 1 || lastDigit > 3 || number / 10 == 1 ? 0 : lastDigit];
}

std::vector<DateToken> ScanDatePhrase(std::string_view text) {
  // Must live as long as the loop, since rest is a view into it.
  const std::string lowered = AnsiLower(text);
  std::string_view rest = lowered;
  std::vector<DateToken> tokens;
  // Spaces are skipped before the test for the end, so blanks at the end of the text do not count
  // as an unknown word. "3 Weeks ago" gives kNumber 3, kUnits with kUnitWeek, and kAgo.
  for (scan::SkipSpace(rest); !rest.empty(); scan::SkipSpace(rest)) {
    const std::optional<DateToken> token = IsDigit(rest[0]) ? TakeDigitForm(rest) : TakeWord(rest);
    // Text after an unknown character is dropped without an error: "friday (late)" is read as
    // "friday". A word listed as kUnusable does produce a token, so "friday fortnight" is not cut
    // down to "friday" in the same way.
    if (!token) break;
    tokens.push_back(*token);
  }
  return tokens;
}

}  // namespace vantrell
