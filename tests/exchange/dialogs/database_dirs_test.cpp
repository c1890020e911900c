#include "exchange/databases/database_dirs.h"

#include "engine/files/data_file.h"
#include "tests/support/database.h"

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

}  // namespace
}  // namespace vantrell
