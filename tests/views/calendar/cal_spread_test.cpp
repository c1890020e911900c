/*
 * Checks how calendar items become coloured slices and row lists, and how dates step and read as
 * titles. The spread tests build a small table by hand, run it through SpreadCalItems and compare
 * the lit slices by index. The date tests call the stepping and title functions directly.
 */
#include "views/calendar/cal_spread.h"

#include <gmock/gmock.h>

#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "platform/os/scope_exit.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {
namespace {

using namespace testing;

const DayNum kSunday = MakeDayNum(3, 15, 2026);

constexpr MinOfDay At(int hour, int minute = 0) {
  return hour * 60 + minute;
}

std::vector<int> Lit(const std::vector<ColorBits>& slices) {
  std::vector<int> lit;
  for (int slice = 0; slice < std::ssize(slices); ++slice) {
    if (slices[slice]) lit.push_back(slice);
  }
  return lit;
}

TEST(CalSpreadTest, LightsTheRowsAndHoursThatAnItemTakes) {
  using enum CalMode;
  // Ends are exclusive: at scale 30, 9:00 to 10:00 runs from 540/30 = 18 up to 600/30 = 20, which
  // lights 18 and 19. An end before the start lights the starting row alone, and 24:00, minute
  // 1440, falls in the last row. A month has hourly slices from 6:00 to 22:00, so 21:30 is in
  // slice 15 and an item from 22:00 lights none.
  const struct {
    CalMode mode;
    int scale;
    MinOfDay start, end;
    std::vector<int> lit;
  } cases[]{
      {kDay, 30, At(9), At(10), {18, 19}},     {kDay, 30, At(23, 50), At(0, 10), {47}},
      {kDay, 30, kNoTime, kNoTime, {0}},       {kDay, 5, At(24), At(24), {287}},
      {kWeek, 5, At(24), kNoTime, {287}},      {kMonth, 30, At(21, 30), At(23), {15}},
      {kMonth, 30, At(5, 30), At(6, 30), {0}}, {kMonth, 30, At(5), At(6), {}},
      {kMonth, 30, At(5, 30), kNoTime, {}},    {kMonth, 30, At(6), kNoTime, {0}},
      {kMonth, 30, kNoTime, At(8), {0, 1}},    {kMonth, 30, At(22), At(23), {}},
  };
  for (const auto& c : cases) {
    const CalTable table{.entries = {{1, kSunday, c.start, c.end}}};
    const CalSpread spread =
        SpreadCalItems(table, {.timeScale = c.scale, .mode = c.mode}, kSunday, 1);
    EXPECT_EQ(Lit(spread.colors.at(kSunday - spread.firstDay)), c.lit) << c.start << '-' << c.end;
  }
}

TEST(CalSpreadTest, RowsKeepTheirItemsAndColoursInDayModeOnly) {
  const CalTable table{.entries = {{7, kSunday, At(9, 20), At(11), 0},
                                   {8, kNoDate, At(9), At(10), 1},
                                   {9, kSunday, At(9), kNoTime, 2}}};
  const CalSpread day = SpreadCalItems(table, {}, kSunday, 0);
  EXPECT_THAT(day.rowItems[18], ElementsAre(7, 9));
  // Colour n is the bit 0x80 >> n: 0x80 for item 7 and 0x20 for item 9. The undated item 8 would
  // have added 0x40.
  EXPECT_EQ(day.colors[0][18], 0xA0);
  // Ordered by start time here, while the row above keeps the table's order.
  EXPECT_THAT(CalItemsBetween(table, 0, kLastDay),
              ElementsAre(Field(&CalItem::item, 9), Field(&CalItem::item, 7)));

  const CalSpread week = SpreadCalItems(table, {.mode = CalMode::kWeek}, kSunday, 1);
  // With weeks starting on Monday, Sunday is the last of the seven days.
  EXPECT_EQ(week.firstDay, kSunday - 6);
  EXPECT_THAT(week.rowItems, IsEmpty());
  // The first week begins before day 1, and still holds no undated item.
  for (const auto& rows : SpreadCalItems(table, {.mode = CalMode::kWeek}, 1, 1).colors) {
    EXPECT_THAT(Lit(rows), IsEmpty());
  }
}

TEST(CalDatesTest, StepsStayInsideTheRangeAndTheMonth) {
  using enum DateStep;
  for (const DateStep step : {kDay, kMonth, kYear}) {
    EXPECT_EQ(StepCalDate(1, step, false), 1);
    EXPECT_EQ(StepCalDate(kLastDay, step, true), kLastDay);
  }
  // 1909 has no February 29, so the day drops to the 28th.
  EXPECT_EQ(StepCalDate(MakeDayNum(2, 29, 1908), kYear, true), MakeDayNum(2, 28, 1909));
  EXPECT_EQ(StepCalDate(MakeDayNum(1, 31, 2026), kMonth, false), MakeDayNum(12, 31, 2025));
}

TEST(CalDatesTest, TitlesFollowTheLongDate) {
  EXPECT_EQ(FormatCalTitle(kSunday, CalMode::kDay, 0), "Sunday, March 15, 2026");
  EXPECT_EQ(FormatCalTitle(kSunday, CalMode::kWeek, 1), "Week of March 09, 2026");
  EXPECT_EQ(FormatCalTitle(kSunday, CalMode::kMonth, 0), "Month of March 2026");
  const ScopedValue order(Intl.longDate.order, DateOrder::kYearFirst);
  // The day is left out, but the separator after the month stays.
  EXPECT_EQ(FormatCalTitle(kSunday, CalMode::kMonth, 0), "Month of 2026 March, ");
}

}  // namespace
}  // namespace vantrell
