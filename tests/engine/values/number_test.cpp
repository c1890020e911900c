/*
 * Checks reading and writing of amounts, whole numbers and hundredths. An amount is an int32 that
 * counts the smallest unit the locale shows, so the same integer is written differently as the
 * number of decimals changes. UseLocale must come before the calls, because parsing and formatting
 * both follow the current Intl record. Failures are told apart as malformed or out of range, and
 * the tables turn both into text so that one column can hold values and faults.
 */
#include "engine/values/number_text.h"
#include "tests/engine/values/locale_test.h"

namespace vantrell {
namespace {

using NumberTest = LocaleTest;

// Each text with its value, "malformed" or "range".
void ExpectValues(ParsedNumber (*parse)(std::string_view),
                  const std::vector<std::pair<std::string, std::string>>& cases) {
  for (const auto& [text, expected] : cases) {
    const ParsedNumber parsed = parse(text);
    // This is worked out for good results as well, but used only when there is no value.
    const char* fault = parsed.status == ParsedNumber::kMalformed ? "malformed" : "range";
    EXPECT_EQ(parsed ? std::to_string(*parsed) : fault, expected) << text;
  }
}

TEST_F(NumberTest, ReadsAmounts) {
  // A third decimal is rounded, 9.999 to 1000, while the exact half in 12.345 goes down to 1234.
  // An empty text counts as zero here, unlike in ParseNumber. The last amount is one hundredth
  // above INT32_MAX.
  ExpectValues(ParseCurrency, {{"$1,234.50", "123450"},
                               {"(12.345)", "-1234"},
                               {"9.999", "1000"},
                               {"-$.5", "-50"},
                               {"", "0"},
                               {"1,23", "malformed"},
                               {"(12.5", "malformed"},
                               {"$ 5", "malformed"},
                               {"12.5)", "range"},
                               {"21474836.48", "range"}});
}

// Other programs write a no-break space between groups, and before the symbol, where the locale
// separates groups by a blank; only there is it read as one.
TEST_F(NumberTest, ReadsANoBreakSpaceAsABlankThousandsSeparator) {
  const std::string nbsp = "\xA0";
  // Expected results are ParseCurrency's, a bar, then ParseNumber's. In the first locale a
  // no-break space and a blank may be mixed, but a group still needs three digits and only one
  // space may stand before the symbol. The second has the no-break space itself as separator and
  // takes a plain blank as well. The last two do not group by blanks, so they refuse it, even
  // before the symbol.
  const std::pair<const char*, std::vector<std::pair<std::string, std::string>>> locales[] = {
      {"iCurrency=3\nsCurrency=\x80\nsDecimal=,\nsThousand=\" \"",
       {{"1" + nbsp + "234,56", "123456|malformed"},
        {"1" + nbsp + "234,56" + nbsp + "\x80", "123456|malformed"},
        {"1 234" + nbsp + "567", "123456700|1234567"},
        {"-1" + nbsp + "234", "-123400|-1234"},
        {"12" + nbsp + "34", "range|malformed"},
        {"1234,5" + nbsp + nbsp + "\x80", "range|malformed"}}},
      {"iCurrency=2\nsCurrency=F\nsThousand=\xA0",
       {{"F" + nbsp + "1 234", "123400|malformed"}, {"1 234", "123400|1234"}}},
      {"", {{"1" + nbsp + "234", "range|malformed"}, {"1,234", "123400|1234"}}},
      {"iCurrency=3\nsDecimal=,\nsThousand=.",
       {{"1.234,56" + nbsp + "$", "range|malformed"}, {"1" + nbsp + "234", "range|malformed"}}}};
  for (const auto& [locale, cases] : locales) {
    UseLocale(locale);
    for (const auto& [text, expected] : cases) {
      const auto shown = [](ParsedNumber parsed) {
        if (parsed) return std::to_string(*parsed);
        return std::string(parsed.status == ParsedNumber::kMalformed ? "malformed" : "range");
      };
      EXPECT_EQ(shown(ParseCurrency(text)) + "|" + shown(ParseNumber(text)), expected)
          << locale << ": " << text;
    }
  }
}

TEST_F(NumberTest, AmountsReadBackInEveryLocale) {
  // The same -123456 is 1,234.56 with two decimals, 123,456 with none and 0.0123456 with seven.
  // iCurrency puts the symbol before or after the number, with 2 and 3 adding a blank between
  // them.
  const std::pair<const char*, const char*> locales[] = {
      {"", "-$1,234.56"},
      {"iDigits=0", "-$123,456"},
      {"iDigits=7\niCurrency=1", "-0.0123456$"},
      {"iCurrency=2\nsCurrency=kr.\nsDecimal=,\nsThousand=.", "-kr. 1.234,56"},
      {"iCurrency=3\nsCurrency=F\nsDecimal=,\nsThousand=\" \"", "-1 234,56 F"}};
  for (const auto& [locale, sample] : locales) {
    UseLocale(locale);
    EXPECT_EQ(FormatCurrency(-123456), sample);
    // INT32_MIN is included because its magnitude does not fit an int32, so negating it on the way
    // out or back would overflow.
    for (const int32_t value : {0, 5, -100000, INT32_MAX, INT32_MIN}) {
      EXPECT_EQ(*ParseCurrency(FormatCurrency(value)), value) << FormatCurrency(value);
      EXPECT_EQ(*ParseNumber(FormatNumber(value)), value) << FormatNumber(value);
    }
  }
}

// Where the separators fall and how the decimals are filled, which reading back does not tell.
TEST_F(NumberTest, WritesEveryDigitInItsPlace) {
  EXPECT_EQ(FormatHundredths(0) + " " + FormatHundredths(32767), "0.00 327.67");
  // The expected text holds the amount, a bar, then the whole number. -99999 and 100000 lie on
  // both sides of the point where another separator appears, and an amount of 5 needs its zeros
  // filled in up to the last decimal.
  const std::pair<const char*, std::vector<std::pair<int64_t, const char*>>> locales[] = {
      {"",
       {{0, "$0.00|0"},
        {5, "$0.05|5"},
        {-99999, "-$999.99|-99,999"},
        {100000, "$1,000.00|100,000"},
        {INT32_MIN, "-$21,474,836.48|-2,147,483,648"}}},
      {"iDigits=0\nsThousand=", {{1234567, "$1234567|1234567"}, {-7, "-$7|-7"}}},
      {"iDigits=7\niCurrency=1", {{5, "0.0000005$|5"}, {-12345678, "-1.2345678$|-12,345,678"}}},
      {"iCurrency=3\nsCurrency=F\nsDecimal=,\nsThousand=\" \"",
       {{123456789, "1 234 567,89 F|123 456 789"}, {-100, "-1,00 F|-100"}}}};
  for (const auto& [locale, cases] : locales) {
    UseLocale(locale);
    for (const auto& [value, expected] : cases) {
      EXPECT_EQ(FormatCurrency(value) + "|" + FormatNumber(value), expected) << locale;
    }
  }
}

TEST_F(NumberTest, ReadsWholeNumbersAndMeasures) {
  // Separators may be left out altogether, but once one is there the groups must be right:
  // 1234,567 has four digits in front and 12,34 has two behind. A number of correct form that is
  // too large is a range fault, however long it is.
  ExpectValues(ParseNumber, {{"1,234,567", "1234567"},
                             {"- 5 ", "-5"},
                             {"1234,567", "malformed"},
                             {"12,34", "malformed"},
                             {"5-", "malformed"},
                             {"1.5", "malformed"},
                             {"", "malformed"},
                             {"2147483648", "range"},
                             {"99999999999999999999999", "range"}});
  // Further decimals are cut off, not rounded as in ParseCurrency, so -1.239 gives -123. The upper
  // limit is 32767, and four digits before the point are out of range even when they are zeros.
  ExpectValues(ParseHundredths, {{"1.5", "150"},
                                 {".05", "5"},
                                 {"-1.239", "-123"},
                                 {"327.67", "32767"},
                                 {"327.68", "range"},
                                 {"0001", "range"},
                                 {"001.5", "150"},
                                 {"1.2.3", "malformed"}});
  EXPECT_EQ(FormatHundredths(-7), "-0.07");
}

}  // namespace
}  // namespace vantrell
