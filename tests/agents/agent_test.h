// Agents defined straight through their store, in the whole program.
#pragma once

#include "agents/store/rule_store.h"
#include "tests/driver/app_test.h"

namespace vantrell {

class AgentTest : public AppTest {
 protected:
  // An active agent whose trigger is given and whose only action shows a status-bar message.
  static Rule StatusRule(const std::string& name, const TrigRec& trigger,
                         const std::string& message);
  static TrigRec DailyAt(MinOfDay time);
  // Adds the agent and gives its number; fails the test when the store refuses it.
  static int Add(const Rule& rule);
};

}  // namespace vantrell
