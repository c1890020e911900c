#include "shell/help.h"

#include "resources/commands.h"
#include "resources/dialogs/shell.h"
#include "resources/dialogs/views.h"
#include "resources/messages/common.h"
#include "shell/command_bar.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/programs.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using HelpTest = AppTest;

TEST_F(HelpTest, TopicsOpenFromDialogsAndInHelpMode) {
  PutFile(ProgramDir() / "vantrell.hlp",
          "# Start\n## Printing\n<!-- contexts: 109 -->\n## History\n<!-- contexts: 7 1649 -->\n");
  user.Menu("Tools", "Status History...", [&](UserDialog dlg) {
    user.Press(ui::Key::kF1);
    EXPECT_EQ(ShownHelpTopic(), "History");
    dlg.Click("OK");
  });

  user.Press(ui::Key::kF1, ui::kShift);
  EXPECT_THAT(user.StatusText(), testing::StartsWith("Select a command"));
  user.BarButton(kCmdPrint);
  EXPECT_EQ(ShownHelpTopic(), "Printing");
  EXPECT_FALSE(InHelpMode());

  user.Menu("Help", "Index");
  EXPECT_EQ(ShownHelpTopic(), "Start");
}

// A press on the command bar that no button takes: beside the buttons it ends help mode, or else
// beeps; with the right button on a button in help mode it opens the button's topic.
TEST_F(HelpTest, APressBesideTheBarButtons) {
  PutFile(ProgramDir() / "vantrell.hlp", "# Start\n## Printing\n<!-- contexts: 109 -->\n");
  const ui::Window bar = PimMainWnd.CommandBar();
  const ui::Point beside{bar.ClientRect().right - 4, bar.ClientRect().Center().y};
  user.Click(bar, beside);
  user.Click(bar, beside, 0, ui::MouseButton::kRight);
  EXPECT_EQ(user.Beeps(), 1);

  user.Press(ui::Key::kF1, ui::kShift);
  user.Click(bar, beside, 0, ui::MouseButton::kRight);
  EXPECT_FALSE(InHelpMode());
  EXPECT_THAT(user.StatusText(), testing::Not(testing::StartsWith("Select a command")));
  user.Press(ui::Key::kF1, ui::kShift);
  user.Click(bar, beside);
  EXPECT_FALSE(InHelpMode());
  EXPECT_EQ(user.Beeps(), 1);
  EXPECT_EQ(ShownHelpTopic(), "");

  user.Press(ui::Key::kF1, ui::kShift);
  user.Click(bar, FindCmdBarButton(kCmdPrint).Center(), 0, ui::MouseButton::kRight);
  EXPECT_EQ(ShownHelpTopic(), "Printing");
  EXPECT_FALSE(InHelpMode());
}

// F1 on a numbered message opens the topic that helps with it, else the one about messages.
TEST_F(HelpTest, AMessageOpensItsOwnTopic) {
  PutFile(ProgramDir() / "vantrell.hlp",
          "# Start\n## Messages\n<!-- contexts: 1805 -->\n"
          "## View bar\n<!-- contexts: 1598 -->\n## Icons\n<!-- messages: 512 -->\n");
  const Script help = [&](UserDialog box) {
    user.Press(ui::Key::kF1);
    box.Click("OK");
  };
  user.Menu("Tools", "Preferences > View Bar...", [&](UserDialog dlg) {
    dlg.Type(res::view_bar_prefs::kIconDir, "/no/such/place");
    dlg.Click("OK", help);
    EXPECT_EQ(ShownHelpTopic(), "Icons");
    user.Press(ui::Key::kF1);
    EXPECT_EQ(ShownHelpTopic(), "View bar");
    dlg.Click("Cancel");
  });
  Expecting({help}, [] { ShowPimMsg(kMsgSelectFromList); });
  EXPECT_EQ(ShownHelpTopic(), "Messages");
}

TEST_F(HelpTest, AnyKeyClosesAboutAndRunStartsAUtility) {
  user.Menu("Help", "About...", [&](UserDialog) { user.Type("q"); });
  user.BarButton(kCmdRun, [&](UserDialog dlg) {
    dlg.Click("Print Manager");
    dlg.Click("Run");
  });
  EXPECT_EQ(launched.size(), 1);

  // The dialog has gone before the box says that the program cannot start.
  os::TestLauncher() = [](const os::Arguments&) { return os::Launch::kNotFound; };
  UserDialog run(PimMainWnd);
  user.BarButton(
      kCmdRun, [&](UserDialog dlg) { (run = dlg).Click("Run"); },
      [&](UserDialog box) {
        EXPECT_FALSE(run.IsOpen());
        InfoBox(644)(box);
      });
}

}  // namespace
}  // namespace vantrell
