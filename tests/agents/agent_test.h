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
  static TrigRec OnDdeMessage(const std::string& message);
  // On the items of a category with a date field and a time field.
  static TrigRec AlarmOn(ClassNum category, FldNum date, FldNum time, int leadMinutes,
                         bool ifMissed);
  // Adds the agent and gives its number; fails the test when the store refuses it.
  static int Add(const Rule& rule);
  // How often the agent log says that the agent fired.
  static int Firings(const std::string& name);
};

}  // namespace vantrell
