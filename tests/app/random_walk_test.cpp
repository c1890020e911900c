// A user who does anything at all on the tutorial database: chooses menu commands, presses keys,
// clicks into windows and closes them, and tries a few keys in every dialog that comes before
// cancelling it. The steps follow fixed seeds, so that a fault found is found again.
#include <random>

#include "shell/child_windows.h"
#include "shell/main_window.h"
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
  }

  void Step() {
    static constexpr ui::Key kKeys[] = {
        ui::Key::kUp,   ui::Key::kDown,   ui::Key::kLeft,   ui::Key::kRight,
        ui::Key::kHome, ui::Key::kEnd,    ui::Key::kPageUp, ui::Key::kPageDown,
        ui::Key::kTab,  ui::Key::kEnter,  ui::Key::kEscape, ui::Key::kDelete,
        ui::Key::kF2,   ui::CharKey('A'), ui::CharKey('7'), ui::CharKey(' ')};
    ChildSlot* child = ActiveChild();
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
