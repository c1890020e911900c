/*
 * Runs the whole program inside the test process, on an offscreen screen of fixed size. The
 * environment is set before the toolkit is constructed, then Start() runs the program and moves
 * the test clock past the splash. Restart() leaves through the menu and starts again, and
 * TearDown() shuts down whatever still runs. PimMainWnd tells them whether there is a program to
 * end.
 */
#include "tests/driver/app_test.h"

#include <cstdlib>

#include "app/run.h"
#include "exchange/pack/transfer_file.h"
#include "resources/pictures/shell.h"
#include "resources/strings/common.h"
#include "shell/main_window.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr int kSplashTime = 3000;

// The toolkit reads its environment when it starts.
std::string_view WithoutDisplay(std::string_view programName) {
  const Path screen = os::HomeDir() / "screen.json";
  PutFile(screen, R"({"screens": [{"name": "test", "width": 1024, "height": 768}]})");
  ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.native()).c_str(), 1);
  ::setenv("QT_LOGGING_RULES", "default.warning=false", 1);
  ::unsetenv("QT_QPA_PLATFORMTHEME");
  return programName;
}

}  // namespace

// WithoutDisplay() is evaluated as an argument, so its settings are in place before the
// application exists. The user member is declared later and so is built after the application and
// destroyed before it.
ToolkitTest::ToolkitTest() : application_(WithoutDisplay(kStrProductName), kIconProgram) {}

bool UnpackTutorial(const Path& dir) {
  const std::optional<Path> packed = FindProgramFile("tutorial.cmp");
  return packed && RestoreFromXfr(*packed, dir);
}

void AppTest::Start(std::vector<std::string> arguments, std::vector<Script> scripts) {
  Expecting(std::move(scripts), [&] {
    // A start that is refused ends here, but Expecting() still checks that the scripts were used.
    if (!StartVantrell(arguments)) return;
    Settle();
    user.LetTimePass(kSplashTime);
  });
}

void AppTest::Restart(std::vector<Script> scripts) {
  Expecting(std::move(scripts), [&] { user.ChooseItem("File", "Exit"); });
  // The assertion leaves the function, so a second start is never tried on top of a running
  // program.
  ASSERT_FALSE(PimMainWnd) << "the program did not end";
  Start();
}

void AppTest::TearDown() {
  if (PimMainWnd) ShutdownShell();
  Settle();
}

UserDialog AppTest::Window() const {
  EXPECT_TRUE(ActiveChild()) << "there is no child window";
  return UserDialog(ActiveChild() ? ui::Window(ActiveChild()->frame) : ui::Window());
}

std::vector<std::string> AppTest::WindowTitles() const {
  std::vector<std::string> titles;
  for (const ChildSlot* child : OpenChildren()) titles.push_back(child->frame.Text());
  return titles;
}

}  // namespace vantrell
