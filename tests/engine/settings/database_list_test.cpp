/*
 * Checks the list of registered databases and how it is brought into line with the data directory
 * named in win.ini. Tests register directories, choose an active entry or none, write a directory
 * to win.ini and call ReconcileDataDir, which may add an entry and change the active one. Entries
 * are known by their position, so each expected index depends on the order of registration.
 */
#include "engine/settings/database_list.h"

#include "engine/settings/ini_files.h"
#include "engine/settings/reserved_dirs.h"
#include "platform/os/profile.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class DatabaseListTest : public SandboxTest {
 protected:
  DatabaseListTest() { EXPECT_TRUE(os::MakeDirectories(os::ConfigDir())); }

  // Adding an entry does not make it active; a test that needs an active one calls SetActiveDb
  // itself.
  DbEntry Register(const std::string& name) {
    const DbEntry entry{name, MakeDir(name)};
    EXPECT_EQ(AddDbEntry(entry), DbListResult::kDone);
    return entry;
  }
  static void NameInWinIni(const Path& dir) { AppIni().SetPath("data", dir); }
};

TEST_F(DatabaseListTest, RefusesTakenNamesSemicolonsAndAFiftyFirstEntry) {
  // A semicolon is allowed in the directory but not in the name, and both texts must come back
  // byte for byte.
  const DbEntry foreign{"Caf\xE9", MakeDir("\xCE\xB1;\xCE\xB2")};
  ASSERT_EQ(AddDbEntry(foreign), DbListResult::kDone);
  EXPECT_EQ(GetDbEntry(0), foreign);
  EXPECT_EQ(AddDbEntry(foreign), DbListResult::kNameTaken);
  EXPECT_EQ(AddDbEntry({"a;b", home}), DbListResult::kFailed);

  // Starts at 1 because the entry above already fills one place.
  for (int n = 1; n < kMaxDatabases; ++n) Register(std::to_string(n));
  EXPECT_EQ(AddDbEntry({"One more", home}), DbListResult::kFull);
  // The name belongs to entry 0, so entry 1 may not take it, while entry 0 may keep it.
  EXPECT_EQ(UpdateDbEntry(1, foreign), DbListResult::kNameTaken);
  EXPECT_EQ(UpdateDbEntry(0, foreign), DbListResult::kDone);
}

TEST_F(DatabaseListTest, RemovingAnEntryKeepsTheSameDatabaseActive) {
  const DbEntry a = Register("a");
  Register("b");
  const DbEntry c = Register("c");
  SetActiveDb(2);
  ASSERT_TRUE(RemoveDbEntry(1));
  EXPECT_THAT(ReadDbList(), ElementsAre(a, c));
  // The active entry is stored as an index, which must drop from 2 to 1 when an entry before it
  // goes.
  EXPECT_EQ(GetActiveDbIndex(), 1);
}

TEST_F(DatabaseListTest, WithNoActiveEntryAConvertedDatabaseStaysRegistered) {
  const DbEntry converted = Register("Converted");
  NameInWinIni(MakeDir("data"));
  const Reconciled found = ReconcileDataDir();
  EXPECT_TRUE(found.hadNoActive);
  EXPECT_THAT(ReadDbList(), ElementsAre(converted, DbEntry{"Main Database", found.dataDir}));
  EXPECT_EQ(GetActiveDbIndex(), 1);
  // The first call brought both sides into line, so a second finds nothing to settle.
  EXPECT_FALSE(ReconcileDataDir().disagreed);
}

TEST_F(DatabaseListTest, WinIniWinsWhileItsDirectoryExists) {
  const DbEntry a = Register("a");
  const DbEntry b = Register("b");
  SetActiveDb(0);
  NameInWinIni(b.dir);
  EXPECT_TRUE(ReconcileDataDir().disagreed);
  EXPECT_EQ(GetActiveDbIndex(), 1);

  const Path stranger = MakeDir("stranger");
  NameInWinIni(stranger);
  EXPECT_EQ(ReconcileDataDir().dataDir, stranger);
  // The unknown directory is added at the end and made active, here under a numbered name.
  EXPECT_EQ(GetDbEntry(GetActiveDbIndex())->name, "Main Database 001");

  NameInWinIni(home / "gone");
  // A directory that does not exist loses to the active entry. Once that entry's directory is gone
  // too, the result is an empty path.
  EXPECT_EQ(ReconcileDataDir().dataDir, stranger);
  os::RemoveEmptyDirectory(stranger);
  EXPECT_EQ(ReconcileDataDir().dataDir, Path());
}

// Where the directory that win.ini names wins, it is registered and made active, and the entry
// there is only read: it keeps its spelling.
TEST_F(DatabaseListTest, TheDirectoryOfWinIniKeepsItsSpelling) {
  Register("a");
  // Joining an empty name adds a trailing slash, which the returned directory drops and win.ini
  // keeps.
  const Path spelled = MakeDir("b") / "";
  for (const bool hadActive : {false, true}) {
    if (hadActive) SetActiveDb(0);
    NameInWinIni(spelled);
    EXPECT_EQ(ReconcileDataDir().dataDir, home / "b") << hadActive;
    EXPECT_EQ(GetActiveDbIndex(), 1);
    // Compares the raw text, so that a changed spelling cannot pass as the same directory.
    EXPECT_EQ(AppIni().PathValue("data").native(), spelled.native());
  }
}

TEST_F(DatabaseListTest, ReservedDirectoriesAreKnownUnderAnyName) {
  std::filesystem::create_directory_symlink(home, home / "alias");
  for (const Path& dir : {Path("/"), home / "alias", os::ConfigDir() / ""}) {
    EXPECT_TRUE(CheckReservedDir(dir)) << dir;
  }
  // A directory inside a reserved one is not itself reserved.
  EXPECT_FALSE(CheckReservedDir(home / "data"));
}

}  // namespace
}  // namespace vantrell
