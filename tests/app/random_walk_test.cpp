// A user who does anything at all on the tutorial database: chooses menu commands, presses keys,
// clicks into windows and closes them, and tries a few keys in every dialog that comes before
// cancelling it. Meanwhile another program adds, edits and deletes items by DDE. The steps follow
// fixed seeds, so that a fault found is found again.
#include <random>

#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "platform/os/format.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "tests/dde_peers/dde_caller.h"
#include "tests/dde_peers/private_bus.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

constexpr int kSteps = 400;

// Commands that would leave the database or the program, or that belong to the agents.
bool IsLeftOut(const std::string& menu, const std::string& item) {
  return menu == "Agents" || item == "Exit" || item == "Tutorial" || item == "Open Database..." ||
         item == "Manage Database...";
}

class RandomWalkTest : public AppTest, public testing::WithParamInterface<unsigned> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    user.Menu("File", "Exit");
    const Path data = os::UserDataDir() / "data";
    std::filesystem::remove_all(data);
    ASSERT_TRUE(os::MakeDirectories(data) && UnpackTutorial(data));
    Start();
    ASSERT_TRUE(PimMainWnd);
    peer.emplace("GetData");
    ASSERT_TRUE(peer->connected());
  }

  // Adds an item, or edits or deletes one, as a program that shares the data would.
  void ChangeByDde() {
    const std::vector<ClassNum> categories = ListClasses();
    const ClassNum category = categories[Pick(categories.size())];
    const std::string name = GetClassEntry(category).name;
    const std::vector<ObjNum> items = GetObjsInOrder(category);
    if (items.empty() || Pick(3) == 0) {
      trail.push_back("DDE adds to " + name);
      peer->Execute(Format("[AddItem(\"%s\", \"Walker %d\")]", name, int(trail.size())));
      return;
    }
    const std::string item = GetObjName(category, items[Pick(items.size())]);
    if (Pick(3) == 0) {
      trail.push_back("DDE deletes from " + name);
      peer->Execute(Format("[DeleteItem(\"%s\", \"%s\")]", name, item));
      return;
    }
    const FldDesc& field =
        GetFldDesc(category, FldNum(kFirstUserFld + Pick(kFldSlots - kFirstUserFld)));
    if (!field.InUse()) return;
    static constexpr const char* kValues[] = {"7", "", "Jan 5, 2000", "10:30 AM", "Yes", "x"};
    trail.push_back("DDE edits in " + name);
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
    switch (Pick(child ? 6 : 2)) {
      case 0:
      case 1: {
        auto commands = user.EnabledMenuItems();
        std::erase_if(commands,
                      [](const auto& command) { return IsLeftOut(command.first, command.second); });
        if (commands.empty()) return;
        const auto& [menu, item] = commands[Pick(commands.size())];
        trail.push_back(menu + " > " + item);
        return user.Menu(menu, item);
      }
      case 2:
        trail.push_back("a key");
        return user.Press(kKeys[Pick(std::size(kKeys))], Pick(4) == 0 ? unsigned{ui::kShift} : 0);
      case 3:
      case 4: {
        const ui::Rect area = child->client.ClientRect();
        const ui::Point at{int(Pick(std::max(area.Width(), 1))),
                           int(Pick(std::max(area.Height(), 1)))};
        trail.push_back("a click");
        if (Pick(3) == 0) return user.DoubleClick(child->client, at);
        return user.Click(child->client, at);
      }
      default: trail.push_back("closes a window"); return user.Press(ui::Key::kF4, ui::kCtrl);
    }
  }

  size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }

  PrivateBus bus;
  std::optional<DdeCaller> peer;
  std::mt19937 random{GetParam()};
  std::vector<std::string> trail;  // What was done, for the message of a failure.
  // A dialog is tried with a few keys before it is cancelled.
  const UnexpectedDialogs answer{[this](UserDialog dlg) {
    static constexpr ui::Key kKeys[] = {ui::Key::kTab, ui::Key::kDown, ui::Key::kUp,
                                        ui::Key::kSpace, ui::CharKey('B')};
    for (size_t n = Pick(4); n > 0 && dlg.IsOpen(); --n) user.Press(kKeys[Pick(std::size(kKeys))]);
    if (dlg.IsOpen()) user.Press(ui::Key::kEscape);
  }};
};

TEST_P(RandomWalkTest, NeitherCrashesNorHangs) {
  for (int step = 0; step < kSteps && PimMainWnd && !HasFailure(); ++step) Step();
  EXPECT_TRUE(PimMainWnd) << "the program ended after " << testing::PrintToString(trail);
  EXPECT_FALSE(HasFailure()) << testing::PrintToString(trail);
}

INSTANTIATE_TEST_SUITE_P(, RandomWalkTest, testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace vantrell
