/*
 * Joins the arguments into one upper-case ANSI line and looks in it for the audit switch and the
 * settings name, so the switches match in either letter case.
 */
#include "app/command_line.h"

#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/strings/common.h"
#include "resources/strings/shell.h"

namespace vantrell {
namespace {

constexpr size_t kAuditReach = 25;
constexpr size_t kMaxSectionName = 25;

bool ParseAuditSwitch(std::string_view line) {
  // The switch must lie wholly within the first 25 bytes.
  return line.substr(0, kAuditReach).find(kStrAuditSwitch) != line.npos;
}

std::string ParseNameSwitch(std::string_view line) {
  const std::string key = "/" + kStrNameSwitch.str();
  const size_t at = line.find(key);
  // Without the switch, or with nothing after it, the product name serves. "/NAME=JOBS AUDIT"
  // gives JOBS.
  if (at == line.npos || at + key.size() == line.size()) return kStrProductName.str();
  const std::string_view name = line.substr(at + key.size(), kMaxSectionName);
  return std::string(name.substr(0, name.find(' ')));
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  line = AnsiUpper(os::Utf8ToAnsi(line).text);
  return {ParseAuditSwitch(line), ParseNameSwitch(line)};
}

}  // namespace vantrell
