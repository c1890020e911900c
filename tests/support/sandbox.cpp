/*
 * Points the process's environment, clock and program launcher at a throwaway home for one test,
 * then clears the hooks and deletes the directory; the file helpers report failures through gtest
 * expectations.
 */
#include "tests/support/sandbox.h"

#include <cstdlib>

namespace vantrell {
namespace {

Path MakeTempDir() {
  // Read once, before a fixture sets TMPDIR inside its own home; a later home could otherwise land
  // in a directory that is already deleted.
  static const Path kRoot = os::TempDir();
  std::string name = kRoot / "vantrell-test-XXXXXX";
  return ::mkdtemp(name.data());
}

}  // namespace

SandboxTest::SandboxTest() : home(MakeTempDir()) {
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("TMPDIR", MakeDir("tmp").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
  ::setenv("LC_ALL", "C.UTF-8", 1);
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);  // The user's own bus is left alone.
  // Unset, these fall back to directories under HOME.
  for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
    ::unsetenv(variable);
  }
  os::SetTestClock(kTestTime);
  os::TestSeams() = {.skipSync = true};
  os::TestLauncher() = [this](const os::Arguments& arguments) {
    launched.push_back(arguments);
    return os::Launch::kStarted;
  };
}

// The launcher captures `this`, so it must be cleared before the fixture is gone.
SandboxTest::~SandboxTest() {
  os::TestSeams() = {};
  os::TestLauncher() = nullptr;
  std::error_code ignored;
  std::filesystem::remove_all(home, ignored);
}

Path SandboxTest::MakeDir(const std::string& name) const {
  EXPECT_TRUE(os::MakeDirectories(home / name));
  return home / name;
}

std::string FileContents(const Path& path) {
  const std::optional<std::string> contents = os::ReadTextFile(path);
  EXPECT_TRUE(contents) << "cannot read " << path;
  return contents.value_or("");
}

void PutFile(const Path& path, std::string_view contents) {
  EXPECT_TRUE(os::MakeDirectories(path.parent_path()) && os::ReplaceFile(path, AsBytes(contents)));
}

}  // namespace vantrell
