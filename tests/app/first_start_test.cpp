#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/settings/ini_files.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Each test begins before the first start.
class FirstStartTest : public AppTest {
 protected:
  void SetUp() override {}
};

// Whatever the full disk holds, the configuration or the data, the start says so and where, and
// takes back what it made: the next start, with room, sets itself up afresh. A win.ini that the
// converter left stays as it was.
TEST_F(FirstStartTest, AFullDiskIsNamedAndLeavesNothingHalfMade) {
  const Path data = os::UserDataDir() / "data";
  const std::string converters = "[Ostrevane]\r\nLastSource=/home/old\r\n";
  PutFile(os::WinIniPath(), converters);
  const Path fullOnes[] = {os::UserDataDir(), os::ConfigDir()};
  for (const Path& full : fullOnes) {
    const Path shown = full == os::UserDataDir() ? data : full;
    {
      const FullDisk disk("*", full);
      Start({}, {[&](UserDialog box) {
              EXPECT_THAT(box.Message(), AllOf(HasSubstr("the disk is full"),
                                               HasSubstr("'" + os::PathText(shown) + "'"),
                                               HasSubstr("(INFO-641)")));
              box.Click("OK");
            }});
    }
    EXPECT_FALSE(PimMainWnd) << full;
    EXPECT_FALSE(os::Exists(os::UserDataDir())) << full;
    EXPECT_EQ(FileContents(os::WinIniPath()), converters);
    std::vector<std::string> config;
    const auto entries = os::ListDirectory(os::ConfigDir()).value_or(std::vector<os::DirEntry>());
    for (const os::DirEntry& entry : entries) config.push_back(entry.name);
    EXPECT_THAT(config, ElementsAre("instance.lock", "win.ini"));
  }
  Start();
  EXPECT_EQ(DataDir, data);
  EXPECT_EQ(FileContents(data / kClassFile).substr(0, kDataHeaderSize), kDataFileHeader);
  EXPECT_THAT(FileContents(os::WinIniPath()), HasSubstr(converters));
}

// A disk with room for some of the database's files only: the start never goes on to a database
// whose files it could not make, which would read as unreadable and show empty.
TEST_F(FirstStartTest, ADiskWithRoomForPartOfTheDatabaseLeavesNothingOfIt) {
  const Path data = os::UserDataDir() / "data";
  for (const int room : {1, 2, 3, 4, 5}) {
    {
      const FullDisk disk("*", os::UserDataDir(), room);
      Start({}, {[&](UserDialog box) {
              EXPECT_THAT(box.Message(), AllOf(HasSubstr("the disk is full"),
                                               HasSubstr("'" + os::PathText(data) + "'")))
                  << room;
              box.Click("OK");
            }});
    }
    EXPECT_FALSE(PimMainWnd) << room;
    EXPECT_FALSE(os::Exists(os::UserDataDir())) << room;
  }
  Start();
  EXPECT_EQ(DataDir, data);
  for (const std::string_view name : kEmptyDatabaseFiles) {
    EXPECT_EQ(FileContents(data / name), kDataFileHeader) << name;
  }
}

}  // namespace
}  // namespace vantrell
