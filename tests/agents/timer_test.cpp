#include "agents/log/agent_log.h"
#include "tests/agents/agent_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::Field;

class TimerTest : public AgentTest {};

TEST_F(TimerTest, FiresAtItsMinuteOnTheClock) {
  Add(StatusRule("Tea", DailyAt(10 * 60 + 32), "Time for tea"));
  user.Wait(60 * 1000);
  EXPECT_NE(user.StatusText(), "Time for tea");
  user.Wait(62 * 1000);
  EXPECT_EQ(user.StatusText(), "Time for tea");
  EXPECT_THAT(ReadAgentLog(), ElementsAre(Field(&AgentLogRec::text, "Fired.")));
}

}  // namespace
}  // namespace vantrell
