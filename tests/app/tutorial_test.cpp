#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/broadcast.h"
#include "engine/builder.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "engine/settings/prefs.h"
#include "engine/settings/run_state.h"
#include "engine/values/date.h"
#include "platform/os/text.h"
#include "print/letters/letter_job.h"
#include "print/letters/store/template_store.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/dialogs/preferences.h"
#include "shell/main_window.h"
#include "shell/programs.h"
#include "tests/driver/app_test.h"
#include "tests/support/file_faults.h"
#include "tests/support/other_program.h"

namespace vantrell {
namespace {

using TutorialTest = AppTest;

// The way in fills an empty tutorial directory unasked, opens the tutorial's own views and
// preferences and fixes the day; the way out brings the user's own back.
TEST_F(TutorialTest, SwitchesToTheTutorialAndBackWithEachDatabasesPreferences) {
  user.Menu("Tools", "Preferences > Other...", [](UserDialog dlg) {
    dlg.Check(res::other_prefs::kConfirmDelete, false);
    dlg.Click("Save");
  });
  const Path ownData = DataDir;

  user.Menu("Help", "Tutorial...");
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell - Tutorial");
  EXPECT_TRUE(user.MenuChecked("Help", "Tutorial..."));
  EXPECT_FALSE(user.MenuEnabled("File", "Open Database..."));
  EXPECT_EQ(Today, MakeDayNum(1, 3, 2000));
  for (const std::string_view name : {"Person", "Company", "Appointment", "To-do", "Project"}) {
    EXPECT_NE(FindClassByName(name), kNone) << name;
  }
  const std::optional<LtrTmpl> letter = GetLtrTmpl(FindLtrTmpl("New Year Greetings"));
  ASSERT_TRUE(letter);
  const ClassNum people = FindClassByName("Person");
  constexpr std::string_view kAddressed =
      "General Manager\r\n"
      "Alder Quay Hotel\r\n"
      "1 Quay Parade\r\n"
      "Port Wendlow, OR 97901\r\n"
      "\r\n"
      "Dear Tom Achterberg,";
  EXPECT_THAT(MergeLtr({people, FindObjByName(people, "Achterberg, Tom")},
                       ReadLtrTmplText(*letter).value_or(""), 4096),
              testing::Optional(testing::HasSubstr(kAddressed)));
  EXPECT_THAT(WindowTitles(), testing::Contains(testing::StartsWith("Calendar")));
  EXPECT_TRUE(Prefs.confirmDeletes);

  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "No"));
  EXPECT_TRUE(TutorialMode);
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
  EXPECT_EQ(PimMainWnd.Text(), "Vantrell");
  EXPECT_EQ(DataDir, ownData);
  EXPECT_FALSE(Prefs.confirmDeletes);
  EXPECT_TRUE(user.MenuEnabled("File", "Open Database..."));

  // A tutorial that was used before is kept unless the user asks twice for a fresh copy.
  user.Menu("Help", "Tutorial...", Box("fresh copy", "Yes"), Box("about to be replaced", "No"));
  EXPECT_TRUE(TutorialMode);
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
  user.Menu("Help", "Tutorial...", Box("fresh copy", "Cancel"));
  EXPECT_FALSE(TutorialMode);
}

// The last word on replacing the tutorial data is asked with the user's own windows closed and
// the tutorial's title up.
TEST_F(TutorialTest, AsksTheLastWordOnReplacingTheDataOverTheTutorial) {
  user.Menu("Help", "Tutorial...");
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
  DISPLAYCHILDWINDOW({.kind = ChildKind::kReport, .filter = {.category = BuildClass("Books")}});
  ASSERT_THAT(WindowTitles(), testing::SizeIs(1));

  const Script lastWord = [&](UserDialog box) {
    EXPECT_EQ(PimMainWnd.Text(), "Vantrell - Tutorial");
    EXPECT_THAT(WindowTitles(), testing::IsEmpty());
    Box("about to be replaced", "No")(box);
  };
  user.Menu("Help", "Tutorial...", Box("Save new view", "No"), Box("fresh copy", "Yes"), lastWord);
  EXPECT_TRUE(TutorialMode);
  EXPECT_NE(FindClassByName("Person"), kNone);
}

// Another program of the same data folder may have the tutorial open: it is neither filled
// afresh nor opened beside it, and the user's own database stays. Once that program is gone, the
// tutorial is this run's alone.
TEST_F(TutorialTest, ATutorialThatAnotherProgramHoldsIsLeftAlone) {
  const Path ownData = DataDir;
  user.Menu("Help", "Tutorial...");
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
  const Path person = os::FindNoCase(TutorDir, kClassFile);
  const std::string before = FileContents(person);

  OtherProgram other(TutorDir);
  user.Menu("Help", "Tutorial...",
            Box("The database in '" + TutorDir.string() + "' is being used by someone else"));
  EXPECT_FALSE(TutorialMode);
  EXPECT_EQ(DataDir, ownData);
  EXPECT_EQ(FileContents(person), before);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(ownData));

  other.Kill();
  user.Menu("Help", "Tutorial...", Box("fresh copy", "Yes"), Box("about to be replaced", "Yes"));
  EXPECT_TRUE(TutorialMode);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(TutorDir));
  EXPECT_NE(FindClassByName("Person"), kNone);
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
  EXPECT_EQ(DataDir, ownData);
  const OtherProgram again(TutorDir);  // Released on the way out.
}

// A tutorial directory whose lock cannot be had is not entered, and the user's database stays.
TEST_F(TutorialTest, ATutorialThatCannotBeLockedIsNotEntered) {
  const Path ownData = DataDir;
  {
    const UnreadableDir unreadable(TutorDir);
    user.Menu("Help", "Tutorial...",
              Box("cannot lock the database in '" + os::PathText(TutorDir) + "'"));
  }
  EXPECT_FALSE(TutorialMode);
  EXPECT_EQ(DataDir, ownData);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(ownData));
  EXPECT_FALSE(os::DirectoryLock::IsHeld(TutorDir));
}

// Leaving the tutorial for a database that can no longer be locked says so and offers the list,
// as a start does; leaving that ends the run, and the tutorial is let go.
TEST_F(TutorialTest, LeavingForADatabaseThatCannotBeLockedOffersTheOthers) {
  const Path ownData = DataDir;
  user.Menu("Help", "Tutorial...");
  const UnreadableDir unreadable(ownData);
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"),
            Box("cannot lock the database in '" + os::PathText(ownData) + "'"), [](UserDialog dlg) {
              EXPECT_EQ(dlg.Caption(), "Select Database");
              dlg.Click("Exit");
            });
  EXPECT_FALSE(PimMainWnd);
  EXPECT_FALSE(os::DirectoryLock::IsHeld(TutorDir));
}

// Each of the tutorial's agents is listed and does what its description says. The test clock
// stands at 10:30, on the tutorial's fixed day.
TEST_F(TutorialTest, TheAgentsAreListedAndDoWhatTheySay) {
  user.Menu("Help", "Tutorial...");
  user.Menu("Agents", "Define Agents...", [](UserDialog dlg) {
    EXPECT_THAT(dlg.Entries(res::define_agents::kAgents),
                testing::ElementsAre("Budget Watch", "Plan My Day", "Site Visit Reminder",
                                     "Welcome New Person"));
    dlg.Click("OK");
  });

  user.Menu("Agents", "1 Plan My Day");
  EXPECT_THAT(WindowTitles(), testing::IsSupersetOf({"Report (Open To-dos)", "Calendar (My Day)"}));

  const ClassNum people = FindClassByName("Person");
  const ObjNum zoe = BuildObj(people, "Quill, Zoe");
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, people, zoe});
  user.Wait(1000);
  const ClassNum todos = FindClassByName("To-do");
  EXPECT_NE(FindObjByName(todos, "Welcome Quill, Zoe"), kNone);
  EXPECT_EQ(user.StatusText(), "Added a to-do: send Quill, Zoe a welcome letter.");

  const ClassNum projects = FindClassByName("Project");
  const ObjNum pond = FindObjByName(projects, "School Pond");
  EditObj(projects, pond, {{"Spent", "9500"}});
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, projects, pond});
  user.Wait(1000, Box("School Pond has spent $9,500.00 of $9,400.00."));

  // The first site visit from now is the one at two.
  user.Wait((3 * 60 + 15) * 60 * 1000);
  EXPECT_EQ(user.StatusText(), "Time to leave: Mark out the pond at 2:00PM");
  EXPECT_THAT(ReadAgentLog(), testing::Each(testing::Field(&AgentLogRec::text, "Fired.")));
}

// Each of the tutorial's agents passes its own dialogs as it stands.
TEST_F(TutorialTest, TheAgentsPassTheirOwnDialogs) {
  user.Menu("Help", "Tutorial...");
  EXPECT_THAT(user.MenuItems("Agents"), testing::Contains("1 Plan My Day"));
  const std::pair<std::string, std::vector<std::string>> agents[]{
      {"Site Visit Reminder", {"T", "A"}},
      {"Welcome New Person", {"T", "A", "B"}},
      {"Budget Watch", {"T", "A"}},
      {"Plan My Day", {"T", "A", "B"}}};
  const Script accept = [](UserDialog entry) {
    if (entry.Text(res::agent_entry::kTypes) == "Message Box") {
      entry.Click(res::agent_entry::kActionButtons, [](UserDialog box) { box.Click("OK"); });
    }
    entry.Click("OK");
  };
  user.Menu("Agents", "Define Agents...", [&](UserDialog dlg) {
    for (const auto& [name, entries] : agents) {
      dlg.Pick(res::define_agents::kAgents, name);
      dlg.Click("Edit...", [&](UserDialog edit) {
        for (const std::string& entry : entries) edit.Click(entry, accept);
        edit.Click("Save");
        EXPECT_FALSE(edit.IsOpen()) << name;
      });
    }
    dlg.Click("OK");
  });
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
}

// Each of the tutorial's views could have been made with its own layout dialog: OK there
// leaves the view as it was.
TEST_F(TutorialTest, TheViewsPassTheirOwnLayoutDialogs) {
  user.Menu("Help", "Tutorial...");
  std::vector<std::string> views = user.MenuItems("Views");
  std::erase_if(views, [](const std::string& item) { return !IsDigit(item.front()); });
  EXPECT_THAT(views, testing::SizeIs(testing::Gt(5)));
  for (const std::string& view : views) {
    user.Menu("Views", view);
    ASSERT_TRUE(ActiveChild()) << view;
    const ViewRec saved = ActiveChild()->view;
    user.Menu("Options", "Layout...", [](UserDialog dlg) { dlg.Click("OK"); });
    EXPECT_TRUE(ActiveChild()->view == saved) << view;
    CloseChildWnd(*ActiveChild());
  }
  user.Menu("Help", "Tutorial...", Box("leave the Tutorial", "Yes"));
}

}  // namespace
}  // namespace vantrell
