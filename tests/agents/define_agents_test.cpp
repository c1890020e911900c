#include "agents/engine/rule_engine.h"
#include "resources/dialogs/agent_dialogs.h"
#include "shell/main_window.h"
#include "tests/agents/agent_test.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;
using res::edit_agent::kName;

class DefineAgentsTest : public AgentTest {
 protected:
  // Opens Define Agents and runs the script in it; OK closes it afterwards.
  void InDefineAgents(const Script& script) {
    user.Menu("Agents", "Define Agents...", [&](UserDialog dlg) {
      EXPECT_FALSE(AgentsEnabled);
      script(dlg);
      if (dlg.IsOpen()) dlg.Click("OK");
    });
    EXPECT_TRUE(AgentsEnabled);
  }

  static Script DailyTimer(std::string hour, std::string minute) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Timer");
      dlg.Pick(kFrequency, "Daily");
      dlg.Type(kHour, hour);
      dlg.Type(kMinute, minute);
      dlg.Pick(kHalf, "AM");
      dlg.Click("OK");
    };
  }

  static Script StatusMessage(std::string text) {
    return [=](UserDialog dlg) {
      dlg.Pick(kTypes, "Status Bar Message");
      dlg.Type(kText, text);
      dlg.Click("OK");
    };
  }
};

TEST_F(DefineAgentsTest, AddsAnAgentThatThenFires) {
  InDefineAgents([](UserDialog dlg) {
    dlg.Click("Add...", [](UserDialog edit) {
      EXPECT_EQ(edit.Caption(), "New Agent");
      edit.Type(kName, "Tea  ");
      edit.Click("T", DailyTimer("10", "32"));
      edit.Click("A", StatusMessage("Time for tea"));
      EXPECT_EQ(edit.Text(res::edit_agent::kFirstText), "Daily at 10:32AM");
      edit.Click("Save");
    });
    EXPECT_EQ(dlg.Entries(res::define_agents::kAgents), std::vector<std::string>{"Tea"});
    EXPECT_TRUE(dlg.Checked(res::define_agents::kActive));
  });
  user.Wait(122 * 1000);
  EXPECT_EQ(user.StatusText(), "Time for tea");
}

}  // namespace
}  // namespace vantrell
