/*
 * Checks dates in three forms that must agree: day numbers, text in the locale's picture, and
 * phrases in English. Text goes through ParseDateText to a DateRec, and the round trips come back
 * to the day number they started from. The results depend on shared state, namely the Intl record,
 * Prefs.yearWindow and TutorialMode, so a test sets these before it formats or reads, and the
 * fixture puts them back afterwards.
 */
#include "engine/values/date_text.h"
#include "platform/os/format.h"
#include "tests/engine/values/locale_test.h"

namespace vantrell {
namespace {

using DateTest = LocaleTest;
using Cases = std::vector<std::pair<std::string, std::string>>;

// Each text with its date as year-month-day, or with "" when it is refused.
void ExpectDates(const Cases& cases, bool monthDayOnly = false) {
  for (const auto& [text, expected] : cases) {
    const std::optional<DateRec> date = ParseDateText(text, monthDayOnly);
    EXPECT_EQ(date ? Format("%d-%02d-%02d", date->year, date->month, date->day) : "", expected)
        << text;
  }
}

TEST_F(DateTest, DayNumbersRunWithoutAGap) {
  EXPECT_EQ(MakeDayNum(1, 1, 1905), 1);
  // Four years of 365 days and the leap day of 1908 make 1461, counted from 1 January 1905 as day
  // 1.
  EXPECT_EQ(MakeDayNum(12, 31, 1908), 1461);
  EXPECT_EQ(MakeDayNum(1, 3, 2000), kTutorialDay);
  EXPECT_EQ(MakeDayNum(12, 31, 2083), kLastDay);
  EXPECT_EQ(WeekdayName(Weekday(kTutorialDay)), "Monday");
  for (DayNum day = 1; day <= kLastDay; ++day) ASSERT_EQ(DateToDayNum(DayNumToDate(day)), day);
  EXPECT_EQ(AddDays(kLastDay, 1), kNoDate);
  EXPECT_EQ(AddDays(1, -1), kNoDate);
  EXPECT_EQ(GetMonthEdgeDay(MakeDayNum(2, 3, 2080), MonthEdge::kLast), MakeDayNum(2, 29, 2080));
}

TEST_F(DateTest, EveryDateReadsBackInEveryLocale) {
  for (const char* picture : {"M/dd/yy", "dd.MM.yy", "d.M.yyyy", "yy-MM-dd", "yyyy/M/d"}) {
    UseLocale(Format("sShortDate=%s", picture));
    // A step of 37 days is longer than a month, so each pass lands in a later month and on a
    // shifted day of the month.
    for (int day = 1; day <= kLastDay; day += 37) {
      ASSERT_EQ(DateTextToDayNum(FormatDate(day)), day) << FormatDate(day);
      const DateRec date = DayNumToDate(day);
      // Without a year the date is placed in 2000, a leap year, so that 29 February can be read
      // back too.
      ASSERT_EQ(ParseDateText(FormatDate(day, true), true), (DateRec{date.month, date.day, 2000}));
    }
  }
}

TEST_F(DateTest, FollowsThePicturesAndTheYearWindow) {
  Prefs.yearWindow = 1950;
  // The window holds the hundred years from 1950, so 1950 may be written as 50, while 2050 needs
  // four digits to read back as itself.
  EXPECT_EQ(FormatDate(MakeDayNum(3, 2, 1950)), "3/02/50");
  EXPECT_EQ(FormatDate(MakeDayNum(3, 2, 2050)), "3/02/2050");
  EXPECT_EQ(FormatLongDate(kTutorialDay, true), "Monday, January 03, 2000");
  UseLocale("");
  EXPECT_EQ(Intl, IntlRec());

  UseLocale("sShortDate=d.M.yyyy\nsLongDate=ddd d 'de' MMM' de 'yy");
  EXPECT_EQ(FormatDate(MakeDayNum(3, 12, 1995)), "12.3.1995");
  // The year is left out but a separator stays at the end, whether the picture has the year last,
  // as here, or first, as below.
  EXPECT_EQ(FormatDate(MakeDayNum(3, 12, 1995), true), "12.3.");
  EXPECT_EQ(FormatLongDate(kTutorialDay, true), "Mon 3 de Jan de 00");

  UseLocale("sShortDate=yyyy/MM/d");
  EXPECT_EQ(FormatDate(kTutorialDay), "2000/01/3");
  EXPECT_EQ(FormatDate(kTutorialDay, true), "01/3/");

  // A month name in the short picture is not followed; the date comes out in the default M/dd/yy
  // form.
  UseLocale("sShortDate=dd-MMM-yy");
  EXPECT_EQ(FormatDate(kTutorialDay), "1/03/00");
}

TEST_F(DateTest, TodayIgnoresTheYearWindow) {
  Prefs.yearWindow = 1910;
  // With the window at 1910 a typed 26 means 1926, yet today keeps its real year because it never
  // passes through two digits.
  ExpectDates({{"today", "2026-03-11"}, {"3/11/26", "1926-03-11"}});
}

TEST_F(DateTest, ReadsNumericDates) {
  // By default 29 is 2029 and 30 is 1930, so the window starts at 1930. 2/29/83 is refused because
  // 1983 has no such day, and 1/1/1904 because it lies before day 1.
  ExpectDates({{" 3/1/29 ", "2029-03-01"},
               {"3/1/30", "1930-03-01"},
               {"3-1-1999", "1999-03-01"},
               {"12/25", "2026-12-25"},
               {"2/29/83", ""},
               {"13/1/99", ""},
               {"1/1/1904", ""},
               {"1/1/99999999999", ""},
               {"", ""}});
  ExpectDates({{"2/29", "2000-02-29"}, {"feb 29", "2000-02-29"}, {"every", ""}}, true);
  EXPECT_TRUE(ParseDateText("Every")->recurring);
  EXPECT_EQ(DateTextToDayNum("*"), kNoDate);
}

TEST_F(DateTest, ReadsPhrases) {
  TutorialMode = true;  // Monday 3 January 2000.
  // Weeks run from Sunday to Saturday: next week is Sunday the 9th and this week ends on the 8th.
  // A month added to 31 January stops at 29 February, the last day there is.
  ExpectDates({
      {"Tom", "2000-01-04"},
      {"next friday", "2000-01-14"},
      {"fri", "2000-01-07"},
      {"last friday", "1999-12-31"},
      {"monday after today", "2000-01-10"},
      {"2 fridays after today", "2000-01-14"},
      {"the second monday before today", "1999-12-20"},
      {"the day after a week from tomorrow", "2000-01-12"},
      {"3 weeks ago", "1999-12-13"},
      {"two years from now", "2002-01-03"},
      {"1 month after jan 31", "2000-02-29"},
      {"next week", "2000-01-09"},
      {"last quarter", "1999-10-01"},
      {"next may", "2001-05-01"},
      {"end of next month", "2000-02-29"},
      {"the end of the week", "2000-01-08"},
      {"end of 2083", "2083-12-31"},
      {"beginning of 3q/95", "1995-07-01"},
      {"the second monday of may", "2000-05-08"},
      {"last friday of this year", "2000-12-29"},
      {"second week in may '01", "2001-05-13"},
      {"third month of next quarter", "2000-06-01"},
      {"the twenty-first of march", "2000-03-21"},
      {"march twenty-first, 1999", "1999-03-21"},
      {"jan 1995", "1995-01-01"},
      {"5 jan 95", "1995-01-05"},
      {"jan 22nd.", "2000-01-22"},
      {"2q", "2000-04-01"},
      {"the third quarter 98", "1998-07-01"},
      {"veterans' day", "2000-11-11"},
      {"lincoln's birthday 1990", "1990-02-12"},
  });
  // A phrase must be used up completely and make sense as a whole, so a stray 96, a wrong ending
  // as in 11st, or a time after the date refuses it all.
  for (const char* text :
       {"1 quarter after nov 30", "day after feb 30", "jan 1995 96", "fifth quarter", "last day",
        "the 6th monday of march", "the 25-first of march", "3th of may", "11st of may",
        "next monday, 10 am", "tonight", "first year of may", "99999 years ago"}) {
    EXPECT_FALSE(ParseDateText(text)) << text;
  }
}

}  // namespace
}  // namespace vantrell
