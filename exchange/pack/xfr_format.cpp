/*
 * Turns a stored entry name into a relative path, or refuses it; backup and restore share the same
 * test.
 */
#include "exchange/pack/xfr_format.h"

#include "platform/os/code_page.h"
#include "platform/os/text.h"

namespace vantrell {

std::optional<Path> EntryPath(std::string_view name) {
  const bool startsWithDrive = name.size() > 1 && name[1] == ':';
  if (startsWithDrive || EqualsNoCase(name, kGatheredFile)) return std::nullopt;

  // Converted before splitting, so each part is checked in its final form.
  const std::string hostName = os::IsValidUtf8(name) ? std::string(name) : os::Cp437ToUtf8(name);
  Path path;
  for (const std::string& part : Split(hostName, XfrEntry::kSeparator)) {
    if (!os::IsPlainFileName(part)) return std::nullopt;
    path /= part;
  }
  return path;
}

}  // namespace vantrell
