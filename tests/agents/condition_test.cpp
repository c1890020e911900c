/*
 * Tests agent conditions by asking the rule engine about them directly, and once by firing the
 * agent. Each condition is put into a rule and stored under the agent's number, because
 * TestRuleCond is given that number and not the rule. The items come from ActionTest, where Baker
 * is the one person at the start.
 */
#include "agents/engine/rule_engine.h"
#include "engine/values/date.h"
#include "tests/agents/action_test.h"

namespace vantrell {
namespace {

using enum TrigCompare;

// The clock starts on Wednesday 3/11/26 at 10:30.
class ConditionTest : public ActionTest {
 protected:
  // The category is set both on the condition and in its filter; the filter has no conditions, so
  // it takes in all people.
  template <typename Data>
  TrigRec OfPeople(Data data) const {
    return {.category = people, .filter = {.category = people}, .data = std::move(data)};
  }

  static TrigRec Interval(TimeIntervalTrig interval) { return {.data = interval}; }

  // Weekdays index the days array, with 3 for Wednesday. Times are minutes of the day, so 10:30 is
  // 630.
  static TimeIntervalTrig OnDays(std::initializer_list<int> weekdays, MinOfDay start,
                                 MinOfDay end) {
    TimeIntervalTrig interval{.startTime = start, .endTime = end};
    for (const int weekday : weekdays) interval.days[weekday] = true;
    return interval;
  }
};

TEST_F(ConditionTest, HoldWhenTheirItemsOrTheClockSaySo) {
  BuildObj(people, "Brown, Bob", {{"Age", "30"}});  // With Baker, 41: 71 years, 35.5 on average.
  const FldNum age = Fld(people, "Age");
  const DayNum today = GetToday();
  // The total 71 is more than 70 and not exactly 70, and the average 35.5 is less than 36. At
  // minute 630 the span 600 to 630 holds and 631 to 660 does not. Days 2 and 4 miss Wednesday, and
  // a range that starts tomorrow misses today.
  const struct {
    TrigRec condition;
    bool holds;
  } kCases[]{
      {OfPeople(ItemCountTrig{kLessThan, 3}), true},
      {OfPeople(ItemCountTrig{kMoreThan, 2}), false},
      {OfPeople(ItemCountTrig{kExactly, 2}), true},
      {OfPeople(FieldSummaryTrig{age, FieldSummaryTrig::Summary::kTotal, kMoreThan, "70"}), true},
      {OfPeople(FieldSummaryTrig{age, FieldSummaryTrig::Summary::kTotal, kExactly, "70"}), false},
      {OfPeople(FieldSummaryTrig{age, FieldSummaryTrig::Summary::kAverage, kLessThan, "36"}), true},
      {Interval(OnDays({3}, 10 * 60, 10 * 60 + 30)), true},  // Both ends count.
      {Interval(OnDays({3}, 10 * 60 + 31, 11 * 60)), false},
      {Interval(OnDays({2, 4}, 0, 0)), false},
      {Interval({.isDateRange = true, .firstDay = today, .lastDay = today, .allTimes = true}),
       true},
      {Interval({.isDateRange = true,
                 .firstDay = AddDays(today, 1),
                 .lastDay = AddDays(today, 9),
                 .allTimes = true}),
       false},
      {OfPeople(ConnectionCountTrig{employer, kMoreThan, 0}), false},  // Never a condition.
  };
  Rule rule = NewRule({});
  const int agent = Add(rule);
  for (const auto& [condition, holds] : kCases) {
    rule.record.conditions[0] = condition;
    // The stored agent must be replaced before each test, or the previous case would be tested
    // again.
    ASSERT_TRUE(UpdateRule(agent, rule).ok());
    RuleFireEntry entry;
    EXPECT_EQ(TestRuleCond(agent, 1, entry), holds) << static_cast<int>(condition.Type());
  }
  // A condition that does not hold is no error, so none of the cases may log anything.
  EXPECT_THAT(Logged(), testing::IsEmpty());
}

TEST_F(ConditionTest, FindTheItemsThatTheActionsUse) {
  Rule rule = NewRule({});
  // Index 1 is condition 2, the number passed to TestRuleCond below; condition 1 stays unset.
  rule.record.conditions[1] = OfPeople(ItemCountTrig{kMoreThan, 0});
  const int agent = Add(rule);
  RuleFireEntry entry;
  ASSERT_TRUE(TestRuleCond(agent, 2, entry));
  EXPECT_TRUE(entry.valid);
  EXPECT_EQ(entry.category, people);
  // The condition yields a set of items, so the entry's single item stays empty.
  EXPECT_EQ(entry.item, kNone);
  EXPECT_EQ(entry.items, ObjSet{baker});

  // A value that is no number is logged; the condition does not hold.
  rule.record.conditions[1] = OfPeople(
      FieldSummaryTrig{Fld(people, "Age"), FieldSummaryTrig::Summary::kTotal, kLessThan, "lots"});
  ASSERT_TRUE(UpdateRule(agent, rule).ok());
  EXPECT_FALSE(TestRuleCond(agent, 2, entry));
  EXPECT_THAT(Logged(), testing::ElementsAre("Unable to calculate field summary value."));

  // A false condition drops the firing.
  Fire(agent);
  // The condition is tested before the firing is logged, so there is no "Fired." entry, and
  // nothing is left waiting in the queue.
  EXPECT_EQ(Firings("Helper"), 0);
  EXPECT_EQ(QueuedRuleFirings(), 0);
}

}  // namespace
}  // namespace vantrell
