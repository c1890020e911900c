/*
 * Compares a directory with a list of places gathered afresh on each call and gives the reason of
 * the first match, so the order of the list decides when two entries are the same place.
 */
#include "engine/settings/reserved_dirs.h"

#include <utility>

#include "engine/settings/ini_files.h"
#include "platform/os/profile.h"
#include "resources/strings/databases.h"

namespace vantrell {

std::optional<String> CheckReservedDir(const Path& dir) {
  const os::Profile program = AppIni();
  const std::pair<Path, String> reserved[] = {
      {os::ConfigDir(), kStrWindowsDirectory},
      {os::ConfigDir() / "System", kStrSystemDirectory},
      {program.PathValue(kStrKeyProgram), kStrProgramDirectory},
      {program.PathValue("tutor"), kStrTutorialDirectory},
      {"/", kStrRootDirectory},
      {os::HomeDir(), kStrHomeDirectory},
  };
  for (const auto& [path, reason] : reserved) {
    // A place that is not known reserves nothing.
    if (path.empty()) continue;
    // Either match is enough, so another name for the same directory is caught too.
    if (os::IsSameFile(path, dir) || os::AbsolutePath(path) == os::AbsolutePath(dir)) return reason;
  }
  return std::nullopt;
}

}  // namespace vantrell
