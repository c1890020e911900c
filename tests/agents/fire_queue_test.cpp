/*
 * Checks how the firings of agents are queued and paced, so that agents which set each other off
 * can't block the program. Tests fire agents by a changed item or a DDE message and compare the
 * number that ran, from Firings, with the number still waiting, from QueuedRuleFirings. Time is
 * the test clock: user.Wait also lets the time check run the queue, while after
 * os::AdvanceTestClock the test has to call RunRuleQueue itself.
 */
#include "agents/engine/fire_queue.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "platform/os/clock.h"
#include "platform/os/scope_exit.h"
#include "shell/main_window.h"
#include "tests/agents/action_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::Field;

class FireQueueTest : public ActionTest {
 protected:
  // A Save Item agent of one category whose action changes the items of another.
  int AddEcho(const std::string& name, ClassNum heard, ClassNum changed) {
    Rule rule = NewRule({}, name);
    rule.record.trigger = {
        .category = heard, .filter = {.category = heard}, .data = SaveItemTrig{.onEdit = true}};
    FindAll(rule, changed);
    EditItemAct edit;
    // Adds an "x" to the old text, so each firing really changes the item and sets off the other
    // agent; an edit that changed nothing would end the chain.
    edit.values[Fld(changed, "Note")] = Str(rule, "(%Note%)x");
    rule.record.actions[0] = Action(edit, ActSource::kCondition1);
    return Add(rule);
  }
};

TEST_F(FireQueueTest, AgentsThatFireEachOtherSlowDownInsteadOfFreezing) {
  const ClassNum left = BuildClass("Left", {LongText("Note")});
  const ClassNum right = BuildClass("Right", {LongText("Note")});
  const ObjNum first = BuildObj(left, "First");
  BuildObj(right, "Second");
  AddEcho("Ping", left, right);
  AddEcho("Pong", right, left);

  EditObj(left, first, {{"Note", "-"}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, left, first});
  // Twenty firings start in the first second, shared evenly, and the 21st waits. Only Pong writes
  // to Left, so its note has ten times "x".
  EXPECT_EQ(Firings("Ping"), 10);
  EXPECT_EQ(Firings("Pong"), 10);
  EXPECT_EQ(QueuedRuleFirings(), 1);
  EXPECT_EQ(TextOf(left, first, "Note"), "-" + std::string(10, 'x'));

  user.Wait(2000);  // The next time check, when the last second is free again.
  EXPECT_EQ(Firings("Ping") + Firings("Pong"), 40);
  EXPECT_EQ(QueuedRuleFirings(), 1);
}

// The firings of the last second may take 200 ms together.
TEST_F(FireQueueTest, ALongFiringHoldsTheNextForASecond) {
  Rule rule = NewRule({}, "Slow");
  AddItemAct add{.category = firms};
  add.values[kNameFld] = Str(rule, "Slow");
  rule.record.actions[0] = Action(add);
  Add(rule);
  const auto takeTime = engineHooks.broadcast;
  // Makes each broadcast cost 300 ms, more than the 200 ms allowed, so a single firing uses up its
  // second.
  engineHooks.broadcast = [&](const PimMsg& message) {
    os::AdvanceTestClock(300);
    takeTime(message);
  };
  {
    const ScopedValue busy(AgentsBusy, true);
    for (int time = 0; time < 2; ++time) EXPECT_TRUE(FireDdeRules("Slow"));
  }
  RunRuleQueue();
  EXPECT_EQ(Firings("Slow"), 1);
  os::AdvanceTestClock(700);
  RunRuleQueue();
  EXPECT_EQ(QueuedRuleFirings(), 1);  // It started 1000 ms ago.
  // 300 ms of firing and 700 ms after it make exactly 1000, which still counts as the last second;
  // one more millisecond lets the next one start.
  os::AdvanceTestClock(1);
  RunRuleQueue();
  EXPECT_EQ(Firings("Slow"), 2);
}

TEST_F(FireQueueTest, NoMoreThanTwentyFiringsStartInASecond) {
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  // Upper and lower case are the same for a message, but all of it must match: "Pin" below fires
  // nothing.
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
    // True means that an agent was found and queued, not that it has run.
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
  // One round more than the queue can hold: the last firing is dropped and leaves the single entry
  // in the log.
  for (int time = 0; time <= kMaxObjs; ++time) (void)FireDdeRules("Ping");
  EXPECT_EQ(QueuedRuleFirings(), kMaxObjs);
  EXPECT_THAT(ReadAgentLog(), ElementsAre(Field(&AgentLogRec::text,
                                                "Not enough memory to evaluate agent trigger.")));
}

TEST_F(FireQueueTest, ADeletedAgentOrDatabaseLeavesNoFiringBehind) {
  const int agent = Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  const ScopedValue busy(AgentsBusy, true);
  EXPECT_TRUE(FireDdeRules("Ping"));
  EXPECT_TRUE(DeleteRule(agent));
  EXPECT_EQ(QueuedRuleFirings(), 0);

  // Nor do the agents of a database that is closed.
  Add(StatusRule("Echo", OnDdeMessage("Ping"), "Pong"));
  EXPECT_TRUE(FireDdeRules("Ping"));
  UnloadRules();
  EXPECT_EQ(QueuedRuleFirings(), 0);
}

}  // namespace
}  // namespace vantrell
