#include "tests/support/other_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace vantrell {

OtherProgram::OtherProgram(const Path& dir) {
  Hold(dir);
}

void OtherProgram::Hold(const Path& dir) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  process_ = ::fork();
  ASSERT_GE(process_, 0);
  if (process_ == 0) {
    // Only calls that are safe after a fork. Nothing of the test's files stays open, so that
    // the child holds no lock but its own.
    for (int descriptor = 3; descriptor < 1024; ++descriptor) {
      if (descriptor != ready[1]) ::close(descriptor);
    }
    const int held = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const char answer = held >= 0 && ::flock(held, LOCK_EX | LOCK_NB) == 0 ? 'y' : 'n';
    if (::write(ready[1], &answer, 1) != 1 || answer != 'y') ::_exit(1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char answer = 0;
  const ssize_t count = ::read(ready[0], &answer, 1);
  ::close(ready[0]);
  ASSERT_EQ(count, 1);
  ASSERT_EQ(answer, 'y') << "the other program could not lock " << dir;
}

void OtherProgram::Kill() {
  if (process_ <= 0) return;
  ::kill(process_, SIGKILL);
  ::waitpid(process_, nullptr, 0);
  process_ = -1;
}

}  // namespace vantrell
