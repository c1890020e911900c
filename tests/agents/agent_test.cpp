/*
 * Makes the rules and triggers that agent tests share, stores them and counts their firings. A
 * trigger from DailyAt, OnDdeMessage or AlarmOn goes into StatusRule, the rule into Add, and after
 * the test has let time pass Firings reads the log.
 */
#include "tests/agents/agent_test.h"

#include <algorithm>

#include "agents/log/agent_log.h"

namespace vantrell {

Rule AgentTest::StatusRule(const std::string& name, const TrigRec& trigger,
                           const std::string& message) {
  Rule rule;
  rule.record.name = name;
  rule.record.active = true;
  rule.record.trigger = trigger;
  StatusBarMessageAct show;
  // The action holds a reference into the rule's string table, so the text is stored before the
  // action is copied into the rule.
  EXPECT_TRUE(SetRuleStr(show.message, rule.strings, message));
  rule.record.actions[0].data = show;
  return rule;
}

TrigRec AgentTest::DailyAt(MinOfDay time) {
  TrigRec trigger;
  trigger.data = TimerTrig{.frequency = TimerTrig::Frequency::kDaily, .time = time};
  return trigger;
}

TrigRec AgentTest::OnDdeMessage(const std::string& message) {
  TrigRec trigger;
  trigger.data = ReceiveDdeTrig{message};
  return trigger;
}

TrigRec AgentTest::AlarmOn(ClassNum category, FldNum date, FldNum time, int leadMinutes,
                           bool ifMissed) {
  TrigRec trigger;
  trigger.category = category;
  trigger.filter.category = category;
  trigger.data = ItemAlarmTrig{
      .ifMissed = ifMissed, .dateField = date, .timeField = time, .leadMinutes = leadMinutes};
  return trigger;
}

int AgentTest::Add(const Rule& rule) {
  const RuleStoreResult result = AddRule(rule);
  EXPECT_TRUE(result.ok());
  return result.agent;
}

// Counts what is still in the log; a full log drops its older entries.
int AgentTest::Firings(const std::string& name) {
  const std::vector<AgentLogRec> log = ReadAgentLog();
  return static_cast<int>(std::ranges::count_if(
      log, [&](const AgentLogRec& entry) { return entry.name == name && entry.text == "Fired."; }));
}

}  // namespace vantrell
