/*
 * Plays a user's way through the Open Database and Manage Database dialogs and then checks the
 * directories, the list and the open database. A click takes the scripts for the boxes it brings
 * up, in the order in which they appear, and a refused action leaves its dialog open for the next
 * step. Databases are put in the list as bare directories, to which a test adds stray files, a
 * half-written restore or somebody else's lock. Network drives are simulated through a test seam,
 * while other programs and unreadable directories are stood in for by guard objects that last as
 * long as their scope.
 */
#include "resources/dialogs/databases.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/network_lock.h"
#include "exchange/pack/transfer_file.h"
#include "exchange/pack/xfr_format.h"
#include "resources/dialogs/jobs.h"
#include "tests/driver/app_test.h"
#include "tests/exchange/dialogs/scripts.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"
#include "tests/support/gathered_file.h"
#include "tests/support/other_program.h"

namespace vantrell {
namespace {

using res::databases::kList;
using Tree = std::map<std::string, std::string>;
using testing::ElementsAre;
namespace edit = res::edit_database;

// Every file and directory below `dir`, with the bytes of each file.
Tree ReadTree(const Path& dir) {
  // A sorted map makes two snapshots comparable whatever order the directory was walked in. Keys
  // are paths relative to `dir`, and a directory has "/" for its contents, so an added, lost or
  // changed file makes the trees differ.
  Tree tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    tree[entry.path().lexically_relative(dir)] = entry.is_directory() ? "/" : FileContents(entry);
  }
  return tree;
}

// The names and contents of a gathered file's entries, in its order.
const GatheredEntries kHalfWritten{
    {"extra\\one", "1"}, {"extra\\deeper\\two", "22"}, {"three", "333"}};

class DatabasesTest : public AppTest {
 protected:
  // Lists a bare directory with no database files in it, which is what a restore needs as its
  // target and what can also be opened as a new database.
  Path Register(const std::string& name) {
    const Path dir = MakeDir(name);
    EXPECT_EQ(AddDbEntry({name, dir}), DbListResult::kDone);
    return dir;
  }
  // What a restore leaves that was killed while it wrote the files: its gathered file, which names
  // them all, and the first `written` of them.
  static void LeaveHalfRestored(const Path& dir, const GatheredEntries& entries, size_t written) {
    // The gathered file lists all entries, whatever `written` is. With kHalfWritten and 2,
    // "extra/one" and "extra/deeper/two" are on disk and "three" is only named.
    PutFile(dir / kGatheredFile, GatheredFileOf(entries));
    for (const auto& [name, contents] : entries | std::views::take(written)) {
      std::string path = name;
      // Entry names carry the separator of the transfer format, so it is exchanged for '/' before
      // the name is used as a path: "extra\one" is written to extra/one.
      std::ranges::replace(path, XfrEntry::kSeparator, '/');
      PutFile(dir / path, contents);
    }
  }
  // A lock file whose time is now passes for one that another machine keeps fresh. The seam
  // answers for any path, so from here on this run's own databases count as being on a network
  // too. The file has to exist before its time can be set.
  static void LockElsewhere(const Path& dir) {
    os::TestSeams().isOnNetwork = [](const Path&) { return true; };
    PutFile(dir / kLockFile, "");
    os::SetModifiedTime(dir / kLockFile, os::UnixSeconds());
  }
};

TEST_F(DatabasesTest, AddsRenamesOpensAndDeletes) {
  const Path first = DataDir;
  const Path second = home / "new place/v1.0";
  // A plain file where a directory is wanted: it is refused as the path itself, and no directory
  // can be created below it.
  PutFile(home / "file", "");
  user.Menu("File", "Manage Database...", [&](UserDialog manage) {
    // All these Saves but the last are refused, and the entries typed so far stay in the dialog.
    // Only the path is corrected from one try to the next.
    const Script add = [&](UserDialog dlg) {
      dlg.Click("Save", InfoBox(338));
      // The semicolon does not survive: the list further down shows the entry as "Work".
      dlg.Type(edit::kName, "Wo;rk");
      const std::pair<Path, int> refusals[] = {{home, 520}, {home / "file", 509}};
      dlg.Click("Save", InfoBox(508));
      for (const auto& [path, message] : refusals) {
        dlg.Type(edit::kPath, path);
        dlg.Click("Save", InfoBox(message));
      }
      dlg.Type(edit::kPath, home / "file/below");
      dlg.Click("Save", Box("create directory", "Yes"), InfoBox(612));
      dlg.Type(edit::kPath, second);
      dlg.Click("Save", Box("create directory", "Yes"));
    };
    manage.Click("Add", add, Box("open this database", "No"));
    // Renaming to a name that is already in the list is refused, and the dialog stays open for
    // another. Only the name changes; the data stays in `first`.
    manage.DoubleClick(kList, "Main Database", [](UserDialog dlg) {
      dlg.Type(edit::kName, "Work");
      dlg.Click("Save", InfoBox(351));
      dlg.Type(edit::kName, "Home");
      dlg.Click("Save");
    });
    EXPECT_THAT(manage.Entries(kList), ElementsAre("Home (active)", "Work"));
    manage.Click("Delete", InfoBox(300));
    manage.Click("OK");
  });

  user.Menu("File", "Open Database...", [](UserDialog dlg) { dlg.DoubleClick(kList, "Work"); });
  EXPECT_EQ(DataDir, second);
  // Opening another database closes the one before it, which writes its time of exit into its own
  // data.ini.
  EXPECT_THAT(FileContents(first / "data.ini"), testing::HasSubstr("TimeOfExit"));

  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Home");
    dlg.Click("Delete", Box("delete the Database 'Home'", "Yes"), Box("DELETE ALL DATA", "Yes"));
    EXPECT_THAT(dlg.Entries(kList), ElementsAre("Work (active)"));
    dlg.Click("OK");
  });
  EXPECT_FALSE(os::Exists(first));
  // Home stood ahead of Work in the list, so its removal must not change which database the next
  // start opens.
  Restart();
  EXPECT_EQ(DataDir, second);
}

TEST_F(DatabasesTest, BacksUpAndRestoresIntoAnEmptyDatabase) {
  BuildObj(BuildClass("Books"), "Emma");
  const Path copy = Register("Copy");
  const Path backup = home / "data.xfr";
  // An empty file deep in a subdirectory is enough to have the restore refused with 244. Once it
  // is removed, the empty directory "deep" that remains does not matter.
  const Path stray = MakeDir("Copy/deep") / "stray";
  PutFile(stray, "");
  // Serves twice: its contents are no backup, so restoring from it fails with 240, and the real
  // backup then has to ask before it overwrites the file.
  PutFile(backup, "earlier");

  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Click("Restore", InfoBox(243));
    dlg.Pick(kList, "Copy");
    dlg.Click("Restore", InfoBox(244));
    os::RemoveFile(stray);
    dlg.Click("Restore", ChoosesFile(backup), InfoBox(240));

    dlg.Pick(kList, "Main Database");
    dlg.Click("Backup", ChoosesFile(backup, Box("overwrite", "Yes")),
              Completes("Backup Completed"));
    dlg.Pick(kList, "Copy");
    dlg.Click("Restore", ChoosesFile(backup), Completes("Restore Completed"),
              Box("open this database", "Yes"));
  });
  EXPECT_EQ(DataDir, copy);
  // Books is the only category that was built, so its number in the restored database is 0.
  EXPECT_THAT(NamesOf(0), ElementsAre("Emma"));
}

TEST_F(DatabasesTest, AHalfRestoredDatabaseIsSaidToBeOneUntilItIsRestoredAgain) {
  BuildObj(BuildClass("Books"), "Emma");
  const Path backup = home / "data.xfr";
  ASSERT_TRUE(BackupDirToFile(DataDir, backup));
  const Path copy = Register("Copy");
  LeaveHalfRestored(copy, kHalfWritten, 2);
  // Does not belong to the interrupted restore, so it has to outlive the clearing away of the
  // files that the gathered file names.
  MakeDir("Copy/empty");

  user.Menu("File", "Open Database...", [](UserDialog dlg) {
    dlg.DoubleClick(kList, "Copy", InfoBox(245));
    dlg.Click("Cancel");
  });
  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Copy");
    // No must leave the partial files where they are. Only the Yes below clears them, and "extra"
    // is then gone although the backup restored over it never had such a directory.
    dlg.Click("Restore", Box("did not complete", "No"));
    EXPECT_TRUE(os::Exists(copy / "extra" / "one"));
    dlg.Click("Restore", Box("did not complete", "Yes"), ChoosesFile(backup),
              Completes("Restore Completed"), Box("open this database", "Yes"));
  });
  EXPECT_EQ(DataDir, copy);
  EXPECT_THAT(NamesOf(0), ElementsAre("Emma"));
  EXPECT_FALSE(os::Exists(copy / "extra"));
  EXPECT_TRUE(os::IsDirectory(copy / "empty"));
  EXPECT_FALSE(IsHalfRestored(copy));
}

// Nothing shows which files are the restore's and which the user's, so all of them stay.
TEST_F(DatabasesTest, AHalfRestoredDatabaseBesideFilesOfTheUsersIsRefusedAsItIs) {
  const Path copy = Register("Copy");
  LeaveHalfRestored(copy, kHalfWritten, 2);
  PutFile(copy / "precious.txt", "mine");
  PutFile(copy / "sub/keep.txt", "mine too");
  // The snapshot is taken with the partial files, the gathered file and the user's files all in
  // place, so the comparison below fails if the refusal removed or rewrote a single one.
  const Tree before = ReadTree(copy);

  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Copy");
    dlg.Click("Restore", InfoBox(244));
    dlg.Click("OK");
  });
  EXPECT_EQ(ReadTree(copy), before);
  EXPECT_TRUE(IsHalfRestored(copy));
}

TEST_F(DatabasesTest, ARestoreOnANetworkDriveHoldsTheDirectoryWithItsLockFile) {
  BuildObj(BuildClass("Books"), "Emma");
  const Path backup = home / "data.xfr";
  ASSERT_TRUE(BackupDirToFile(DataDir, backup));
  const Path copy = Register("Copy");
  // Set only after the backup is written and the target is listed, so the restores are what runs
  // as if on a network drive.
  os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  for (const bool halfRestored : {false, true}) {
    // The gathered file alone makes the directory count as half restored, which brings up the
    // extra question in the second pass.
    if (halfRestored) PutFile(copy / kGatheredFile, "QZF11");
    user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
      dlg.Pick(kList, "Copy");
      if (halfRestored) {
        dlg.Click("Restore", Box("did not complete", "Yes"), ChoosesFile(backup),
                  Completes("Restore Completed"), Box("open this database", "No"));
      } else {
        dlg.Click("Restore", ChoosesFile(backup), Completes("Restore Completed"),
                  Box("open this database", "No"));
      }
      dlg.Click("OK");
    });
    // The answer to opening the database was No, so nobody holds the directory any longer and its
    // lock file must be gone.
    EXPECT_FALSE(os::Exists(copy / kLockFile));
    EXPECT_TRUE(os::Exists(copy / kClassFile));
    // Only the directory is emptied between the passes. The list still has its entry for "Copy",
    // so that is not added again.
    std::filesystem::remove_all(copy);
    MakeDir("Copy");
  }
}

TEST_F(DatabasesTest, ADatabaseInUseElsewhereCannotBeOpened) {
  const Path shared = Register("Shared");
  const Path spare = Register("Spare");
  LockElsewhere(shared);
  user.Menu("File", "Open Database...", [](UserDialog dlg) {
    dlg.DoubleClick(kList, "Shared", InfoBox(518));
    dlg.Click("Cancel");
  });

  user.Menu("File", "Exit");
  // The locked database is made the active one while the program is closed, so the next start runs
  // into the lock by itself.
  SetActiveDb(FindDbEntryByName("Shared"));
  // The start first reports 517, then offers the list. Another try at the locked database gives
  // 517 again, where the dialog of a running program gave 518, and Spare then opens.
  Start({}, {InfoBox(517), [](UserDialog dlg) {
               EXPECT_EQ(dlg.Text(kList), "Shared (active)");
               dlg.Click("Open", InfoBox(517));
               dlg.DoubleClick(kList, "Spare");
             }});
  EXPECT_EQ(DataDir, spare);
  // Ten times the touch interval passes, after which the lock on Spare counts as live only if the
  // running program kept renewing it.
  user.Wait(10 * kLockTouchMilliseconds);
  EXPECT_TRUE(HasLiveLock(spare));
  EXPECT_TRUE(os::Exists(shared / kLockFile));
}

// On a network drive the data is deleted under this run's own lock file, which keeps other
// machines out meanwhile and goes with the rest; another machine's lock keeps it.
TEST_F(DatabasesTest, DeletingOnANetworkDriveKeepsOnlyADatabaseThatAnotherMachineHolds) {
  const Path free = Register("Free");
  const Path held = Register("Held");
  PutFile(free / "notes", "");
  PutFile(held / "notes", "");
  // Both directories now count as being on a network, but only Held has a lock file, so the lock
  // alone decides which one is deleted.
  LockElsewhere(held);
  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Held");
    // The lock is reported only after both questions were answered Yes, so consent alone must not
    // delete anything.
    dlg.Click("Delete", Box("delete the Database 'Held'", "Yes"), Box("DELETE ALL DATA", "Yes"),
              Box("The database in '" + held.string() + "' is being used"));
    dlg.Pick(kList, "Free");
    dlg.Click("Delete", Box("delete the Database 'Free'", "Yes"), Box("DELETE ALL DATA", "Yes"));
    dlg.Click("OK");
  });
  EXPECT_TRUE(os::Exists(held / "notes"));
  EXPECT_FALSE(os::Exists(free));
}

TEST_F(DatabasesTest, ADatabaseThatAnotherProgramHoldsIsLeftAloneUntilThatProgramIsKilled) {
  const Path shared = Register("Shared");
  // A second name for the same directory, used at the end to open a database that this run already
  // holds.
  EXPECT_EQ(AddDbEntry({"Again", shared}), DbListResult::kDone);
  const Path kept = Register("Kept");
  PutFile(kept / "notes", "");
  // Two separate holders, so that one can be killed while the other keeps its directory to the
  // end.
  OtherProgram other(shared);
  OtherProgram keeper(kept);
  const Script inUse = Box("The database in '" + shared.string() + "' is being used");

  user.Menu("File", "Open Database...", [&](UserDialog dlg) {
    dlg.DoubleClick(kList, "Shared", inUse);
    dlg.Click("Cancel");
  });
  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Shared");
    dlg.Click("Restore", inUse);
    dlg.Pick(kList, "Kept");
    dlg.Click("Delete", Box("delete the Database 'Kept'", "Yes"), Box("DELETE ALL DATA", "Yes"),
              Box("The database in '" + kept.string() + "' is being used"));
    dlg.Click("OK");
  });
  EXPECT_TRUE(os::Exists(kept / "notes"));

  // A killed program gets no chance to tidy up, so its hold on the directory must end with the
  // process itself.
  other.Kill();
  user.Menu("File", "Open Database...", [](UserDialog dlg) { dlg.DoubleClick(kList, "Shared"); });
  EXPECT_EQ(DataDir, shared);
  // The same directory under another name is this run's own.
  user.Menu("File", "Open Database...", [](UserDialog dlg) { dlg.DoubleClick(kList, "Again"); });
  EXPECT_EQ(DataDir, shared);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(shared));
}

// Another account's program may hold a directory that this one may enter but not read, and its
// lock cannot be seen from here: nothing opens, restores into or deletes that database.
TEST_F(DatabasesTest, ADatabaseWhoseDirectoryCannotBeLockedIsLeftAlone) {
  const Path shared = Register("Shared");
  PutFile(shared / "notes", "theirs");
  const Path own = DataDir;
  // The text is checked first and the box then passed on to InfoBox(510), which deals with the
  // number and the closing. The same script serves for opening, restoring and deleting.
  const Script refused = [&](UserDialog box) {
    EXPECT_THAT(box.Message(),
                testing::HasSubstr("cannot lock the database in '" + os::PathText(shared) + "'"));
    InfoBox(510)(box);
  };
  // Declared after the notes were written and kept until the test ends. The contents can still be
  // checked below, since reading a file by its known path needs only the right to enter the
  // directory.
  const UnreadableDir unreadable(shared);

  user.Menu("File", "Open Database...", [&](UserDialog dlg) {
    dlg.DoubleClick(kList, "Shared", refused);
    dlg.Click("Cancel");
  });
  EXPECT_EQ(DataDir, own);
  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Shared");
    dlg.Click("Restore", refused);
    dlg.Click("Delete", Box("delete the Database 'Shared'", "Yes"), Box("DELETE ALL DATA", "Yes"),
              refused);
    dlg.Click("OK");
  });
  EXPECT_EQ(FileContents(shared / "notes"), "theirs");
  EXPECT_FALSE(os::Exists(shared / kLockFile));
}

// A start whose database cannot be locked says so, and lets the user open another instead.
TEST_F(DatabasesTest, AStartWhoseDatabaseCannotBeLockedOffersTheOthers) {
  const Path shared = Register("Shared");
  const Path spare = Register("Spare");
  user.Menu("File", "Exit");
  SetActiveDb(FindDbEntryByName("Shared"));
  {
    // The inner block gives the directory back its rights after the start, before the locks are
    // checked.
    const UnreadableDir unreadable(shared);
    Start({}, {InfoBox(510), [](UserDialog dlg) {
                 EXPECT_EQ(dlg.Text(kList), "Shared (active)");
                 dlg.Click("Open", InfoBox(510));
                 dlg.DoubleClick(kList, "Spare");
               }});
  }
  EXPECT_EQ(DataDir, spare);
  // The choice made at the start also becomes the active entry, in place of Shared.
  EXPECT_EQ(GetActiveDbIndex(), FindDbEntryByName("Spare"));
  EXPECT_TRUE(os::DirectoryLock::IsHeld(spare));
  // Two failed attempts at Shared must not leave a lock on it behind.
  EXPECT_FALSE(os::DirectoryLock::IsHeld(shared));
}

}  // namespace
}  // namespace vantrell
