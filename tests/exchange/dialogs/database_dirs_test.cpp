#include "exchange/databases/database_dirs.h"

#include "engine/files/data_file.h"
#include "tests/support/database.h"
#include "tests/support/unwritable.h"

namespace vantrell {
namespace {

class DatabaseDirsTest : public DatabaseTest {
 protected:
  const Path dir = MakeDir("other");
  const Path lock = dir / kLockFile;
};

TEST_F(DatabaseDirsTest, ALockIsKeptOnlyForADatabaseThatCanBeOpened) {
  os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  PutFile(dir / kClassFile, std::string("QZ020\0", 6));
  EXPECT_EQ(LockUsableDb(dir), DbState::kOtherVersion);
  PutFile(dir / kClassFile, kDataFileHeader);
  os::TestSeams().freeSpace = 6143;
  EXPECT_EQ(LockUsableDb(dir), DbState::kNoRoom);
  EXPECT_FALSE(os::Exists(lock));

  os::TestSeams().freeSpace = 6144;
  EXPECT_EQ(LockUsableDb(dir), DbState::kUsable);
  EXPECT_TRUE(os::Exists(lock));
}

TEST_F(DatabaseDirsTest, DeletingSparesWhatIsInUseAndFollowsNoLink) {
  const Path elsewhere = MakeDir("elsewhere");
  PutFile(elsewhere / "precious", "");
  std::filesystem::create_directory_symlink(elsewhere, dir / "link");
  std::filesystem::create_directory_symlink(elsewhere, home / "alias");
  PutFile(MakeDir("other/letters") / "one.txt", "");
  PutFile(lock, "");
  os::SetModifiedTime(lock, os::UnixSeconds());

  for (const Path& spared : {dataDir, dataDir.parent_path(), dir, home / "alias/"}) {
    EXPECT_FALSE(DeleteDbDir(spared)) << spared;
  }
  EXPECT_TRUE(HoldsAnyFile(dataDir));
  EXPECT_TRUE(HoldsAnyFile(dir / "letters"));

  os::RemoveFile(lock);
  EXPECT_TRUE(DeleteDbDir(dir));
  EXPECT_TRUE(HoldsAnyFile(elsewhere));
}

// A program killed while it took or released a lock may leave the file under a name of its own;
// a restore is not refused for that. Anyone's lock file is content, as only this run's own is
// known to be no more than a lock.
TEST_F(DatabaseDirsTest, WhatIsLeftOfTakingALockIsNoContent) {
  PutFile(dir / ".PIMLOCK.$$$.4711-0123456789abcdef", "");
  EXPECT_FALSE(HoldsAnyFile(dir));
  PutFile(lock, "");
  EXPECT_TRUE(HoldsAnyFile(dir));
}

// Someone else's file may lie beside the database's own, where this user can neither read nor
// write it; only the files that the program writes keep the database from opening.
TEST_F(DatabaseDirsTest, OnlyTheDatabasesOwnFilesMustBeWritable) {
  const std::string_view own[]{kClassFile,     "OBJECTS.PIM",  "data.ini",     "LOCAL.DIC",
                               "OBJ00012.DTL", "obj00012.idx", "E0001203.MED", "LNK00007.PIM",
                               "PIM00203.EDT", "OBJ00001.LYT", "00100042.003", kTagFile,
                               kAgentLogFile};
  const std::string_view theirs[]{"secret.txt",   "OBJ0012.DTL",  "OBJ0001A.DTL", "objects.pim.bak",
                                  "001notes.txt", "pimdmp00.dmp", kLockFile};
  PutFile(dir / kClassFile, kDataFileHeader);
  if (!Unwritable(dir / kClassFile).held()) GTEST_SKIP() << "rights cannot be taken away here";
  const auto expectNamed = [&](std::string_view name, bool named) {
    const Path path = dir / name;
    if (!os::Exists(path)) PutFile(path, "someone's");
    const Unwritable unwritable(path);
    ASSERT_TRUE(unwritable.held());
    EXPECT_EQ(FindUnwritable(dir), named ? std::optional(path) : std::nullopt) << name;
  };
  for (const std::string_view name : own) expectNamed(name, true);
  for (const std::string_view name : theirs) expectNamed(name, false);
}

// The program writes through a link that stands by a name of its own, so what the link leads to
// must be writable; a link by another name is anyone's.
TEST_F(DatabaseDirsTest, ALinkByTheNameOfADatabaseFileCountsAsWhatItLeadsTo) {
  const Path elsewhere = home / "elsewhere.pim";
  PutFile(elsewhere, kDataFileHeader);
  const Unwritable unwritable(elsewhere);
  if (!unwritable.held()) GTEST_SKIP() << "rights cannot be taken away here";
  std::filesystem::create_symlink(elsewhere, dir / "notes.txt");
  EXPECT_EQ(FindUnwritable(dir), std::nullopt);
  std::filesystem::create_symlink(elsewhere, dir / "OBJ00003.DTL");
  EXPECT_EQ(FindUnwritable(dir), dir / "OBJ00003.DTL");
}

}  // namespace
}  // namespace vantrell
