// The desktop's opener of documents, as a script first on PATH that ends with the code that the
// test gives it. Programs are really started while it lives.
#pragma once

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/os/program.h"
#include "tests/support/sandbox.h"

namespace vantrell {

class DesktopOpener {
 public:
  explicit DesktopOpener(const Path& dir)
      : script_(dir / "xdg-open"),
        path_(std::getenv("PATH")),
        launcher_(std::exchange(os::TestLauncher(), nullptr)) {
    ::setenv("PATH", (dir.native() + ":" + path_).c_str(), 1);
  }
  DesktopOpener(const DesktopOpener&) = delete;
  ~DesktopOpener() {
    ::setenv("PATH", path_.c_str(), 1);
    os::TestLauncher() = launcher_;
  }

  void EndWith(int code) {
    PutFile(script_, "#!/bin/sh\nexit " + std::to_string(code) + "\n");
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }

  // Waits in real time until the opener has ended, and leaves it to be collected.
  static void AwaitItsEnd() {
    siginfo_t ended{};
    while (::waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

 private:
  Path script_;
  std::string path_;
  std::function<os::Launch(const os::Arguments&)> launcher_;
};

}  // namespace vantrell
