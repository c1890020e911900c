/*
 * Finds the program's ini files and opens sections of them. Directories come mostly from our
 * section of win.ini, FileIn() turns one into the path of a file in it, and Ini() pairs that path
 * with a section for GetIniStr() to read or fill.
 */
#include "engine/settings/ini_files.h"

#include "engine/files/data_file.h"
#include "engine/settings/run_state.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

Path FileIn(const Path& directory, std::string_view name) {
  // An unknown directory stays an empty path, so callers can tell it from a real place.
  return directory.empty() ? Path() : os::FindNoCase(directory, name);
}

}  // namespace

os::Profile AppIni() {
  return os::WinIni(AppSection);
}

Path ConfigIniIn(const Path& dir, std::string_view section) {
  // The section name is lowercased first: "Sales" gives "sales.ini".
  return FileIn(dir, os::PathFromText(AnsiLower(section) + ".ini").native());
}

Path GetIniPath(IniFile file) {
  switch (file) {
    case IniFile::kConfig: return ConfigIniIn(AppIni().PathValue(kStrKeyConfig), AppSection);
    case IniFile::kData: return DataFilePath(kDataIniFile);
    case IniFile::kProgramLabels: return FileIn(AppIni().PathValue(kStrKeyProgram), kLabelIni);
    case IniFile::kUserLabels: return FileIn(os::ConfigDir(), kLabelIni);
  }
  return {};
}

os::Profile Ini(IniFile file, std::string_view section) {
  return {GetIniPath(file), section};
}

std::string GetIniStr(const os::Profile& section, std::string_view key, std::string_view fallback) {
  const std::string value = section.Text(key);
  // A key stored with an empty value counts as missing. With an empty fallback nothing is written.
  if (!value.empty() || fallback.empty()) return value;
  section.SetText(key, fallback);
  return std::string(fallback);
}

}  // namespace vantrell
