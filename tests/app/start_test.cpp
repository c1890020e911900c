/*
 * Covers starts that go well: what a first run sets up, what it takes from the host's locale, and
 * what a later run restores or rebuilds. AppTest has the program running before a test's body
 * begins, and Restart ends that run and begins another on the same data. Dates and times can be
 * compared as fixed text because the tests run on a clock of their own.
 */
#include "engine/files/data_file.h"
#include "engine/schema/calendar_map.h"
#include "engine/settings/ini_files.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "resources/commands.h"
#include "resources/dialogs/shell.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "tests/driver/app_test.h"
#include "tests/support/host_locale.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

using StartTest = AppTest;

TEST_F(StartTest, AFirstStartSetsItselfUpAndExitWritesTheTime) {
  EXPECT_EQ(DataDir, os::UserDataDir() / "data");
  EXPECT_EQ(user.StatusText(1), "3/11/26");
  EXPECT_FALSE(user.MenuEnabled("File", "Print..."));
  Screenshot(PimMainWnd, "main");

  user.Menu("File", "Exit");
  EXPECT_FALSE(PimMainWnd);
  // The file pads the month to two digits, unlike the status bar's 3/11/26.
  EXPECT_THAT(FileContents(os::UserDataDir() / "data/data.ini"), HasSubstr("=03/11/26;10:30"));
}

// The first start of a traveller: British measures, and the yen, which has no decimals.
class FirstStartAbroadTest : public AppTest {
 protected:
  // A member is constructed before SetUp runs, so the locale is in place when the program first
  // starts.
  const HostLocale host{{{"LANG", "en_GB.UTF-8"}, {"LC_MONETARY", "ja_JP.UTF-8"}}};
};

TEST_F(FirstStartAbroadTest, TakesTheCurrencyAndTheMeasureOfTheHost) {
  EXPECT_THAT(FileContents(os::WinIniPath()), HasSubstr("\r\nsCurrency=\xC2\xA5\r\n"));
  // The settings file holds the yen sign as the two UTF-8 bytes C2 A5, the program's own text as
  // the single byte A5. The literal is split so that the digits are not read as part of the hex
  // escape.
  EXPECT_EQ(FormatCurrency(-123456),
            "-\xA5"
            "123,456");
  EXPECT_TRUE(Intl.metric);
}

// calendar.mlw is there from the start, and is made again with a record for every category when
// it was lost.
TEST_F(StartTest, AMissingCalendarFileIsCreated) {
  EXPECT_EQ(FileContents(DataDir / kCalendarFile), kDataFileHeader);

  BuildClass("Books");
  BuildClass("Films");
  ASSERT_TRUE(os::RemoveFile(DataDir / kCalendarFile));
  Restart();
  const std::string file = FileContents(DataDir / kCalendarFile);
  ASSERT_EQ(file.size(), kDataHeaderSize + 2 * CalLyt::kStoredSize);
  // Skipping the header and one record leaves exactly the second record, which must hold the
  // defaults.
  EXPECT_EQ(DecodeRecord<CalLyt>(AsBytes(file.substr(kDataHeaderSize + CalLyt::kStoredSize))),
            CalLyt());
}

// No child window is open after a start, so each command answers with its own box.
TEST_F(StartTest, CommandsThatNeedAWindowSaySo) {
  user.BarButton(kCmdPrint, InfoBox(538));
  user.BarButton(kCmdSortOrder, InfoBox(540));
  user.Press(ui::CharKey('F'), ui::kCtrl, InfoBox(541));
}

TEST_F(StartTest, StatusMessagesFadeAndStayInTheHistory) {
  for (int n = 1; n <= 51; ++n) SetStatusMsg("Message " + std::to_string(n));
  EXPECT_EQ(user.StatusText(), "Message 51");
  user.Wait(6000);
  EXPECT_EQ(user.StatusText(), "");

  user.Menu("Tools", "Status History...", [&](UserDialog dlg) {
    using namespace res::status_log;
    EXPECT_EQ(user.StatusText(), "For help, press F1.");
    // The history holds 50 messages: of the 51 set above the first has dropped out, so it begins
    // at Message 2.
    EXPECT_EQ(dlg.Entries(kHistory).front(), "3/11/26\t10:30AM\tMessage 2");
    EXPECT_THAT(dlg.Text(kHistory), EndsWith("Message 51"));
    user.Press(ui::Key::kEscape);
  });
}

TEST_F(StartTest, HiddenBarsStayHiddenAfterARestart) {
  user.Menu("Tools", "Preferences > Command Bar");
  Restart();
  EXPECT_FALSE(PimMainWnd.CommandBar().IsShown());
  EXPECT_TRUE(user.MenuChecked("Tools", "Preferences > Status Bar"));
}

}  // namespace
}  // namespace vantrell
