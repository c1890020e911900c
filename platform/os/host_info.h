// Facts about the computer, for System Information.
#pragma once

#include <cstdint>
#include <string>

namespace vantrell::os {

struct HostInfo {
  std::string system;  // The distribution's own name for itself.
  std::string kernel;
  std::string processor;
  int64_t totalMemoryK = 0;
  int64_t freeMemoryK = 0;
};

HostInfo GetHostInfo();

}  // namespace vantrell::os
