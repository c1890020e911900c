#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/ini_files.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each test begins before the first start.
class FirstStartTest : public AppTest {
 protected:
  void SetUp() override {}
};

std::vector<std::string> ConfigFolder() {
  std::vector<std::string> names;
  const auto entries = os::ListDirectory(os::ConfigDir()).value_or(std::vector<os::DirEntry>());
  for (const os::DirEntry& entry : entries) names.push_back(entry.name);
  return names;
}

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
    EXPECT_THAT(ConfigFolder(), ElementsAre("instance.lock", "win.ini"));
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

// A configuration folder with room for the first few writes only, each of the start's writes there
// in turn being the first that fails. The start either goes on with win.ini and the list of
// databases whole, or says that the folder is full and leaves nothing of them, nor of the
// database.
TEST_F(FirstStartTest, AConfigurationFolderWithRoomForPartOfItsFilesLeavesNothingOfThem) {
  const Path data = os::UserDataDir() / "data";
  for (int room = 1;; ++room) {
    std::vector<std::string> messages;
    {
      const FullDisk disk("*", os::ConfigDir(), room);
      const UnexpectedDialogs boxes([&](UserDialog box) {
        messages.push_back(box.Message());
        box.Click("OK");
      });
      Start();
    }
    if (PimMainWnd) {
      EXPECT_THAT(messages, IsEmpty()) << room;
      EXPECT_EQ(DataDir, data) << room;
      EXPECT_EQ(AppIni().PathValue(kStrKeyData), data) << room;
      EXPECT_EQ(GetActiveDbIndex(), 0) << room;
      EXPECT_THAT(ReadDbList(), ElementsAre(DbEntry{"Main Database", data})) << room;
      EXPECT_GT(room, 3) << "the start writes too little to be tried";
      break;
    }
    ASSERT_THAT(messages, ElementsAre(AllOf(HasSubstr("the disk is full"),
                                            HasSubstr("'" + os::PathText(os::ConfigDir()) + "'"),
                                            HasSubstr("(INFO-641)"))))
        << room;
    EXPECT_FALSE(os::Exists(os::UserDataDir())) << room;
    EXPECT_THAT(ConfigFolder(), ElementsAre("instance.lock")) << room;
  }
}

}  // namespace
}  // namespace vantrell
