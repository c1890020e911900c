/*
 * Fires agents that start programs or send DDE commands and checks what reaches the other side.
 * Launches are recorded in launched or answered by a replaced TestLauncher, and DDE commands reach
 * a DdePartner over a private bus. The item odd carries quotes, a bar, spaces and a slash in its
 * values, to show that a value can neither split an argument or a command nor change a path. The
 * last test turns the direction round: a DDE caller sets off agents that open a message box.
 */
#include "exchange/dde/conversations/server.h"
#include "shell/timers.h"
#include "tests/agents/action_test.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/dde_partner.h"
#include "tests/support/desktop_opener.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ProgramActionTest : public ActionTest {
 protected:
  int AddLaunch(const std::string& commandLine) {
    Rule rule = NewRule({}, commandLine.substr(0, 20));
    rule.record.actions[0] = Action(ApplicationLaunchAct{.commandLine = Str(rule, commandLine)});
    return Add(rule);
  }

  // Returns the rule without adding it, so that a test can first give it a trigger. The suffix on
  // the name keeps apart two rules with the same commands.
  Rule SendDdeRule(const std::string& commands, bool runIfNecessary = false) {
    Rule rule = NewRule({}, commands + (runIfNecessary ? " at once" : ""));
    rule.record.actions[0] = Action(SendDdeAct{.runIfNecessary = runIfNecessary,
                                               .program = Str(rule, "/opt/scribe"),
                                               .application = Str(rule, "Scribe"),
                                               .topic = Str(rule, "System"),
                                               .commands = Str(rule, commands)});
    return rule;
  }

  int AddSendDde(const std::string& commands, bool runIfNecessary = false) {
    return Add(SendDdeRule(commands, runIfNecessary));
  }

  void SetUp() override {
    ActionTest::SetUp();
    odd = BuildObj(people, R"~(Ann "the | hammer" Lee)~", {{"City", "../bin"}});
  }

  ObjNum odd = kNone;
};

TEST_F(ProgramActionTest, LaunchesWithEachValueAsOneArgument) {
  // The quotes in the command line group its words, while those in the value are kept as text, so
  // the name stays within one argument.
  Fire(AddLaunch(R"~(notify "Call (%Name%)" --city=(%City%))~"), {people, odd});
  // In the program's path the slash of the value becomes an underscore; in an argument, as --city
  // above, it stays.
  Fire(AddLaunch("/opt/(%City%)/run (%Name%)"), {people, odd});
  EXPECT_THAT(launched, ElementsAre(ElementsAre("notify", R"~(Call Ann "the | hammer" Lee)~",
                                                "--city=../bin"),
                                    ElementsAre("/opt/.._bin/run", R"~(Ann "the | hammer" Lee)~")));

  // What the values make too long is not run cut short.
  launched.clear();
  // Six names of 22 characters make a command line of 138 characters. The log quotes the text with
  // its fields, not with the values.
  Fire(AddLaunch("echo (%Name%)(%Name%)(%Name%) (%Name%)(%Name%)(%Name%)"), {people, odd});
  EXPECT_THAT(launched, IsEmpty());
  EXPECT_THAT(Logged(), ElementsAre(StartsWith("Agent action text is too long: 'echo (%Name%)")));

  // Replaces the launcher with one that finds no program, which the agent reports in a box.
  os::TestLauncher() = [](const os::Arguments&) { return os::Launch::kNotFound; };
  Expecting({InfoBox(644)}, [&] { Fire(AddLaunch("missing")); });
}

// The opener is there; what it could not open is the document, and the box says so.
TEST_F(ProgramActionTest, ALaunchOfTheOpenerTellsOfTheDocumentThatNothingOpens) {
  DesktopOpener opener(MakeDir("bin"));
  const std::string plan = home / "plan.odx";
  const int launch = AddLaunch("xdg-open " + plan);
  // Each pair is an exit code of the opener and the box expected for it.
  for (const auto& [code, box] : {std::pair{3, 590}, {4, 590}, {2, 643}}) {
    opener.EndWith(code);
    Fire(launch);
    // The firing does not wait for the opener, so the test does, and then lets one timer tick pass
    // in which the program notices the end.
    opener.AwaitItsEnd();
    user.Wait(kVTimerTick, InfoBox(box));
  }
  // Code 0 brings no box, so no script is given for one.
  opener.EndWith(0);
  Fire(launch);
  opener.AwaitItsEnd();
  user.Wait(kVTimerTick);
}

TEST_F(ProgramActionTest, SendsEachCommandWithItsValuesInside) {
  PrivateBus bus;
  DdePartner scribe("Scribe");
  // The bar between the brackets separates two commands, but the bar inside the name must not.
  // Quotes in the value are doubled within the quoted text.
  Fire(AddSendDde(R"~([Find("(%Name%)")]|[Open((%City%))])~"), {people, odd});
  ASSERT_TRUE(Eventually([&] { return scribe.ended == 1; }));
  EXPECT_THAT(scribe.commands,
              ElementsAre(R"~([Find("Ann ""the | hammer"" Lee")])~", "[Open(../bin)]"));
}

TEST_F(ProgramActionTest, StartsThePartnerOnlyWhenAsked) {
  PrivateBus bus;
  Expecting({InfoBox(262)}, [&] { Fire(AddSendDde("[Hello]")); });
  EXPECT_THAT(launched, IsEmpty());

  // Empty until the launcher fills it, so the partner exists only if the agent really starts the
  // program.
  std::optional<DdePartner> scribe;
  os::TestLauncher() = [&](const os::Arguments& command) {
    EXPECT_THAT(command, ElementsAre("/opt/scribe"));
    scribe.emplace("Scribe");
    return os::Launch::kStarted;
  };
  Fire(AddSendDde("[Hello]", true));
  ASSERT_TRUE(scribe && Eventually([&] { return scribe->ended == 1; }));
  EXPECT_THAT(scribe->commands, ElementsAre("[Hello]"));
}

TEST_F(ProgramActionTest, ADdeCallerIsAnsweredBeforeTheBoxOfAnAgentThatItFired) {
  PrivateBus bus;
  StartDdeServer();
  // No partner runs for either rule, so each firing ends in the box for a partner that was not
  // reached.
  Rule onSave = SendDdeRule("[Saved]");
  onSave.record.trigger = {
      .category = people, .filter = {.category = people}, .data = SaveItemTrig{.onEdit = true}};
  Add(onSave);
  Rule onMessage = SendDdeRule("[Rung]");
  onMessage.record.trigger = OnDdeMessage("ring");
  Add(onMessage);

  DdeCaller caller("GetData");
  ASSERT_TRUE(caller.connected());
  for (const char* command :
       {"[EditItem(People, \"Baker, Ann\", City, Rome)]", "[FireTrigger(ring)]"}) {
    // The box comes while the answer is on its way, or after it has come.
    std::optional<std::string> answer;
    const auto answered = [&] { return answer.has_value(); };
    // Checks for the answer while the box is still open. An answer held back until the actions
    // were done would not come, since the box waits for this script.
    const Script afterTheAnswer = [&](UserDialog box) {
      EXPECT_TRUE(Eventually(answered)) << command;
      InfoBox(262)(box);
    };
    Expecting({afterTheAnswer}, [&] {
      caller.Send(dev::DdeVerb::kExecute, "", command,
                  [&](const std::string& text) { answer = text; });
      // The reply writes to answer by reference, so the loop waits for it before answer goes out
      // of scope.
      EXPECT_TRUE(Eventually(answered));
    });
    EXPECT_EQ(answer, "");
  }
  // Shows that the edit itself was made as well as answered.
  EXPECT_EQ(caller.Request("[GetField(People, \"Baker, Ann\", City)]"), "Rome");
}

}  // namespace
}  // namespace vantrell
