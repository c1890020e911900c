// Database directories as the host names them, and as the user may use them.
#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "resources/dialogs/choosers.h"
#include "resources/dialogs/databases.h"
#include "tests/driver/app_test.h"
#include "tests/support/unwritable.h"

namespace vantrell {
namespace {

using res::databases::kList;
using testing::ElementsAre;
using testing::HasSubstr;
namespace edit = res::edit_database;
namespace chooser = res::chooser;

// A box whose text, as the host shows it, holds `part`.
Script HostBox(std::string part, std::string button = "OK") {
  // The lambda copies both strings, because the script runs only when the box opens, by which time
  // the parameters are gone.
  return [=](UserDialog box) {
    EXPECT_THAT(box.HostMessage(), HasSubstr(part));
    box.Click(button);
  };
}

class DatabaseNamesTest : public AppTest {
 protected:
  // Makes a real empty database on disk and then lists it, in contrast to an entry that names a
  // bare directory. It hands `dir` back so that a test can declare the path and register it in one
  // line. The checks are EXPECT because ASSERT needs a function that returns void.
  Path Register(const std::string& name, const Path& dir) {
    EXPECT_TRUE(CreateEmptyDatabase(dir));
    EXPECT_EQ(AddDbEntry({name, dir}), DbListResult::kDone);
    return dir;
  }
};

TEST_F(DatabaseNamesTest, BoxesAndQuestionsShowTheDirectoryAsItIsOnDisk) {
  // The bytes are valid UTF-8 for an accented letter and two Japanese characters, with a blank
  // between them, so the boxes must show a path well outside ASCII unchanged.
  const Path dir = Register("Far", home / "\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC/base");
  user.Menu("File", "Manage Database...", [&](UserDialog dlg) {
    dlg.Pick(kList, "Far");
    dlg.Click("Restore", HostBox("'" + dir.native() + "' contains files"));
    // The first question is answered Yes and the second No, and the check after the dialog relies
    // on that No: the directory must still be there.
    dlg.Click("Delete", Box("delete the Database 'Far'", "Yes"),
              HostBox("in the directory '" + dir.native() + "'?", "No"));
    dlg.Click("OK");
  });
  EXPECT_TRUE(os::IsDirectory(dir));
}

// The list of databases is text, which cannot hold such a name; the chooser still goes there.
TEST_F(DatabaseNamesTest, ADirectoryWhoseNameIsNotUtf8IsRefusedAndNothingElseIsMade) {
  // The byte FF never occurs in UTF-8. The literal is split because a hex escape takes in all hex
  // digits that follow, and the `d` of "dir" would be one of them.
  const Path bad = home /
                   "bad\xFF"
                   "dir";
  ASSERT_TRUE(CreateEmptyDatabase(bad));
  // EF BF BD is the UTF-8 form of the replacement character, so `shown` is a different path from
  // `bad`. The box names this one, and the last checks make sure that no directory was created
  // under it.
  const Path shown = home /
                     "bad\xEF\xBF\xBD"
                     "dir";
  user.Menu("File", "Manage Database...", [&](UserDialog manage) {
    manage.Click("Add", [&](UserDialog dlg) {
      dlg.Type(edit::kName, "Bad");
      dlg.Type(edit::kPath, home);
      dlg.Click("Select", [&](UserDialog pick) {
        // The chooser lists the same directory with a question mark in place of the bad byte.
        pick.DoubleClick(chooser::kDirectories, "bad?dir");
        pick.Click("OK");
      });
      dlg.Click("Save", HostBox("The name of the directory '" + shown.native() + "'"));
      dlg.Click("Cancel");
    });
    EXPECT_THAT(manage.Entries(kList), ElementsAre("Main Database (active)"));
    manage.Click("OK");
  });
  EXPECT_FALSE(os::Exists(shown));
  EXPECT_TRUE(os::IsDirectory(bad));
}

TEST_F(DatabaseNamesTest, ADatabaseThatCannotBeWrittenIsNotOpened) {
  const Path theirs = Register("Theirs", home / "theirs");
  // Both the directory and the class file inside it must be writable, and the box must name
  // whichever is not. The guard lasts for one pass, so after the loop the same database can be
  // opened.
  for (const Path& path : {theirs, theirs / kClassFile}) {
    const Unwritable unwritable(path);
    if (!unwritable.held()) GTEST_SKIP() << "the rights of files cannot be taken away here";
    user.Menu("File", "Open Database...", [&](UserDialog dlg) {
      dlg.DoubleClick(kList, "Theirs", Box("may not write to '" + os::PathText(path) + "'"));
      dlg.Click("Cancel");
    });
    EXPECT_NE(DataDir, theirs);
  }
  user.Menu("File", "Open Database...", [](UserDialog dlg) { dlg.DoubleClick(kList, "Theirs"); });
  EXPECT_EQ(DataDir, theirs);
}

TEST_F(DatabaseNamesTest, AFileOfSomeoneElsesBesideADatabaseDoesNotKeepItShut) {
  const Path theirs = Register("Theirs", home / "theirs");
  PutFile(theirs / "secret.txt", "not for us");
  // Stays in force until the test ends, so the database is opened while this file still cannot be
  // written.
  const Unwritable secret(theirs / "secret.txt");
  if (!secret.held()) GTEST_SKIP() << "the rights of files cannot be taken away here";
  user.Menu("File", "Open Database...", [](UserDialog dlg) { dlg.DoubleClick(kList, "Theirs"); });
  EXPECT_EQ(DataDir, theirs);
}

}  // namespace
}  // namespace vantrell
