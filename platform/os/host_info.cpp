/*
 * Gathers the host's system name, kernel, processor and memory from uname() and from text files,
 * which FindValue() searches for the line that starts with a key.
 */
#include "platform/os/host_info.h"

#include <sys/utsname.h>

#include <thread>

#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "platform/os/text.h"

namespace vantrell::os {
namespace {

// What follows a key at the start of a line. The kernel's files do not tell their size.
std::string FindValue(const Path& path, std::string_view key) {
  // A fixed buffer stands in for ReadToEnd(), which trusts the size and would read nothing where
  // that is given as 0. A file that cannot be read, or a key past these bytes, gives an empty
  // text.
  Bytes bytes(8192);
  const std::optional<File> file = File::Open(path, OpenMode::kRead);
  bytes.resize(file ? file->ReadUpTo(0, bytes).value_or(0) : 0);
  for (const std::string& line : Split(AsText(bytes), '\n')) {
    if (!line.starts_with(key)) continue;
    return Utf8ToAnsi(ReplaceAll(TrimSpace(line.substr(key.size())), "\"", "")).text;
  }
  return {};
}

}  // namespace

HostInfo GetHostInfo() {
  utsname names{};
  ::uname(&names);
  return {.system = FindValue("/etc/os-release", "PRETTY_NAME="),
          .kernel = Format("%s %s", names.sysname, names.release),
          .processor = Format("%s, %d CPU", names.machine, std::thread::hardware_concurrency()),
          .totalMemoryK = LeadingInt(FindValue("/proc/meminfo", "MemTotal:")),
          .freeMemoryK = LeadingInt(FindValue("/proc/meminfo", "MemAvailable:"))};
}

}  // namespace vantrell::os
