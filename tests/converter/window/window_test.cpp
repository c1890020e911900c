/*
 * Drives the converter's window as a user would, through scripts that click, type and answer
 * message boxes, and then looks at the files, the locks and the database list. The fixture saves a
 * sample directory and a list that names it, and Run() opens the window with a script. Steps that
 * must happen during a conversion are hung on a file call, because the click that starts a
 * conversion comes back after it has ended. Much of the code deals with the lock on the new
 * directory: who may hold it, when it is let go and what is removed if it cannot be had.
 */
#include <utility>

#include "converter/window/conv_window.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/network_lock.h"
#include "resources/converter/dialogs.h"
#include "tests/converter/builder/sample.h"
#include "tests/driver/app_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/other_program.h"

namespace vantrell::converter {
namespace {

using namespace res::convert;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class ConvWindowTest : public ToolkitTest {
 protected:
  // The members below are initialized before this body runs, so source can be used here. Two slots
  // are filled, at 2 and 162, and the second names a directory that does not exist.
  ConvWindowTest() {
    EXPECT_TRUE(sample::Directory().SaveTo(source));
    PredDirBuilder config;
    const PredBytes list = config.File("MARLOWN.CFG").Reach(2 + 2 * 160);
    list.At(2).Text(0, "Office").Text(31, source.native());
    list.At(2 + 160).Text(0, "Lost").Text(31, "/nowhere");
    EXPECT_TRUE(config.SaveTo(os::ConfigDir()));
  }

  static void Run(const Script& script) { Expecting({script}, RunConverter); }

  Script NamesTarget() const {
    return [this](UserDialog dlg) {
      dlg.Type(res::select_new_dir::kName, target);
      dlg.Click("OK");
    };
  }

  // Has the user do something in the middle of the next conversion.
  static void WhileConverting(ui::Action action) {
    // The hook sees the file calls and acts at the first one on the working file, which shows that
    // a conversion is under way. It posts the action instead of running it, so that clicks happen
    // from the message loop and not inside a file call. It returns true in every case and so
    // blocks nothing; setting it again replaces the hook and starts with a fresh `done`.
    os::TestSeams().allowCall = [action, done = false](os::FileCall, const Path& path) mutable {
      if (path.filename() == "~convert.mlw" && !std::exchange(done, true)) ui::Post(action);
      return true;
    };
  }

  const Path source = home / "old";
  const Path target = home / "new";
};

TEST_F(ConvWindowTest, ConvertsTheListedDirectoryIntoOneThatWasNotEmpty) {
  PutFile(MakeDir("new") / "stale.txt", "");
  Run([&](UserDialog window) {
    EXPECT_THAT(window.Entries(kDirList), ElementsAre("Lost(Unknown)", "Office(Marlown)"));
    // The directory that can be converted is proposed at the start, although "Lost" stands first
    // in the list.
    EXPECT_EQ(window.Text(kSourceDir), source);
    window.Pick(kDirList, "Lost");
    EXPECT_THAT(window.ClickExpectingBox("Convert"), HasSubstr("(INFO 14)"));

    window.DoubleClick(kDirList, "Office", [&](UserDialog dlg) {
      using namespace res::select_new_dir;
      dlg.Type(kName, home);
      dlg.Click("Select");
      // This is the source itself, so OK is refused and the dialog stays open for another choice.
      dlg.Pick(kSubdirs, "old");
      EXPECT_THAT(dlg.ClickExpectingBox("OK"), HasSubstr("can not be the same"));
      dlg.DoubleClick(kSubdirs, "new");
      // Cancel in the warning must leave the directory alone and the dialog open; the same button
      // is then pressed again and confirmed.
      dlg.Click("OK", Box("DELETE ALL", "Cancel"));
      EXPECT_FALSE(os::Exists(target / "letters"));
      dlg.Click("OK", Box("DELETE ALL", "OK"));
    });
    EXPECT_THAT(window.Text(kStatus), StartsWith("Conversion completed"));
    window.Click("Cancel");
  });
  EXPECT_THAT(ReadDbList(), ElementsAre(DbEntry{"Office", target}));
  EXPECT_FALSE(os::Exists(target / "stale.txt"));
}

TEST_F(ConvWindowTest, CancelAsksBeforeItStopsAConversion) {
  Run([&](UserDialog window) {
    // Has to be set up before the click on Convert, which returns when the conversion is over.
    WhileConverting([&] { window.Click("Cancel", Box("stop converting", "Yes")); });
    window.Click("Convert", NamesTarget());
    EXPECT_EQ(window.Text(kStatus), "Conversion was cancelled.");
    EXPECT_FALSE(os::Exists(target));
    EXPECT_THAT(ReadDbList(), IsEmpty());

    WhileConverting([&] { window.Click("Cancel", Box("stop converting", "No")); });
    window.Click("Convert", NamesTarget());
    EXPECT_THAT(window.Text(kStatus), StartsWith("Conversion completed"));
    window.Click("Cancel");
  });
}

TEST_F(ConvWindowTest, LeavesADirectoryThatAnotherProgramHasOpenAlone) {
  PutFile(MakeDir("new") / "objects.pim", "theirs");
  OtherProgram vantrell(target);
  Run([&](UserDialog window) {
    window.Click("Convert", [&](UserDialog dlg) {
      dlg.Type(res::select_new_dir::kName, target);
      EXPECT_THAT(dlg.ClickExpectingBox("OK"), HasSubstr("in use by another program"));
      EXPECT_EQ(FileContents(target / "objects.pim"), "theirs");
      EXPECT_FALSE(os::Exists(target / "letters"));

      // Once the other program is gone, the same dialog can go on without being reopened.
      vantrell.Kill();
      // The converter takes the lock for itself while it works; the check after the dialog shows
      // that it lets go at the end.
      WhileConverting([&] { EXPECT_TRUE(os::DirectoryLock::IsHeld(target)); });
      dlg.Click("OK", Box("DELETE ALL", "OK"));
    });
    EXPECT_THAT(window.Text(kStatus), StartsWith("Conversion completed"));
    EXPECT_FALSE(os::DirectoryLock::IsHeld(target));
    window.Click("Cancel");
  });
}

// A directory is refused, by a numbered text that names it, while another program holds it and
// where no lock that every other program sees can be had; its files stay as they are.
TEST_F(ConvWindowTest, RefusesANewDirectoryThatItCannotHoldAndSaysWhy) {
  PutFile(MakeDir("new") / "objects.pim", "theirs");
  const std::string named = "'" + os::PathText(target) + "', ";
  Run([&](UserDialog window) {
    window.Click("Convert", [&](UserDialog dlg) {
      dlg.Type(res::select_new_dir::kName, target);
      {
        // Lives in a block of its own, so that the other program has let go before the loop.
        // Otherwise the answer there would still be "in use".
        const OtherProgram vantrell(target);
        EXPECT_THAT(dlg.ClickExpectingBox("OK"),
                    AllOf(HasSubstr(named + "is in use"), EndsWith("(INFO 21)")));
      }
      for (const bool onNetwork : {false, true}) {
        os::TestSeams().isOnNetwork = [=](const Path&) { return onNetwork; };
        // Made anew in each round and gone at its end, so the directory can be read again when its
        // files are compared below.
        const UnreadableDir unreadable(target);
        EXPECT_THAT(dlg.ClickExpectingBox("OK"),
                    AllOf(HasSubstr(named + "cannot be locked"), EndsWith("(INFO 22)")));
      }
      EXPECT_EQ(FileContents(target / "objects.pim"), "theirs");
      EXPECT_FALSE(os::Exists(target / "letters"));
      EXPECT_FALSE(os::Exists(target / kLockFile));
      dlg.Click("Cancel");
    });
    window.Click("Cancel");
  });
}

// A directory made for the conversion that then cannot be held is taken away again, each level
// that was made for it, and none that was there before.
TEST_F(ConvWindowTest, TakesAwayTheDirectoryItMadeWhenItCannotHoldIt) {
  const Path made = target / "db";
  Run([&](UserDialog window) {
    window.Click("Convert", [&](UserDialog dlg) {
      dlg.Type(res::select_new_dir::kName, made);
      std::string theirs;  // Written into the directory before its lock is refused.
      // Refuses the opening of the new directory itself and lets other calls pass. `theirs` is
      // captured by reference, so the name set further down takes effect without a new hook.
      os::TestSeams().allowCall = [&](os::FileCall call, const Path& path) {
        if (call != os::FileCall::kOpen || path != made) return true;
        if (!theirs.empty()) PutFile(made / theirs, "theirs");
        return false;
      };
      EXPECT_THAT(dlg.ClickExpectingBox("OK"), HasSubstr("cannot be locked"));
      EXPECT_FALSE(os::Exists(target));
      EXPECT_TRUE(os::IsDirectory(home));

      // Now the upper level exists beforehand, so only "db" may be taken away again.
      MakeDir("new");
      EXPECT_THAT(dlg.ClickExpectingBox("OK"), HasSubstr("cannot be locked"));
      EXPECT_FALSE(os::Exists(made));
      EXPECT_TRUE(os::IsDirectory(target));

      // A file that someone else put there in the meantime keeps the directory from being removed.
      theirs = "notes.txt";
      EXPECT_THAT(dlg.ClickExpectingBox("OK"), HasSubstr("cannot be locked"));
      EXPECT_EQ(FileContents(made / theirs), "theirs");
      std::filesystem::remove_all(made);

      os::TestSeams().allowCall = nullptr;
      dlg.Click("OK");
    });
    EXPECT_THAT(window.Text(kStatus), StartsWith("Conversion completed"));
    window.Click("Cancel");
  });
  EXPECT_THAT(ReadDbList(), ElementsAre(DbEntry{"Office", made}));
}

// On a network drive the lock file holds the new directory for other machines while the
// conversion runs. It is none of the directory's files, and goes with the conversion.
TEST_F(ConvWindowTest, OnANetworkDriveALockFileHoldsTheNewDirectoryUntilTheEnd) {
  os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  MakeDir("new");
  Run([&](UserDialog window) {
    WhileConverting([&] { EXPECT_TRUE(HasLiveLock(target)); });
    window.Click("Convert", NamesTarget());
    EXPECT_THAT(window.Text(kStatus), StartsWith("Conversion completed"));
    EXPECT_FALSE(os::Exists(target / kLockFile));

    // Gives the second conversion a directory that it has to make itself, which the cancel must
    // then remove together with the lock file.
    std::filesystem::remove_all(target);
    WhileConverting([&] { window.Click("Cancel", Box("stop converting", "Yes")); });
    window.Click("Convert", NamesTarget());
    EXPECT_EQ(window.Text(kStatus), "Conversion was cancelled.");
    EXPECT_FALSE(os::Exists(target));
    window.Click("Cancel");
  });
}

TEST_F(ConvWindowTest, RefusesToRunBesideVantrellOrItself) {
  Run([&](UserDialog window) {
    // Opens a second converter while the first window is still up; it ends with a message box.
    Run(Box("already running"));
    const std::optional<os::File> vantrell = os::TakeInstanceLock();
    window.Click("Convert", Box("Please close Vantrell"));
    window.Click("Cancel");
  });
  // The lock taken in the script was released when the script ended. Taken again before the start,
  // it now stops the converter from opening its window at all.
  const std::optional<os::File> vantrell = os::TakeInstanceLock();
  Run(Box("Please close Vantrell"));
}

}  // namespace
}  // namespace vantrell::converter
