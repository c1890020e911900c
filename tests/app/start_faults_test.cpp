/*
 * Runs starts that meet trouble: a second instance, a database that is held, damaged or out of
 * reach, settings written by hand, or a nearly full disk. The fixture lets a first run set up the
 * data directory and exit. A test then alters the disk or a hook in os::TestSeams and calls Start
 * with the arguments and the scripts that answer the boxes, in order. PimMainWnd tells the
 * outcome: it is false when the start left no main window. Several tests also look at the disk,
 * where a refused start must leave things as they were.
 */
#include "app/command_line.h"
#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/ini_files.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/other_program.h"
#include "tests/support/unwritable.h"

namespace vantrell {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandLineTest, FindsTheSwitches) {
  // The name counts only with its slash, so "NAME=sales" falls back to the default section, as an
  // empty name does. Upper and lower case are alike in the switches, and the section comes out in
  // capitals, cut to 25 characters: 30 times x gives 25 times X.
  const struct {
    std::vector<std::string> arguments;
    bool audit;
    std::string section;
  } cases[]{{{"/name=sales", "audit"}, true, "SALES"},
            {{"NAME=sales"}, false, "Vantrell"},
            {{"/NAME="}, false, "Vantrell"},
            {{"/NAME=" + std::string(30, 'x'), "AUDIT"}, false, std::string(25, 'X')}};
  for (const auto& [arguments, audit, section] : cases) {
    EXPECT_EQ(ParseCommandLine(arguments).audit, audit) << arguments[0];
    EXPECT_EQ(ParseCommandLine(arguments).section, section);
  }
}

// Each test begins after a first run has ended.
class LaterStartTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    user.Menu("File", "Exit");
  }

  // Set after the base class is constructed but before SetUp runs, so UserDataDir must give the
  // test's own folder by then.
  const Path data = os::UserDataDir() / "data";
};

TEST_F(LaterStartTest, ASecondInstanceIsTurnedAway) {
  // Kept in a variable to the end of the test, since both starts must find the lock taken.
  const auto first = os::TakeInstanceLock();
  Start({}, {InfoBox(546)});
  EXPECT_FALSE(PimMainWnd);
  // There the first one's database is met first, as in use.
  os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  Start({}, {Box("The database in '" + data.string() + "' is being used by someone else")});
  EXPECT_FALSE(PimMainWnd);
}

TEST_F(LaterStartTest, ADatabaseThatAnotherProgramHoldsOpensOnceThatProgramIsKilled) {
  OtherProgram other(data);
  Start({}, {Box("The database in '" + data.string() + "' is being used"), Clicks("Exit")});
  EXPECT_FALSE(PimMainWnd);
  // A lock whose owner was killed must not block: the same start now passes without a box and
  // opens the same directory.
  other.Kill();
  Start();
  EXPECT_TRUE(PimMainWnd);
  EXPECT_EQ(DataDir, data);
}

TEST_F(LaterStartTest, OtherDataVersionsAreRefused) {
  // The s suffix keeps the zero byte, so each header is six bytes long. A plain literal turned
  // into a string would end before the zero.
  for (const auto& [header, message] : {std::pair{"QZ011\0"s, 519}, {"QZ040\0"s, 525}}) {
    PutFile(data / kClassFile, header);
    Start({}, {InfoBox(message)});
    EXPECT_FALSE(PimMainWnd);
  }
}

TEST_F(LaterStartTest, NothingIsWrittenUnlessTheDatabaseOpened) {
  PutFile(data / kTagFile, "the tags");
  PutFile(data / "data.ini", "the settings");
  PutFile(data / kClassFile, "not ours");
  Start({}, {InfoBox(614)});
  // After this box there is still a main window to close. Exit normally stores the tags and the
  // settings, and here it must leave both files alone because no database was opened.
  user.Menu("File", "Exit");
  EXPECT_EQ(FileContents(data / kTagFile), "the tags");
  EXPECT_EQ(FileContents(data / "data.ini"), "the settings");

  std::filesystem::remove_all(data);
  // Counted after the removal, so a start that made the directory again, or left anything else
  // beside it, would raise the number.
  const size_t beside = os::ListDirectory(data.parent_path())->size();
  Start({}, {InfoBox(595)});
  EXPECT_EQ(os::ListDirectory(data.parent_path())->size(), beside);
}

// The settings are UTF-8 text, which cannot name such a directory; a hand may have written it.
TEST_F(LaterStartTest, ADirectoryNamedByHandWhoseNameIsNotUtf8IsNamed) {
  // The literal is split because a hex escape takes in every hex digit after it, and the d of
  // "dir" is one.
  const Path bad = data.parent_path() /
                   "bad\xFF"
                   "dir";
  std::filesystem::rename(data, bad);
  std::filesystem::remove(os::ConfigDir() / "vantrell.ini");
  std::string ini = FileContents(os::WinIniPath());
  const size_t start = ini.find("data=");
  // Only the text up to the carriage return is replaced, so the line end and the entries after it
  // stay as they were.
  ini.replace(start, ini.find('\r', start) - start, "data=" + bad.native());
  PutFile(os::WinIniPath(), ini);
  const std::string shown = (data.parent_path() /
                             "bad\xEF\xBF\xBD"
                             "dir")
                                .native();
  Start({}, {[&](UserDialog box) {
          EXPECT_THAT(box.HostMessage(), HasSubstr("directory '" + shown + "' is not valid"));
          box.Click("OK");
        }});
  EXPECT_FALSE(PimMainWnd);
  EXPECT_TRUE(os::Exists(bad / kClassFile));
  // These are the names that a wrong reading of the entry could create: the byte FF taken as the
  // Latin-1 letter, the replacement character from the message taken as the real name, and the
  // default directory. None may appear.
  for (const std::string other : {"bad\xC3\xBF"
                                  "dir",
                                  "bad\xEF\xBF\xBD"
                                  "dir",
                                  "data"}) {
    EXPECT_FALSE(os::Exists(data.parent_path() / other)) << other;
  }
}

// A configuration folder that holds only a win.ini written by hand, with LF line ends: the start
// adds what it needs and leaves the entry as it stands, so that it names the directory there as a
// later start does.
TEST_F(LaterStartTest, AnEntryWrittenByHandKeepsItsBytes) {
  const Path bad = data.parent_path() / "caf\xFF";
  std::filesystem::rename(data, bad);
  std::filesystem::remove_all(os::ConfigDir());
  ASSERT_TRUE(os::MakeDirectories(os::ConfigDir()));
  const std::string hand =
      "[Vantrell]\ndata=" + bad.native() + "\nprogram=" + os::UserDataDir().native() + "\n";
  PutFile(os::WinIniPath(), hand);
  const std::string shown = (data.parent_path() / "caf\xEF\xBF\xBD").native();
  const Script named = [&](UserDialog box) {
    EXPECT_THAT(box.HostMessage(), HasSubstr("directory '" + shown + "' is not valid"));
    InfoBox(506)(box);
  };
  Start({}, {named});
  EXPECT_FALSE(PimMainWnd);
  const std::string written = FileContents(os::WinIniPath());
  // The start may only append: the entry keeps its raw byte and its LF line ends.
  EXPECT_THAT(written, StartsWith(hand));
  // The second start reads the file that the first one added to. It must name the same directory
  // and find nothing more to add.
  Start({}, {named});
  EXPECT_FALSE(PimMainWnd);
  EXPECT_EQ(FileContents(os::WinIniPath()), written);
}

TEST_F(LaterStartTest, ADatabaseThatCannotBeWrittenIsRefusedByName) {
  for (const Path& path : {data, data / kClassFile}) {
    // Lives for one pass of the loop, so the directory is writable again before its class file is
    // tried, and both are before the last start.
    const Unwritable unwritable(path);
    if (!unwritable.held()) GTEST_SKIP() << "the rights of files cannot be taken away here";
    Start({}, {Box("may not write to '" + os::PathText(path) + "'")});
    EXPECT_FALSE(PimMainWnd);
  }
  Start();
  EXPECT_TRUE(PimMainWnd);
}

// Another account's file in the folder is none of the database's; its own files still count.
TEST_F(LaterStartTest, AFileOfSomeoneElsesBesideTheDatabaseIsLeftAlone) {
  PutFile(data / "secret.txt", "not for us");
  PutFile(data / "data.ini", "[SavedState]\r\n");
  const Unwritable secret(data / "secret.txt");
  // Held in an optional so that reset can give the rights back halfway, while those of secret.txt
  // stay away to the end. The box must name data.ini and not the stranger's file.
  std::optional<Unwritable> settings(std::in_place, data / "data.ini");
  if (!secret.held() || !settings->held()) GTEST_SKIP() << "rights cannot be taken away here";
  Start({}, {Box("may not write to '" + os::PathText(data / "data.ini") + "'")});
  EXPECT_FALSE(PimMainWnd);

  settings.reset();
  Start();
  EXPECT_TRUE(PimMainWnd);
  EXPECT_EQ(DataDir, data);
  user.Menu("File", "Exit");
  EXPECT_EQ(FileContents(data / "secret.txt"), "not for us");
}

// Another account's program may hold a directory that this one may enter but not read, and its
// lock cannot be seen from here: the database is refused by name, on the network as well, and the
// user may choose another or leave.
TEST_F(LaterStartTest, ADatabaseWhoseDirectoryCannotBeLockedIsRefusedByName) {
  const Script refused = [&](UserDialog box) {
    EXPECT_THAT(box.Message(),
                HasSubstr("cannot lock the database in '" + os::PathText(data) + "'"));
    InfoBox(510)(box);
  };
  for (const bool onNetwork : {false, true}) {
    // Captured by value because the hook outlives the pass that sets it: the last start below
    // still runs with onNetwork true.
    os::TestSeams().isOnNetwork = [=](const Path&) { return onNetwork; };
    {
      const UnreadableDir unreadable(data);
      Start({}, {refused, [&](UserDialog dlg) {
                   EXPECT_EQ(dlg.Caption(), "Select Database");
                   // Opening the same database from the list meets the same refusal and comes back
                   // to the list, which Exit then leaves.
                   dlg.Click("Open", refused);
                   dlg.Click("Exit");
                 }});
    }
    EXPECT_FALSE(PimMainWnd) << onNetwork;
    EXPECT_FALSE(os::Exists(data / kLockFile));
  }
  Start();
  EXPECT_TRUE(PimMainWnd);
}

TEST_F(LaterStartTest, LeavingADatabaseThatIsInUseKeepsTheOtherUsersLock) {
  os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  PutFile(data / kLockFile, "");
  // Stamps the file with the time os::UnixSeconds gives, so that the lock looks fresh whatever
  // time the host put on it. Leaving must not delete a lock file that this run did not make.
  ASSERT_TRUE(os::SetModifiedTime(data / kLockFile, os::UnixSeconds()));
  Start({}, {InfoBox(517), Clicks("Exit")});
  EXPECT_FALSE(PimMainWnd);
  EXPECT_TRUE(os::Exists(data / kLockFile));
}

TEST_F(LaterStartTest, LowSpaceIsWarnedOfButNotFourGigabytes) {
  // Four gigabytes is 2 to the power of 32, whose low 32 bits are all zero. A count cut to 32 bits
  // would read as no space at all and bring up the warning, which this start does not expect.
  os::TestSeams().freeSpace = uint64_t{4} << 30;
  Start();
  user.Menu("File", "Exit");
  os::TestSeams().freeSpace = 50 * 1024;
  Start({}, {InfoBox(647)});
}

TEST_F(LaterStartTest, TheAuditTraceAndTheDumpRecordTheRun) {
  Start({"audit"}, {Box("Audit Mode Enabled")});
  user.Menu("Help", "System Information...", [&](UserDialog dlg) {
    EXPECT_THAT(dlg.Message(), HasSubstr(" K Bytes"));
    user.Press(ui::Key::kF2, ui::kCtrl);
    dlg.Click("OK");
  });
  // Read while the program still runs, so the lines must have reached the file already. The trace
  // is taken to be the first entry of the temporary directory, so nothing else may come before it
  // there.
  const std::string trace =
      FileContents(os::TempDir() / os::ListDirectory(os::TempDir())->front().name);
  // The 47 characters are 24 of date and time, 19 of title and two line ends of two each.
  EXPECT_EQ(trace.substr(0, 47), "Wed Mar 11 10:30:03 2026\r\nVantrell Audit Mode\r\n");
  EXPECT_THAT(
      trace,
      HasSubstr("Entered - 262(0x0106)\r\nDISPLAYDLGPARAM: Start display of dialog box - 1541"));
  EXPECT_EQ(FileContents(data / "pimdmp00.dmp").size(), 31'657);
}

}  // namespace
}  // namespace vantrell
