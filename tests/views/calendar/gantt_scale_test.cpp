/*
 * Checks the arithmetic of the Gantt header without opening a window: choosing a scale, turning
 * units into days, snapping a day to a period and placing labels and ticks. The inputs are plain
 * numbers, with characters 8 pixels wide, so the expected positions can be worked out by hand.
 */
#include <gmock/gmock.h>

#include "engine/values/date.h"
#include "views/gantt/gantt_header.h"

namespace vantrell {
namespace {

using namespace testing;
using enum GanttScale;

constexpr int kCharWidth = 8;
const DayNum kWednesday = MakeDayNum(3, 11, 2026);

// Ends each label with a bar, so an empty list gives an empty string and a missing label shows up
// in the comparison.
std::string Joined(const std::vector<GanttMarks::Label>& labels) {
  std::string text;
  for (const auto& label : labels) text += label.text + '|';
  return text;
}

TEST(GanttScaleTest, AutoTakesTheFinestScaleThatFits) {
  // The number is the last day minus the first, so 19 means 20 days. At three characters, or 24
  // pixels, a day, these fill the 480 pixels exactly, and one more day moves the chart to weeks.
  const std::pair<int, GanttScale> cases[]{{0, kDay},       {19, kDay},      {20, kWeek},
                                           {79, kWeek},     {80, kMonth},    {301, kMonth},
                                           {302, kQuarter}, {668, kQuarter}, {669, kYear}};
  for (const auto& [days, scale] : cases) {
    EXPECT_EQ(GanttAutoScale(kCharWidth, 480, {kWednesday, DayNum(kWednesday + days)}), scale)
        << days;
  }
  // With no room at all the coarsest scale is the answer.
  EXPECT_EQ(GanttAutoScale(kCharWidth, -16, {kWednesday, DayNum(kWednesday + 1)}), kYear);
}

TEST(GanttScaleTest, AChartBeginsOneUnitEarlyAndStaysInsideTheDates) {
  const DayRange range{kWednesday, DayNum(kWednesday + 10)};
  EXPECT_EQ(GanttUnits(kDay, kCharWidth, range).ToDay(0), kWednesday - 1);
  // The range holds 11 days, and one more on either side makes 13.
  EXPECT_EQ(GanttUnits(kDay, kCharWidth, range).count(), 13);
  EXPECT_EQ(GanttUnits(kMonth, kCharWidth, range).ToDay(0), MakeDayNum(3, 1, 2026));
  EXPECT_EQ(GanttUnits(kYear, kCharWidth, range).ToDay(0), MakeDayNum(1, 1, 2025));
  for (const GanttScale scale : {kDay, kQuarter, kYear}) {
    // The range already covers the first and last valid day, so there is no earlier unit to begin
    // with and the ends must be held to the limits.
    const GanttUnits all(scale, kCharWidth, {1, kLastDay});
    EXPECT_EQ(all.ToDay(0), 1);
    EXPECT_EQ(all.ToDay(all.count()), kLastDay);
  }
  EXPECT_EQ(SnapGanttDay(kWednesday, GanttSnap::kQuarter, GanttEdge::kLast),
            MakeDayNum(3, 31, 2026));
}

TEST(GanttScaleTest, LabelsEachScale) {
  const struct {
    GanttScale scale;
    DayNum first, last;
    std::string upper, lower;
  } cases[]{
      {kDay, MakeDayNum(12, 30, 2025), MakeDayNum(1, 2, 2026), "Dec 2025|Jan|2026|", "30|31|1|2|"},
      {kWeek, MakeDayNum(3, 30, 2026), MakeDayNum(5, 4, 2026), "Apr|2026|May|", "5|12|19|26|3|"},
      {kMonth, MakeDayNum(11, 9, 2025), MakeDayNum(2, 8, 2026), "2025|2026|", "Nov|Dec|Jan|Feb|"},
      {kQuarter, MakeDayNum(8, 3, 2025), MakeDayNum(5, 3, 2026), "2025|2026|", "4Q|1Q|2Q|"},
      {kYear, MakeDayNum(1, 1, 2072), kLastDay, "", "2075|2080|72|"},
      {kDay, kWednesday, kWednesday, "", ""},
  };
  // Weeks are labeled by their Sundays, such as 5 April 2026. The final case begins and ends on
  // the same day, so it has no width and must give no labels.
  for (const auto& c : cases) {
    const GanttMarks marks =
        ListGanttMarks({c.scale, {0, 400, c.first, c.last}, 16, 40, kCharWidth, /*lineHeight=*/16});
    EXPECT_EQ(Joined(marks.upper), c.upper);
    EXPECT_EQ(Joined(marks.lower), c.lower);
  }
}

// At a month's start the name stands a character right of its tick and the year five; the first
// month in view, before it has a start, is named with its year in one text.
TEST(GanttScaleTest, PutsTheYearFiveCharactersRightOfAMonthsStart) {
  const DayNum first = MakeDayNum(12, 30, 2025);
  const GanttMarks marks = ListGanttMarks(
      {kDay, {0, 400, first, DayNum(first + 3)}, 16, 40, kCharWidth, /*lineHeight=*/16});
  // 1 January is two of the three days into 400 pixels: 800 / 3 = 266. The month's name then
  // starts at 274 and the year at 306.
  const int january = 2 * 400 / 3;
  EXPECT_THAT(marks.upper,
              ElementsAre(FieldsAre(kCharWidth, "Dec 2025"), FieldsAre(january + kCharWidth, "Jan"),
                          FieldsAre(january + 5 * kCharWidth, "2026")));
  EXPECT_THAT(marks.ticks, Contains(FieldsAre(january, 2 * 16)));
}

}  // namespace
}  // namespace vantrell
