// A session bus of one's own. While it lives, this process and those it starts use it.
#pragma once

#include <sys/types.h>

namespace vantrell {

class PrivateBus {
 public:
  PrivateBus();  // Aborts when dbus-run-session cannot be started.
  PrivateBus(const PrivateBus&) = delete;
  ~PrivateBus();

 private:
  pid_t process_ = 0;
  int lifeline_ = -1;  // The bus ends when this closes, so a crash leaves none behind.
};

}  // namespace vantrell
