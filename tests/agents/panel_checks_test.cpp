/*
 * Checks the functions that turn the controls of the agent panels into trigger records or refuse
 * them. A result holds either the value to store or a PanelRefusal with a message number, and
 * NumberOf reduces it to that number. Some cases change one field at a time on the same struct, so
 * the order of the statements decides which rule is under test. Tests that read times set the
 * global Intl.clock24 through a ScopedValue, which puts it back at the end.
 */
#include "agents/dialogs/panel_checks.h"

#include <gmock/gmock.h>

#include "engine/values/date.h"
#include "engine/values/intl.h"
#include "platform/os/scope_exit.h"
#include "resources/dialogs/agent_dialogs.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;
using Frequency = TimerTrig::Frequency;

// Gives -1 for a result that was accepted, so one comparison serves both outcomes.
int NumberOf(const auto& result) {
  const auto* refusal = std::get_if<PanelRefusal>(&result);
  return refusal ? refusal->number : -1;
}

TEST(PanelChecksTest, TimesAreStoredWithinTheDay) {
  struct Case {
    bool clock24;
    int hour, minute;
    bool afternoon;
    MinOfDay stored;
  };
  const ScopedValue<bool> clock(Intl.clock24, false);
  // On the 12-hour clock 12:30 in the morning is minute 30 and 12:00 in the afternoon is 720,
  // while hour 13 is refused. On the 24-hour clock 12:30 is 12 * 60 + 30 = 750, and hour 24 is
  // refused.
  for (const Case& c : {Case{false, 12, 30, false, 30}, Case{false, 12, 0, true, 720},
                        Case{false, 11, 59, true, 1439}, Case{false, 13, 0, false, kNoTime},
                        Case{true, 12, 30, false, 750}, Case{true, 0, 0, false, 0},
                        Case{true, 24, 0, false, kNoTime}}) {
    Intl.clock24 = c.clock24;
    EXPECT_EQ(ReadTimeFields({c.hour, c.minute, c.afternoon}), c.stored)
        << c.hour << ":" << c.minute;
  }
  Intl.clock24 = false;
  // An empty hour gives no time, even with a valid minute.
  EXPECT_EQ(ReadTimeFields({std::nullopt, 5, false}), kNoTime);
  const TimeFields midnight = ShowTimeFields(0);
  EXPECT_EQ(midnight.hour, 12);
  EXPECT_FALSE(midnight.afternoon);
}

TEST(PanelChecksTest, ATimerChecksTheControlsOfItsFrequency) {
  const ScopedValue<bool> clock(Intl.clock24, true);
  // Fills the controls of every frequency, so that a check has to pick out its own.
  const auto timer = [](Frequency frequency, int minute) {
    return TimerFields{.frequency = frequency,
                       .time = {10, minute, false},
                       .dayOfMonth = 15,
                       .month = 6,
                       .year = 2030};
  };
  // The minute control serves as the period here, where 60 is allowed and 0 is not. For an hourly
  // timer it is the minute past the hour, where 0 is allowed and 60 is not.
  EXPECT_EQ(std::get<TimerTrig>(CheckTimerFields(timer(Frequency::kEveryMinutes, 60))).period, 60);
  EXPECT_EQ(NumberOf(CheckTimerFields(timer(Frequency::kEveryMinutes, 0))), 179);
  EXPECT_EQ(std::get<TimerTrig>(CheckTimerFields(timer(Frequency::kHourly, 0))).minutePastHour, 0);
  EXPECT_EQ(NumberOf(CheckTimerFields(timer(Frequency::kHourly, 60))), 179);

  TimerFields once = timer(Frequency::kOneTime, 5);
  EXPECT_EQ(std::get<TimerTrig>(CheckTimerFields(once)).date, MakeDayNum(6, 15, 2030));
  // 6/15/2080 is a real day but is refused for its year.
  once.year = 2080;
  EXPECT_EQ(NumberOf(CheckTimerFields(once)), 178);
  // 2/29 exists in 2028, a leap year, and not in 2029.
  once.year = 2028;
  once.month = 2;
  once.dayOfMonth = 29;
  EXPECT_EQ(NumberOf(CheckTimerFields(once)), -1);
  once.year = 2029;
  EXPECT_EQ(NumberOf(CheckTimerFields(once)), 178);
  once = timer(Frequency::kDaily, 5);
  once.time.hour = std::nullopt;
  EXPECT_EQ(NumberOf(CheckTimerFields(once)), 178);

  // A weekly timer still passes the date controls that it opened with.
  const TimerFields weekly =
      TimerFieldsOf(TimerTrig{.frequency = Frequency::kWeekly, .time = 600, .weekday = 3},
                    MakeDayNum(1, 31, 2031), 0);
  const TimerTrig stored = std::get<TimerTrig>(CheckTimerFields(weekly));
  EXPECT_EQ(stored.weekday, 3);
  EXPECT_EQ(stored.time, 600);
}

TEST(PanelChecksTest, ALeadTimeIsMinutesWithinAnHourOrWholeHours) {
  EXPECT_EQ(CheckLeadTime(2, 0), 120);
  // Whole hours may go beyond a day, 30 * 60 = 1800, but the same 30 hours with 5 minutes are
  // refused.
  EXPECT_EQ(CheckLeadTime(30, 0), 1800);
  EXPECT_EQ(CheckLeadTime(0, 1), 1);
  // Zero in both fields is no lead time, and an empty field is not read as zero.
  EXPECT_EQ(CheckLeadTime(0, 0), std::nullopt);
  EXPECT_EQ(CheckLeadTime(30, 5), std::nullopt);
  EXPECT_EQ(CheckLeadTime(std::nullopt, 5), std::nullopt);
}

TEST(PanelChecksTest, AnIntervalEndsNoSoonerThanItStarts) {
  const ScopedValue<bool> clock(Intl.clock24, true);
  IntervalFields fields{.isDateRange = true,
                        .firstDay = 100,
                        .lastDay = 99,
                        .start = {9, 0, false},
                        .end = {17, 0, false}};
  EXPECT_EQ(NumberOf(CheckIntervalFields(fields)), 503);
  // The days are still in the wrong order, yet the refusal is now the one for the times, so times
  // are compared first.
  fields.end.hour = 8;
  EXPECT_EQ(NumberOf(CheckIntervalFields(fields)), 504);
  // With all times chosen, an end at 8:00 before a start at 9:00 no longer matters, and a range of
  // one day is allowed.
  fields.allTimes = true;
  fields.lastDay = 100;
  EXPECT_EQ(NumberOf(CheckIntervalFields(fields)), -1);
  // Equal start and end times are allowed. Choosing all days marks each day in the stored trigger.
  fields = {.allDays = true, .start = {9, 0, false}, .end = {9, 0, false}};
  const auto trig = std::get<TimeIntervalTrig>(CheckIntervalFields(fields));
  EXPECT_THAT(trig.days, testing::Each(true));
  // A time that cannot be read is refused with a beep at the hour control, even when the minute is
  // at fault.
  fields.start.minute = 75;
  EXPECT_EQ(std::get<PanelRefusal>(CheckIntervalFields(fields)), Beeping(kHour));
}

TEST(PanelChecksTest, ButtonsNeedBothCaptionAndAction) {
  EXPECT_EQ(CheckButtonActions({"Yes", "", "", ""}, {true, false, false, false}), std::nullopt);
  // Buttons count from 0, so the second one is reported as 1. A caption without an action sets
  // lacksAction; an action without a caption leaves it false.
  const auto lacking = CheckButtonActions({"Yes", "No", "", ""}, {true, false, false, false});
  EXPECT_EQ(lacking->button, 1);
  EXPECT_TRUE(lacking->lacksAction);
  EXPECT_FALSE(CheckButtonActions({"", "", "", ""}, {false, false, true, false})->lacksAction);
}

TEST(PanelChecksTest, AnAgentIsSavedWithATriggerAnActionAndAName) {
  RuleRec rule;
  EXPECT_EQ(NumberOf(CheckAgentForSave(rule, "Tea")), 166);
  // A command bar trigger without a position is refused too, under another number than an empty
  // rule.
  rule.trigger.data = CommandBarPickTrig{.position = kNone};
  // An action in the third slot is enough; the first two may stay empty.
  rule.actions[2].data = OpenViewAct();
  EXPECT_EQ(NumberOf(CheckAgentForSave(rule, "Tea")), 165);
  rule.trigger.data = ReceiveDdeTrig{"go"};
  // A name of spaces counts as no name, and spaces after a name are cut off.
  EXPECT_EQ(NumberOf(CheckAgentForSave(rule, "   ")), 340);
  EXPECT_EQ(std::get<std::string>(CheckAgentForSave(rule, "Tea  ")), "Tea");
}

}  // namespace
}  // namespace vantrell
