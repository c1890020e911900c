/*
 * Changes settings through the dialogs of the Tools menu and checks what is kept. The first two
 * tests restart the program before they look, so the values must have been stored and read back,
 * not just held in memory. The third reads the stored options directly, once while the dialog is
 * still open and again after saving.
 */
#include "resources/dialogs/preferences.h"

#include "engine/settings/ini_files.h"
#include "engine/settings/prefs.h"
#include "engine/settings/todo_prefs.h"
#include "shell/main_window.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using PreferencesTest = AppTest;

TEST_F(PreferencesTest, OtherPreferencesAreCheckedAndSurviveARestart) {
  using namespace res::other_prefs;
  Prefs.yearWindow = 1901;  // Outside any window that can be chosen.
  user.Menu("Tools", "Preferences > Other...", [&](UserDialog dlg) {
    EXPECT_EQ(dlg.Text(kYearRange), "1930 - 2029");
    dlg.Click("Continuous Entry");
    dlg.Check(kAutoMinimize);
    dlg.Pick(kYearRange, "1950 - 2049");
    // A refused save keeps the dialog open and changes nothing, not even the valid choices made
    // before it, as the check of continuousEntry shows.
    dlg.Type(kMinutes, "x");
    dlg.Click("Save", InfoBox(315));
    dlg.Type(kMinutes, "0");
    dlg.Click("Save", InfoBox(316));
    EXPECT_FALSE(Prefs.continuousEntry);
    dlg.Type(kMinutes, "2");
    dlg.Click("Save");
  });
  Restart();
  EXPECT_TRUE(Prefs.continuousEntry);
  EXPECT_EQ(Prefs.yearWindow, 1950);

  // The limit is 2 minutes, or 120,000 ms. The key comes after 100,000, so 60,000 later only half
  // the limit has passed since it, though 160,000 have since the wait began; the last wait
  // completes the 120,000.
  user.Wait(100'000);
  user.Type("x");
  user.Wait(60'000);
  EXPECT_FALSE(PimMainWnd.IsMinimized());
  user.Wait(60'000);
  EXPECT_TRUE(PimMainWnd.IsMinimized());
}

TEST_F(PreferencesTest, CategoriesAreChosenForTheToDoListAndTheLogs) {
  const ClassNum chores =
      BuildClass("Chores", {{"When", FldType::kDate}, {"Done", FldType::kCheckBox}});
  user.Menu("Tools", "Preferences > Calendar...", [&](UserDialog dlg) {
    using namespace res::calendar_prefs;
    // The date field can be picked only once a category is chosen.
    EXPECT_FALSE(dlg.Enabled(kDateField));
    dlg.Pick(kWeekStart, "Monday");
    dlg.Pick(kCategory, "Chores");
    dlg.Pick(kDateField, "When");
    dlg.Pick(kSecondField, "Done");
    dlg.Click("Save");
  });
  user.Menu("Tools", "Preferences > Log...", [&](UserDialog dlg) {
    dlg.Pick(res::log_prefs::kLetterLog, "Chores");
    dlg.Click("Save");
  });
  Restart();
  const ToDoPrefs toDo = ReadToDoPrefs();
  // The fields "When" and "Done" have the numbers 3 and 4; the priority was never picked and stays
  // kNone.
  EXPECT_EQ(std::tie(toDo.category, toDo.dueDate, toDo.priority, toDo.completed),
            std::make_tuple(chores, 3, kNone, 4));
  EXPECT_EQ(std::tie(Prefs.firstWeekday, Prefs.phoneLogCategory, Prefs.letterLogCategory),
            std::make_tuple(1, kNone, chores));
}

TEST_F(PreferencesTest, ViewPreferencesWriteTheirDefaultsAndThenTheChoice) {
  const os::Profile options = DataIni("ViewOpts");
  user.Menu("Tools", "Preferences > View...", [&](UserDialog dlg) {
    // The default is already written when the dialog has opened, before any save.
    EXPECT_EQ(options.Text("ViewCond"), "959");
    dlg.Click("Show Legend");
    dlg.Click("Save Automatically");
    dlg.Click("Save");
  });
  // 1023 is 959 + 64: one more bit is set and the others are kept.
  EXPECT_EQ(options.Text("ViewCond"), "1023");
  EXPECT_EQ(options.Text("ViewAction"), "1");
}

}  // namespace
}  // namespace vantrell
