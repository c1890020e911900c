// The command line: "AUDIT" near its start, and "/NAME=" for another set of settings.
#pragma once

#include <string>
#include <vector>

namespace vantrell {

struct CommandLine {
  bool audit = false;
  std::string section;  // Of win.ini; it also names the configuration ini.
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace vantrell
