#include "tests/agents/agent_test.h"

namespace vantrell {

Rule AgentTest::StatusRule(const std::string& name, const TrigRec& trigger,
                           const std::string& message) {
  Rule rule;
  rule.record.name = name;
  rule.record.active = true;
  rule.record.trigger = trigger;
  StatusBarMessageAct show;
  EXPECT_TRUE(SetRuleStr(show.message, rule.strings, message));
  rule.record.actions[0].data = show;
  return rule;
}

TrigRec AgentTest::DailyAt(MinOfDay time) {
  TrigRec trigger;
  trigger.data = TimerTrig{.frequency = TimerTrig::Frequency::kDaily, .time = time};
  return trigger;
}

int AgentTest::Add(const Rule& rule) {
  const RuleStoreResult result = AddRule(rule);
  EXPECT_TRUE(result.ok());
  return result.agent;
}

}  // namespace vantrell
