#include <cstdlib>

#include "platform/os/format.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using RealProgramTest = SandboxTest;

// Without a window manager, the keys go to the window that is given the focus.
constexpr std::string_view kSession = R"(
  "$1" & program=$!
  xdotool search --sync --onlyvisible --name '^Vantrell$' windowfocus --sync || exit
  while kill -0 $program 2>/dev/null; do
    xdotool key Escape Escape alt+f x sleep 0.5
  done
  wait $program
)";

TEST_F(RealProgramTest, StartsUnderXAndExitsFromItsMenu) {
  PutFile(home / "session", kSession);
  const std::string command =
      Format("env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY timeout 120 xvfb-run -a bash '%s' '%s'",
             (home / "session").native(), (os::ProgramFile().parent_path() / "vantrell").native());
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_THAT(FileContents(os::UserDataDir() / "data/data.ini"), testing::HasSubstr("TimeOfExit="));
}

}  // namespace
}  // namespace vantrell
