// A private home directory, a stopped clock and no real programs, for the life of one test.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/path.h"
#include "platform/os/program.h"

namespace vantrell {

// Where the test clock starts: a Wednesday.
inline constexpr os::LocalTime kTestTime{2026, 3, 11, 10, 30, 0};

class SandboxTest : public testing::Test {
 protected:
  SandboxTest();
  ~SandboxTest() override;

  // A new directory inside the home directory.
  Path MakeDir(const std::string& name) const;

  const Path home;
  std::vector<os::Arguments> launched;  // The programs that would have been started.
};

// The whole file as it is on disk; a missing file fails the test.
std::string FileContents(const Path& path);
void PutFile(const Path& path, std::string_view contents);

}  // namespace vantrell
