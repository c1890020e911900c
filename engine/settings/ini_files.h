// The ini files of the program. Where a file's directory is not known its sections are empty
// and cannot be written.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/profile.h"
#include "resources/strings/settings.h"

namespace vantrell {

// Our section of win.ini, with the keys kStrKeyData, kStrKeyProgram and kStrKeyConfig.
os::Profile AppIni();

inline constexpr std::string_view kLabelIni = "vtrllabl.ini";

enum class IniFile {
  kConfig,         // The databases and the letter settings: vantrell.ini in "config".
  kData,           // data.ini of the open database.
  kProgramLabels,  // vtrllabl.ini in "program".
  kUserLabels,     // vtrllabl.ini beside win.ini.
};

Path GetIniPath(IniFile file);  // Empty when its directory is not known.
// The configuration ini of a section of win.ini, in the directory that the section names for it.
Path ConfigIniIn(const Path& dir, std::string_view section);

os::Profile Ini(IniFile file, std::string_view section);
inline os::Profile ConfigIni(std::string_view section) {
  return Ini(IniFile::kConfig, section);
}
inline os::Profile DataIni(std::string_view section) {
  return Ini(IniFile::kData, section);
}

// Where the value is empty, the default is written into the file and returned.
std::string GetIniStr(const os::Profile& section, std::string_view key, std::string_view fallback);

}  // namespace vantrell
