#include "agents/engine/fire_queue.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "platform/os/scope_exit.h"
#include "shell/main_window.h"
#include "tests/agents/agent_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::Field;

class FireQueueTest : public AgentTest {};

TEST_F(FireQueueTest, NoMoreThanTwentyFiringsStartInASecond) {
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  for (int time = 0; time < 25; ++time) EXPECT_TRUE(FireDdeRules("PING"));
  EXPECT_EQ(Firings("Echo"), 20);
  EXPECT_EQ(QueuedRuleFirings(), 5);
  user.Wait(2000);  // The time check runs the queue again.
  EXPECT_EQ(Firings("Echo"), 25);
  EXPECT_EQ(QueuedRuleFirings(), 0);
  EXPECT_FALSE(FireDdeRules("Pin"));
}

TEST_F(FireQueueTest, FiringsWaitWhileAgentsAreBusy) {
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  {
    const ScopedValue busy(AgentsBusy, true);
    EXPECT_TRUE(FireDdeRules("Ping"));
    user.Wait(2000);
    EXPECT_EQ(Firings("Echo"), 0);
  }
  user.Wait(2000);
  EXPECT_EQ(Firings("Echo"), 1);
}

// As many as there can be items: enough for one firing for each item of an import.
TEST_F(FireQueueTest, AHeldQueueTakesAFiringForEveryItem) {
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  const ScopedValue busy(AgentsBusy, true);
  for (int time = 0; time <= kMaxObjs; ++time) (void)FireDdeRules("Ping");
  EXPECT_EQ(QueuedRuleFirings(), kMaxObjs);
  EXPECT_THAT(ReadAgentLog(), ElementsAre(Field(&AgentLogRec::text,
                                                "Not enough memory to evaluate agent trigger.")));
}

TEST_F(FireQueueTest, ADeletedAgentLeavesNoFiringBehind) {
  const int agent = Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  const ScopedValue busy(AgentsBusy, true);
  EXPECT_TRUE(FireDdeRules("Ping"));
  EXPECT_TRUE(DeleteRule(agent));
  EXPECT_EQ(QueuedRuleFirings(), 0);
}

}  // namespace
}  // namespace vantrell
