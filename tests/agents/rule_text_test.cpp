/*
 * Compares the descriptions of triggers and whole agents with the exact text expected. Entry wraps
 * a trigger's data in a record for DescribeRuleTrig, while DescribeRule gets a full rule with its
 * strings and joins the entries under their headings. The expected texts fix how times, days and
 * empty slots are worded.
 */
#include "agents/dialogs/rule_text.h"

#include "engine/builder.h"
#include "engine/values/date.h"
#include "tests/agents/agent_test.h"

namespace vantrell {
namespace {

class RuleTextTest : public AgentTest {};

// Takes the data of whichever trigger type is given. A category left at kNone is what the menu
// pick case shows as "(All Categories)".
TrigRec Entry(auto data, ClassNum category = kNone) {
  TrigRec entry;
  entry.category = category;
  entry.data = data;
  return entry;
}

TEST_F(RuleTextTest, DescribesEachKindOfTrigger) {
  using enum TimerTrig::Frequency;
  const ClassNum people = BuildClass("People");
  // Stored positions count from 0, so 4 reads as pick 5. Weekdays count with Monday as 1, which
  // makes 2 Tuesday and sets M and W from the second and fourth flags. A lead of 65 minutes reads
  // 1:05, and an interval with equal days and equal times shrinks to a single moment.
  const struct {
    TrigRec entry;
    std::string text;
  } cases[] = {
      {Entry(TimerTrig{.frequency = kOneTime, .date = MakeDayNum(3, 4, 2027), .time = 30}),
       "On 3/04/27 at 12:30AM"},
      {Entry(TimerTrig{.frequency = kEveryMinutes, .period = 1}), "Every minute"},
      {Entry(TimerTrig{.frequency = kEveryMinutes, .period = 15}), "Every 15 minutes"},
      {Entry(TimerTrig{.frequency = kWeekly, .time = 720, .weekday = 2}),
       "Weekly: Tuesdays at 12:00PM"},
      {Entry(TimerTrig{.frequency = kMonthly, .time = 60, .dayOfMonth = 22}),
       "Monthly: the 22nd day at 1:00AM"},
      {Entry(ItemAlarmTrig{.leadMinutes = 65}, people), "Item Alarm in 1:05 (People)"},
      {Entry(MenuPickTrig{"Go", ""}), "Menu Pick: Go (All Categories)"},
      {Entry(CommandBarPickTrig{.position = 4}, people), "Cmd. Bar Pick 5 (People)"},
      {Entry(TimeIntervalTrig{.allDays = true, .startTime = 540, .endTime = 1020}),
       "All Days, from 9:00AM to 5:00PM"},
      {Entry(TimeIntervalTrig{.isDateRange = true,
                              .firstDay = MakeDayNum(3, 4, 2027),
                              .lastDay = MakeDayNum(3, 4, 2027),
                              .startTime = 540,
                              .endTime = 540}),
       "3/04/27 at 9:00AM"},
      {Entry(TimeIntervalTrig{.isDateRange = true,
                              .firstDay = MakeDayNum(3, 4, 2027),
                              .lastDay = MakeDayNum(3, 9, 2027),
                              .allTimes = true}),
       "3/04/27 to 3/09/27, All Times"},
      {Entry(TimeIntervalTrig{.days = {false, true, false, true}, .allTimes = true}),
       "_M_W___, All Times"},
      {TrigRec(), "(none)"},
  };
  // A limit of 100 leaves these texts whole.
  for (const auto& [entry, text] : cases) EXPECT_EQ(DescribeRuleTrig(entry, 100), text);
  // The shortened text is 19 characters with its dots, within the limit of 20.
  EXPECT_EQ(DescribeRuleTrig(Entry(ReceiveDdeTrig{"abcdefghij"}), 20), "Receive DDE Msg:...");
}

TEST_F(RuleTextTest, DescribesAnAgentEntryByEntry) {
  Rule rule = StatusRule("Tea", DailyAt(600), "Time for tea");
  // Slots are left empty between the entries here and in the actions; the description passes over
  // them.
  rule.record.conditions[1].data = ItemCountTrig{TrigCompare::kLessThan, 4};
  // Add stores the rule before this action is written into it, which gives the action an agent
  // number whose name, "Tea", can be looked up.
  rule.record.actions[2].data = SetAgentStatusAct{Add(rule), false};
  // A heading stands only before the first entry of its group, and a further entry starts with a
  // tab. Entries are parted by a space and a line end, with nothing after the last.
  EXPECT_EQ(DescribeRule(rule.record, rule.strings),
            "Trigger:\tDaily at 10:00AM \r\n"
            "Conditions:\tItem Count is Less Than 4 \r\n"
            "Actions:\tStatus Bar Msg: Time for tea \r\n"
            "\tSet Agent \"Tea\" (Inactive)");
}

}  // namespace
}  // namespace vantrell
