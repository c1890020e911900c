// The fixture of UI tests: the whole program, started in this process as on a first start.
#pragma once

#include "engine/builder.h"
#include "platform/ui/application.h"
#include "shell/child_windows.h"
#include "tests/driver/user.h"
#include "tests/support/sandbox.h"

namespace vantrell {

// Only the toolkit and a user, for tests that open their own windows.
class ToolkitTest : public SandboxTest {
 protected:
  ToolkitTest();

 private:
  ui::Application application_;

 protected:
  User user;
};

// Fills an existing directory with the tutorial database as the program ships it.
[[nodiscard]] bool UnpackTutorial(const Path& dir);

class AppTest : public ToolkitTest {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override;

  // Starts the program, as SetUp() does, and lets the splash pass.
  void Start(std::vector<std::string> arguments = {}, std::vector<Script> scripts = {});
  // File > Exit and a new start; the scripts answer the questions of the exit.
  void Restart(std::vector<Script> scripts = {});

  // The active child window; fails the test when there is none.
  UserDialog Window() const;
  std::vector<std::string> WindowTitles() const;
};

}  // namespace vantrell
