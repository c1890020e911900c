// A user who does anything at all on the tutorial database: chooses menu commands, presses keys,
// clicks into windows and closes them, and tries a few keys in every dialog that comes before
// cancelling it. Meanwhile another program adds, edits and deletes items and fires agents by DDE,
// and time passes, so that the tutorial's agents and two more, a timer and a DDE one, fire too.
// The steps follow fixed seeds, so that a fault found is found again. VANTRELL_WALK_SEEDS and
// VANTRELL_WALK_STEPS make a longer walk: "1-200" and 2000, say.
#include <cstdlib>
#include <random>

#include "agents/store/rule_store.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "platform/os/clock.h"
#include "platform/os/format.h"
#include "resources/dialogs/agent_dialogs.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/private_bus.h"
#include "tests/driver/app_test.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

constexpr const char* kDdeMessage = "walk";

int Steps() {
  const char* steps = std::getenv("VANTRELL_WALK_STEPS");
  return steps ? std::atoi(steps) : 400;
}

std::vector<unsigned> Seeds() {
  const char* seeds = std::getenv("VANTRELL_WALK_SEEDS");
  unsigned first = 1, last = 3;
  if (seeds && std::sscanf(seeds, "%u-%u", &first, &last) < 2) last = first;
  std::vector<unsigned> all;
  for (unsigned seed = first; seed <= last; ++seed) all.push_back(seed);
  return all;
}

// Commands that would leave the database or the program.
bool IsLeftOut(const std::string&, const std::string& item) {
  return item == "Exit" || item == "Tutorial" || item == "Open Database..." ||
         item == "Manage Database...";
}

Rule WalkRule(const std::string& name, TrigRec trigger) {
  return {.record = {.name = name, .active = true, .trigger = std::move(trigger)}};
}

// Every five minutes the to-do list opens.
Rule ClockRule() {
  Rule rule =
      WalkRule("Walk Clock",
               {.data = TimerTrig{.frequency = TimerTrig::Frequency::kEveryMinutes, .period = 5}});
  rule.record.actions[0] = {.view = FindViewByName("Open To-dos"), .data = OpenViewAct()};
  return rule;
}

// A call by DDE adds a person, shown in its form, and opens the day.
Rule CallRule() {
  Rule rule = WalkRule("Walk Call", {.data = ReceiveDdeTrig{kDdeMessage}});
  AddItemAct add{.display = true, .category = FindClassByName("Person")};
  EXPECT_TRUE(SetRuleStr(add.values[kNameFld], rule.strings, "Caller"));
  rule.record.actions[0] = {.data = add};
  rule.record.actions[1] = {.view = FindViewByName("My Day"), .data = OpenViewAct()};
  return rule;
}

class RandomWalkTest : public AppTest, public testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    user.Menu("File", "Exit");
    const Path data = os::UserDataDir() / "data";
    std::filesystem::remove_all(data);
    ASSERT_TRUE(os::MakeDirectories(data) && UnpackTutorial(data));
    // On the morning of the day that the tutorial's appointments are for.
    os::SetTestClock(os::LocalTime{2000, 1, 3, 10, 30, 0});
    Start();
    ASSERT_TRUE(PimMainWnd);
    ASSERT_THAT(user.MenuItems("Agents"), testing::Contains("1 Plan My Day"));
    for (const Rule& rule : {ClockRule(), CallRule()}) ASSERT_TRUE(AddRule(rule).ok());
    peer.emplace("GetData");
    ASSERT_TRUE(peer->connected());
  }

  // Adds an item, or edits or deletes one, or fires agents, as a program that shares the data
  // would. Half the time it works on the items that the agents watch and refer to.
  void ChangeByDde() {
    if (Pick(6) == 0) {
      const bool known = Pick(2) == 0;
      Note(known ? "DDE fires the agent" : "DDE fires nothing");
      peer->Execute(Format("[FireTrigger(\"%s\")]", known ? kDdeMessage : "nobody"));
      return;
    }
    static constexpr const char* kWatched[] = {"Appointment", "Project", "Person", "To-do"};
    std::vector<ClassNum> categories = ListClasses();
    if (Pick(2) == 0) categories = {FindClassByName(kWatched[Pick(std::size(kWatched))])};
    std::erase(categories, ClassNum(kNone));  // The walk may have deleted it.
    if (categories.empty()) return;
    const ClassNum category = categories[Pick(categories.size())];
    const std::string name = GetClassEntry(category).name;
    const std::vector<ObjNum> items = GetObjsInOrder(category);
    if (items.empty() || Pick(3) == 0) {
      Note("DDE adds to " + name);
      peer->Execute(Format("[AddItem(\"%s\", \"Walker %d\")]", name, int(trail.size())));
      return;
    }
    // The person that the DDE agent added may still be open in its form.
    const std::string item = name == "Person" && Pick(3) == 0
                                 ? "Caller"
                                 : GetObjName(category, items[Pick(items.size())]);
    if (Pick(3) == 0) {
      Note("DDE deletes from " + name);
      peer->Execute(Format("[DeleteItem(\"%s\", \"%s\")]", name, item));
      return;
    }
    if (name == "Project" && Pick(2) == 0) {
      Note("DDE overspends on a project");
      peer->Execute(Format("[EditItem(\"Project\", \"%s\", \"Spent\", \"99999\")]", item));
      return;
    }
    const FldDesc& field =
        GetFldDesc(category, FldNum(kFirstUserFld + Pick(kFldSlots - kFirstUserFld)));
    if (!field.InUse()) return;
    static constexpr const char* kValues[] = {"7", "", "Jan 5, 2000", "10:30 AM", "Yes", "x"};
    Note("DDE edits in " + name);
    peer->Execute(Format("[EditItem(\"%s\", \"%s\", \"%s\", \"%s\")]", name, item, field.name,
                         kValues[Pick(std::size(kValues))]));
  }

  void Step() {
    static constexpr ui::Key kKeys[] = {
        ui::Key::kUp,   ui::Key::kDown,   ui::Key::kLeft,   ui::Key::kRight,
        ui::Key::kHome, ui::Key::kEnd,    ui::Key::kPageUp, ui::Key::kPageDown,
        ui::Key::kTab,  ui::Key::kEnter,  ui::Key::kEscape, ui::Key::kDelete,
        ui::Key::kF2,   ui::CharKey('A'), ui::CharKey('7'), ui::CharKey(' ')};
    ChildSlot* child = ActiveChild();
    if (Pick(8) == 0) return ChangeByDde();
    if (Pick(12) == 0) return LetTimePass();
    switch (Pick(child ? 6 : 2)) {
      case 0:
      case 1: {
        auto commands = user.EnabledMenuItems();
        // The agents' own menu gets a larger share than its size would give it.
        const bool agents = Pick(4) == 0;
        std::erase_if(commands, [&](const auto& command) {
          return IsLeftOut(command.first, command.second) || (agents && command.first != "Agents");
        });
        if (commands.empty()) return;
        const auto& [menu, item] = commands[Pick(commands.size())];
        Note(menu + " > " + item);
        return user.Menu(menu, item);
      }
      case 2:
        Note("a key");
        return user.Press(kKeys[Pick(std::size(kKeys))], Pick(4) == 0 ? unsigned{ui::kShift} : 0);
      case 3:
      case 4: {
        const ui::Rect area = child->client.ClientRect();
        const ui::Point at{int(Pick(std::max(area.Width(), 1))),
                           int(Pick(std::max(area.Height(), 1)))};
        Note("a click");
        if (Pick(3) == 0) return user.DoubleClick(child->client, at);
        return user.Click(child->client, at);
      }
      default: Note("closes a window"); return user.Press(ui::Key::kF4, ui::kCtrl);
    }
  }

  // A few seconds, or minutes, or hours at a leap, with the time check that follows: timers and
  // item alarms come due, and now and then a new day.
  void LetTimePass() {
    static constexpr int kMinutes[] = {0, 0, 1, 5, 15, 60, 4 * 60, 24 * 60};
    const int minutes = kMinutes[Pick(std::size(kMinutes))];
    Note(Format("%d minute(s) pass", minutes));
    os::AdvanceTestClock(int64_t{minutes} * 60 * 1000);
    user.Wait(2500);
  }

  // In the agents' dialogs, which keys alone seldom get far into: picks an agent and presses one
  // of the buttons, or opens one of an agent's entries.
  void TryAgentButton(const UserDialog& dlg) {
    using namespace res::define_agents;
    if (dlg.Caption() == "Define Agents") {
      const std::vector<std::string> agents = dlg.Entries(kAgents);
      if (!agents.empty()) dlg.Pick(kAgents, agents[Pick(agents.size())]);
      static constexpr ui::ControlId kButtons[] = {kActive, kInactive, kAdd, kEdit, kCopy, kDelete};
      const ui::ControlId button = kButtons[Pick(std::size(kButtons))];
      if (dlg.Enabled(button)) dlg.Click(button);
    } else if (dlg.Caption() == "Edit Agent") {
      const ui::ControlId entry = res::edit_agent::kFirstEntry + Pick(7);
      if (dlg.Enabled(entry)) dlg.Click(entry);
    }
  }

  // Keeps what is about to be done; VANTRELL_WALK_TRAIL prints it first, for a walk that crashes.
  void Note(std::string step) {
    static const bool print = std::getenv("VANTRELL_WALK_TRAIL");
    if (print) std::fprintf(stderr, "step %zu: %s\n", trail.size(), step.c_str());
    trail.push_back(std::move(step));
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

  PrivateBus bus;
  std::optional<DdeCaller> peer;
  std::mt19937 random{GetParam()};
  std::vector<std::string> trail;  // What was done, for the message of a failure.
  // A dialog is tried with a few keys before it is cancelled, or now and then accepted as it
  // stands, so that deletions and other changes are made by dialogs too. The other program may
  // call while it is open.
  const UnexpectedDialogs answer{[this](UserDialog dlg) {
    static constexpr ui::Key kKeys[] = {ui::Key::kTab, ui::Key::kDown, ui::Key::kUp,
                                        ui::Key::kSpace, ui::CharKey('B')};
    Note("  in \"" + dlg.Caption() + "\"");
    if (Pick(2) == 0) TryAgentButton(dlg);
    for (size_t n = Pick(4); n > 0 && dlg.IsOpen(); --n) user.Press(kKeys[Pick(std::size(kKeys))]);
    if (dlg.IsOpen() && Pick(6) == 0) ChangeByDde();
    if (dlg.IsOpen() && Pick(4) == 0) user.Press(ui::Key::kEnter);
    if (dlg.IsOpen()) user.Press(ui::Key::kEscape);
  }};
};

TEST_P(RandomWalkTest, NeitherCrashesNorHangs) {
  const int steps = Steps();
  for (int step = 0; step < steps && PimMainWnd && !HasFailure(); ++step) Step();
  EXPECT_TRUE(PimMainWnd) << "the program ended after " << testing::PrintToString(trail);
  EXPECT_FALSE(HasFailure()) << testing::PrintToString(trail);
}

INSTANTIATE_TEST_SUITE_P(, RandomWalkTest, testing::ValuesIn(Seeds()));

}  // namespace
}  // namespace vantrell
