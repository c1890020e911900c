/*
 * Checks the file and directory choosers with scripts that act as the user while the dialog is
 * open. The path handed to a chooser sets where it starts and receives the choice, so one call's
 * result can be the next one's starting place.
 */
#include "shell/choosers.h"

#include "resources/dialogs/choosers.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using namespace res::chooser;
using testing::ElementsAre;
using ChoosersTest = ToolkitTest;

TEST_F(ChoosersTest, AFileIsFoundByPatternByListOrByName) {
  PutFile(home / "my.docs/NOTES.TXT", "");
  PutFile(home / "my.docs/old.d/a b.dbf", "");
  Path path = home / "my.docs";
  const auto choose = [&](const Script& script) {
    Expecting({script}, [&] { EXPECT_TRUE(PickFile(path, ChooserUse::kAny, "*.txt")); });
  };

  choose([&](UserDialog dlg) {
    EXPECT_THAT(dlg.Entries(kFiles), ElementsAre("NOTES.TXT"));
    // The name gains the pattern's extension, and the dot in the folder my.docs must not be taken
    // for one.
    dlg.Type(kName, "missing");
    EXPECT_THAT(dlg.ClickExpectingBox("OK"), testing::HasSubstr("my.docs/missing.txt;"));
    dlg.Type(kName, "old.d/*.dbf\n");
    dlg.DoubleClick(kFiles, "a b.dbf");
  });
  EXPECT_EQ(path, home / "my.docs/old.d/a b.dbf");

  // Relative to old.d, where the choice above left the path.
  choose([&](UserDialog dlg) { dlg.Type(kName, "../NOTES.TXT\n"); });
  EXPECT_EQ(path, home / "my.docs/NOTES.TXT");
}

TEST_F(ChoosersTest, EachUseOpensWhereItsLastFileWasChosen) {
  PutFile(home / "in/a.txt", "");
  PutFile(home / "out/b.txt", "");
  // The path is taken by value, so a choice can reach a later call only through what the chooser
  // itself remembers.
  const auto choose = [&](Path given, ChooserUse use, const Script& script) {
    Expecting({script}, [&] { PickFile(given, use, "*.txt"); });
  };
  const auto pressOk = [](const std::string& name) {
    return [=](UserDialog dlg) { dlg.Type(kName, name + "\n"); };
  };
  const auto expectPlace = [](const Path& place) {
    return [=](UserDialog dlg) {
      EXPECT_EQ(dlg.Text(kPlace), os::PathText(place));
      dlg.Click("Cancel");
    };
  };

  choose(home / "in", ChooserUse::kImportFile, pressOk("a.txt"));
  choose(home / "out", ChooserUse::kImportFile, expectPlace(home / "out"));  // Cancelled.
  // The cancelled visit left no trace, so import reopens where a.txt was chosen; export has no
  // earlier choice and starts in the current directory.
  choose({}, ChooserUse::kImportFile, expectPlace(home / "in"));
  choose({}, ChooserUse::kExportFile, expectPlace(os::AbsolutePath(".")));
}

TEST_F(ChoosersTest, ANewDirectoryIsCreatedOnlyWhenTheUserAgrees) {
  Path path = MakeDir("start");
  const Script script = [&](UserDialog dlg) {
    dlg.Type(kName, "a/b c");
    dlg.Click("OK", Box("create directory", "No"));
    // After No not even the outer folder exists, and the dialog is still open for the second OK.
    EXPECT_FALSE(os::Exists(path / "a"));
    dlg.Click("OK", Box("create directory", "Yes"));
  };
  Expecting({script}, [&] { EXPECT_TRUE(PickDir(path)); });
  EXPECT_EQ(path, home / "start/a/b c");
  EXPECT_TRUE(os::IsDirectory(path));
}

}  // namespace
}  // namespace vantrell
