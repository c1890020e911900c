/*
 * Fires agents whose first action is a message box and checks what runs before, after and instead
 * of the answer. AddAsking builds such a rule, Expecting supplies the scripts that answer the
 * boxes, and Added shows whether the action behind the box ran. Boxes wait in a queue with a fixed
 * limit, which the later tests fill, cancel and clear by deleting the agent.
 */
#include "agents/actions/msg_box.h"
#include "resources/dialogs/agent_actions.h"
#include "tests/agents/action_test.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

namespace ids = res::agent_message;

class MsgBoxTest : public ActionTest {
 protected:
  // A message box, then an action that waits for it: it adds a firm.
  int AddAsking(const std::string& message, bool thenAdd = true) {
    Rule rule = NewRule({});
    MessageBoxAct box{.message = Str(rule, message)};
    // The ampersand marks the access key and is not part of the name by which a test clicks the
    // button.
    box.captions[1] = Str(rule, "&Shout");
    const ActRec shout = Action(StatusBarMessageAct{.message = Str(rule, "Shouted")});
    // A button's action is kept as an encoded record in a string slot of the rule, and the box
    // holds only the number of that slot.
    box.buttonActions[1] = *rule.strings.AddStrSlot();
    EXPECT_TRUE(rule.strings.SetStrEntry(box.buttonActions[1], EncodeRecord(shout)));
    rule.record.actions[0] = Action(box);
    if (thenAdd) {
      AddItemAct add{.category = firms};
      add.values[kNameFld] = Str(rule, "Added");
      rule.record.actions[1] = Action(add);
    }
    return Add(rule);
  }

  int Added() const { return std::ranges::count(NamesOf(firms), "Added"); }

  // Captures by value, because the script runs after this call has returned. An empty message
  // leaves the text unchecked.
  static Script Answers(const std::string& button, const std::string& message = {}) {
    return [=](UserDialog dlg) {
      if (!message.empty()) {
        EXPECT_EQ(dlg.Text(ids::kMessage), message);
      }
      dlg.Click(button);
    };
  }
};

TEST_F(MsgBoxTest, RunsTheRestOfTheActionsOnlyAfterTheAnswer) {
  const int agent = AddAsking("Call (%Name%)?");
  // The checks in the body run while the box is still unanswered, so the firm must not be there
  // yet.
  Expecting({Answers("OK", "Call Baker, Ann?")}, [&] {
    FireRule(agent, people, baker);
    EXPECT_EQ(CountRuleMsgBoxes(), 1);
    EXPECT_EQ(Added(), 0);
  });
  EXPECT_EQ(Added(), 1);

  // Cancel drops the remaining actions, so the count stays at 1.
  Expecting({Answers("Cancel")}, [&] { Fire(agent); });
  EXPECT_EQ(Added(), 1);

  // A button does its own action before the rest.
  Expecting({Answers("Shout")}, [&] { Fire(agent); });
  EXPECT_EQ(user.StatusText(), "Shouted");
  EXPECT_EQ(Added(), 2);
  EXPECT_EQ(ReadAgentLog().size(), 3);  // Each firing once.
}

// With no action behind the box there is nothing to cancel, and with no other box waiting the
// pending text is hidden too.
TEST_F(MsgBoxTest, AsTheLastActionItHasNoCancel) {
  const int agent = AddAsking("Done", false);
  Expecting({[](UserDialog dlg) {
              EXPECT_FALSE(dlg.Control(kCancel).IsShown());
              EXPECT_FALSE(dlg.Control(ids::kPending).IsShown());
              dlg.Click("OK");
            }},
            [&] { Fire(agent); });
}

TEST_F(MsgBoxTest, ShowsOneAtATimeAndHoldsTwentyAtMost) {
  const int agent = AddAsking("Wait");
  // Fires once more than the queue holds.
  for (int firing = 0; firing < kMaxRuleMsgBoxes + 1; ++firing) FireRule(agent, kNone, kNone);
  EXPECT_EQ(CountRuleMsgBoxes(), kMaxRuleMsgBoxes);
  EXPECT_EQ(Added(), 0);  // The one that found no room did not go on.

  // Of the twenty boxes the first has 19 behind it and the second 18. OK on the first runs its
  // rest, and Cancel All drops the second and those behind it.
  Expecting({[](UserDialog dlg) {
               EXPECT_EQ(dlg.Text(ids::kPending), "19 other messages are pending.");
               dlg.Click("OK");
             },
             [](UserDialog dlg) {
               EXPECT_EQ(dlg.Text(ids::kPending), "18 other messages are pending.");
               dlg.Click("Cancel All");
             }},
            Settle);
  EXPECT_EQ(CountRuleMsgBoxes(), 0);
  EXPECT_EQ(Added(), 1);  // After the first only.
}

TEST_F(MsgBoxTest, ADeletedAgentLeavesNoMessageBehind) {
  const int agent = AddAsking("Old");
  FireRule(agent, kNone, kNone);
  ASSERT_TRUE(DeleteRule(agent));
  EXPECT_EQ(CountRuleMsgBoxes(), 0);
  // The new agent takes over the old number, so a box left behind under that number would turn up
  // as the new agent's. The script checks for the new text.
  ASSERT_EQ(AddAsking("New"), agent);  // Its number is given again.
  Expecting({Answers("OK", "New")}, [&] { Fire(agent); });
  EXPECT_EQ(Added(), 1);
}

}  // namespace
}  // namespace vantrell
