/*
 * Checks how preferences, ini settings and the time of exit are stored, and what happens when
 * their files are short, unreadable or cannot be written. The fixture points the global DataDir at
 * a fresh directory, and the tests change the global Prefs, save or read, and compare the raw file
 * or the values read back.
 */
#include "engine/files/data_file.h"
#include "engine/hooks.h"
#include "engine/settings/ini_files.h"
#include "engine/values/date.h"
#include "engine/values/time_of_exit.h"
#include "platform/os/scope_exit.h"
#include "tests/engine/values/locale_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

class SettingsTest : public LocaleTest {
 protected:
  // Must stay ahead of the next member, whose path is built from the DataDir set here.
  const ScopedValue<Path> directory{DataDir, MakeDir("data")};
  const Path file = DataDir / kPrefsFile;
};

TEST_F(SettingsTest, AShortFileGivesWayToTheDefaults) {
  UseLocale("[ports]\nCOM1:=19200,e,7,2");
  PutFile(file, std::string(kDataFileHeader) + std::string(250, 'x'));
  ReadPrefs();

  // Bytes not put below are expected to be zero.
  std::string expected(PrefRec::kStoredSize, '\0');
  const auto put = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    std::ranges::copy(bytes, expected.begin() + at);
  };
  put(0, {0x20, 0x0F, 0x8A, 0x07, 0xFF, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 30, 0, 10, 0});
  // The template must be 14 characters long, or everything after it would shift.
  expected.replace(16, 14, kStrDefaultPhoneTemplate.text);
  // 0x00, 0x4B is 19200 with the low byte first, the speed from the COM1 line above.
  put(96, {0x00, 0x4B, 0, 7, 2, 2, 0, 30, 0});
  put(119, {1});
  put(153, {1, 0, 0x1C, 0x02, 1, 0});
  put(227, {'1'});
  EXPECT_EQ(FileContents(file), std::string(kDataFileHeader) + expected);
}

TEST_F(SettingsTest, KeepsPreferencesAndMendsAWildYear) {
  PrefRec chosen{.enterActsAsTab = true,
                 .showViewBar = false,
                 .firstWeekday = 1,
                 .modem = {.port = kNone, .pulse = true},
                 .phone = {.tollDialing = true, .tollWhenListed = false, .areaCode = "212"}};
  Prefs = chosen;
  // Only the stored copy gets the wild year; reading must bring back the default that `chosen`
  // still has.
  Prefs.yearWindow = 1900;
  ASSERT_TRUE(SavePrefs(false));
  Prefs = {};
  ReadPrefs();
  EXPECT_EQ(Prefs, chosen);

  const std::string stored = FileContents(file);
  {
    const FileFault unreadable(FileFault::kFailOnce, 1);
    // A file that cannot be read must be left alone, unlike the short one, which is replaced by
    // defaults.
    ReadPrefs();
  }
  EXPECT_EQ(FileContents(file), stored);
}

TEST_F(SettingsTest, ReportsAFailedSave) {
  // Limits the hook to this test, since it refers to the local `shown`.
  const ScopedValue hooks(engineHooks, {});
  int shown = 0;
  engineHooks.showMessage = [&](const Message& message, auto) { shown = message.number; };
  const FullDisk full;
  EXPECT_FALSE(SavePrefs(true));
  EXPECT_EQ(shown, 628);
}

TEST_F(SettingsTest, AnIniFileNeedsItsDirectory) {
  UseLocale("");
  EXPECT_FALSE(ConfigIni("Letters").SetText("Key", "lost"));
  ASSERT_TRUE(AppIni().SetPath(kStrKeyConfig, home));
  // Reading a missing key also writes its default to the file.
  EXPECT_EQ(GetIniStr(ConfigIni("Letters"), "Key", "default"), "default");
  EXPECT_EQ(FileContents(home / "vantrell.ini"), "[Letters]\r\nKey=default\r\n");
}

TEST_F(SettingsTest, TheTimeOfExitIgnoresTheYearWindow) {
  EXPECT_FALSE(ReadTimeOfExit());
  // A hundred years counted from 1910 would turn the stored 26 into 1926. The time 545 is 9 * 60 +
  // 5 minutes, written as 09:05.
  Prefs.yearWindow = 1910;
  const TimeOfExit exit{GetToday(), 545};
  ASSERT_TRUE(WriteTimeOfExit(exit));
  EXPECT_EQ(FileContents(DataDir / "data.ini"), "[SavedState]\r\nTimeOfExit=03/11/26;09:05\r\n");
  EXPECT_EQ(ReadTimeOfExit(), exit);
}

}  // namespace
}  // namespace vantrell
