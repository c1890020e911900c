#include "agents/engine/moments.h"
#include "agents/log/agent_log.h"
#include "engine/settings/ini_files.h"
#include "engine/values/date.h"
#include "platform/os/clock.h"
#include "tests/agents/agent_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::Field;
using enum TimerTrig::Frequency;

class TimerTest : public AgentTest {};

DayNum Day(int month, int day) {
  return MakeDayNum(month, day, 2026);
}

TEST_F(TimerTest, FiresAtItsMinuteOnTheClock) {
  Add(StatusRule("Tea", DailyAt(10 * 60 + 32), "Time for tea"));
  user.Wait(60 * 1000);
  EXPECT_NE(user.StatusText(), "Time for tea");
  user.Wait(62 * 1000);
  EXPECT_EQ(user.StatusText(), "Time for tea");
  EXPECT_THAT(ReadAgentLog(), ElementsAre(Field(&AgentLogRec::text, "Fired.")));
  user.Wait(10 * 1000);
  EXPECT_EQ(Firings("Tea"), 1);
}

TEST_F(TimerTest, AOneTimeTimerSwitchesItselfOff) {
  TrigRec trigger;
  trigger.data = TimerTrig{.frequency = kOneTime, .date = Today, .time = 10 * 60 + 31};
  const int agent = Add(StatusRule("Once", trigger, "Now"));
  user.Wait(2 * 60 * 1000);
  EXPECT_EQ(Firings("Once"), 1);
  EXPECT_FALSE(RuleSlots()[agent].armed);
  EXPECT_FALSE(ReadRuleRec(agent)->active);
}

TEST_F(TimerTest, MissedTimersFireAtTheNextStartWhenAllowed) {
  Rule missed = StatusRule("Missed", DailyAt(10 * 60 + 45), "");
  std::get<TimerTrig>(missed.record.trigger.data).ifMissed = true;
  Add(missed);
  Add(StatusRule("Forgotten", DailyAt(10 * 60 + 45), ""));
  user.Menu("File", "Exit");
  os::AdvanceTestClock(60 * 60 * 1000);
  Start();
  user.Wait(4000);
  EXPECT_EQ(Firings("Missed"), 1);
  EXPECT_EQ(Firings("Forgotten"), 0);
}

// Closed at 05:00 on 3/12 and opened again at once seven hours further west, at 22:00 on 3/11:
// the time of exit, a wall time, lies ahead. The nightly timer has missed nothing, and fires in
// the coming night.
TEST_F(TimerTest, ATimeOfExitAheadCountsAsNow) {
  Rule nightly = StatusRule("Nightly", DailyAt(2 * 60 + 30), "");
  std::get<TimerTrig>(nightly.record.trigger.data).ifMissed = true;
  const int agent = Add(nightly);
  const os::Profile state(DataDir / "data.ini", kStrSectionSavedState);
  user.Menu("File", "Exit");
  ASSERT_TRUE(state.SetText(kStrKeyTimeOfExit, "03/12/26;05:00"));
  os::AdvanceTestClock((11 * 60 + 30) * 60 * 1000);
  Start();
  const auto& timer = std::get<TimerTrig>(RuleSlots()[agent].trigger->data);
  EXPECT_EQ((RuleMoment{timer.dueDay, timer.dueMinute}), (RuleMoment{Day(3, 12), 2 * 60 + 30}));
  user.Wait(4 * 60 * 60 * 1000 + 29 * 60 * 1000);
  EXPECT_EQ(Firings("Nightly"), 0);
  user.Wait(2 * 60 * 1000);
  EXPECT_EQ(Firings("Nightly"), 1);
}

struct TimerCase {
  TimerTrig timer;
  RuleMoment base;
  RuleMoment due;
};

TEST(TimerArithmeticTest, FindsTheNextMoment) {
  const DayNum wednesday = Day(3, 11);
  const TimerCase cases[]{
      // A daily timer for this very minute is due tomorrow.
      {{.frequency = kDaily, .time = 600}, {wednesday, 600}, {Day(3, 12), 600}},
      {{.frequency = kDaily, .time = 601}, {wednesday, 600}, {wednesday, 601}},
      // Past midnight a minute moves to the next day; midnight itself stays on this one.
      {{.frequency = kEveryMinutes, .period = 30}, {wednesday, 1425}, {Day(3, 12), 15}},
      {{.frequency = kEveryMinutes, .period = 30}, {wednesday, 1410}, {wednesday, 1440}},
      {{.frequency = kHourly, .minutePastHour = 0}, {wednesday, 600}, {wednesday, 660}},
      {{.frequency = kHourly, .minutePastHour = 15}, {wednesday, 600}, {wednesday, 615}},
      // Friday night: Saturday is passed over for Monday.
      {{.frequency = kWeekdays, .time = 480}, {Day(3, 13), 600}, {Day(3, 16), 480}},
      {{.frequency = kWeekly, .time = 480, .weekday = 1}, {wednesday, 600}, {Day(3, 16), 480}},
      // April has no 31st.
      {{.frequency = kMonthly, .time = 480, .dayOfMonth = 31}, {Day(4, 1), 600}, {Day(5, 31), 480}},
      {{.frequency = kMonthly, .time = 480, .dayOfMonth = 11}, {wednesday, 600}, {Day(4, 11), 480}},
      // A missed one-time moment still fires when it may.
      {{.frequency = kOneTime, .ifMissed = true, .date = Day(3, 10), .time = 0},
       {wednesday, 600},
       {Day(3, 10), 0}},
  };
  for (const TimerCase& test : cases) {
    TimerTrig timer = test.timer;
    EXPECT_EQ(ArmRuleTimer(timer, test.base), TimerArming::kArmed);
    EXPECT_EQ((RuleMoment{timer.dueDay, timer.dueMinute}), test.due)
        << "frequency " << static_cast<int>(timer.frequency) << " due " << timer.dueDay << " "
        << timer.dueMinute;
  }
  TimerTrig missed{.frequency = kOneTime, .date = Day(3, 10), .time = 0};
  EXPECT_EQ(ArmRuleTimer(missed, {wednesday, 600}), TimerArming::kNever);
}

}  // namespace
}  // namespace vantrell
