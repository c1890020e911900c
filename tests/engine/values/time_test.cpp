/*
 * Checks that times, held as minutes from midnight, are read, written and built under 12-hour and
 * 24-hour locales.
 */
#include "engine/values/time_of_day.h"
#include "tests/engine/values/locale_test.h"

namespace vantrell {
namespace {

using TimeTest = LocaleTest;

TEST_F(TimeTest, ReadsTimes) {
  // Without AM or PM the half is assumed: 3:00 becomes 15:00, or 900, but 7 stays in the morning
  // at 420. Seconds are read and dropped, and 24:00 is accepted as 1440.
  const std::pair<const char*, MinOfDay> cases[] = {
      {"12:30", 750},  {"3:00", 900},  {"7", 420},      {"3:00 am", 180},     {"12AM", 0},
      {"10 PM", 1320}, {"13:00", 780}, {"24:00", 1440}, {"9:15:30 PM", 1275}, {"Noon", 720},
      {"now", 630},    {"123 PM", -1}, {"0:30 PM", -1}, {"13:00 AM", -1},     {"24:01", -1},
      {"9:5", -1},     {"9:60", -1},   {"-1:00", -1},   {"PM", -1},           {"", -1}};
  for (const auto& [text, minutes] : cases) EXPECT_EQ(TimeTextToMinutes(text), minutes) << text;
  EXPECT_TRUE(ParseTimeText("3:00").halfAssumed);
  EXPECT_FALSE(ParseTimeText("3:00PM").halfAssumed);
}

TEST_F(TimeTest, EveryTimeReadsBackInEveryLocale) {
  const std::pair<const char*, const char*> locales[] = {
      {"", "9:05AM"},
      {"iTime=1", "9:05"},
      {"iTime=1\niTLZero=1\nsTime=.\ns1159=\ns2359=Uhr", "09.05Uhr"},
      {"sTime=", "905AM"}};
  for (const auto& [locale, sample] : locales) {
    UseLocale(locale);
    EXPECT_EQ(FormatTime(545), sample);
    for (MinOfDay time = 0; time < kMinutesPerDay; ++time) {
      ASSERT_EQ(TimeTextToMinutes(FormatTime(time)), time) << FormatTime(time);
    }
  }
  UseLocale("");
  // The end of the day, 1440, is written as midnight.
  EXPECT_EQ(FormatTimeShort(kMinutesPerDay, 1), "12:00A");
}

TEST_F(TimeTest, TwelveOClockStaysInsideTheDay) {
  EXPECT_EQ(MakeMinutes(12, 30, false), 30);
  EXPECT_EQ(MakeMinutes(12, 30, true), 750);
  EXPECT_EQ(MakeMinutes(13, 0, false), kNoTime);
  UseLocale("iTime=1");
  // On a 24-hour clock the half is ignored, so 12:30 is 750 even with false. Hour 24 is refused
  // here, although it can be read from text.
  EXPECT_EQ(MakeMinutes(12, 30, false), 750);
  EXPECT_EQ(MakeMinutes(24, 0, false), kNoTime);
}

}  // namespace
}  // namespace vantrell
