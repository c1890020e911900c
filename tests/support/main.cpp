// The main of every test program. Each test starts as if it had a process of its own: from the
// program's state at start-up and from the environment that the test program was started with.
// A test that leaves a database or a window open stops the program, since the next test's reset
// would pull the state away from under it.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/os/program_state.h"

extern char** environ;

namespace vantrell {
namespace {

class FreshStart : public testing::EmptyTestEventListener {
 public:
  FreshStart() {
    for (char** entry = environ; *entry != nullptr; ++entry) environment_.emplace_back(*entry);
  }

  void OnTestStart(const testing::TestInfo&) override {
    ::clearenv();
    for (const std::string& entry : environment_) {
      const size_t equals = entry.find('=');
      ::setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
    }
    if (!ResetProgramState())
      Stop("The state cannot be reset while there is " + ProgramStateInUse());
  }

  void OnTestEnd(const testing::TestInfo& test) override {
    const std::string open = ProgramStateInUse();
    if (open.empty()) return;
    Stop(std::string(test.test_suite_name()) + "." + test.name() + " leaves " + open + " open");
  }

 private:
  [[noreturn]] static void Stop(const std::string& why) {
    std::fprintf(stderr, "%s\n", why.c_str());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
  }

  std::vector<std::string> environment_;
};

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // So that a crash leaves the name of its test.
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new vantrell::FreshStart);
  return RUN_ALL_TESTS();
}
