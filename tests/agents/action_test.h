// The fixture of the actions' tests: people who work for firms, and agents that are fired
// straight through the fire queue.
#pragma once

#include "agents/engine/fire_queue.h"
#include "agents/log/agent_log.h"
#include "engine/builder.h"
#include "engine/hooks.h"
#include "tests/agents/agent_test.h"
#include "tests/support/database.h"

namespace vantrell {

class ActionTest : public AgentTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An active agent that nothing fires by itself, with the given actions.
  Rule NewRule(const std::vector<ActRec>& actions, const std::string& name = "Helper");
  // A text of the rule's string table.
  static StrRef Str(Rule& rule, const std::string& text);
  // An action of the trigger's item, or of what condition 1 found.
  template <typename Data>
  static ActRec Action(Data data, ActSource source = ActSource::kTrigger) {
    return {.source = source, .data = std::move(data)};
  }
  // Condition 1 of the rule finds every item of a category.
  static void FindAll(Rule& rule, ClassNum category);

  // With the trigger's item, or with none.
  static void Fire(int agent, ObjRef item = {});
  // The texts that the agents logged, without "Fired.".
  static std::vector<std::string> Logged();

  ClassNum firms = kNone;
  ClassNum people = kNone;
  LinkNum employer = kNone;
  ObjNum acme = kNone;
  ObjNum zenith = kNone;
  ObjNum baker = kNone;
  std::vector<std::string> broadcasts;  // Of items: "added People 3 4", "changed People 0".

 private:
  Hook<void(const PimMsg&)> broadcast_;
};

}  // namespace vantrell
