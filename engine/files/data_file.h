// A database is one directory. Every file of our own formats in it begins with the same six
// bytes and has either a fixed name or a name made from a category's or a connection's number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/os/file.h"
#include "platform/os/program_state.h"

namespace vantrell {

inline constexpr std::string_view kDataFileHeader{"QZ030\0", 6};
inline constexpr size_t kDataHeaderSize = kDataFileHeader.size();
inline constexpr std::string_view kDataMark = kDataFileHeader.substr(0, 2);
inline constexpr std::string_view kDataVersion = kDataFileHeader.substr(2, 3);

inline constexpr std::string_view kRuleFile = "rule.pim";
inline constexpr std::string_view kColorFile = "color.mlw";
inline constexpr std::string_view kCalendarFile = "calendar.mlw";
inline constexpr std::string_view kClassFile = "objects.pim";
inline constexpr std::string_view kImportFile = "import.mlw";
inline constexpr std::string_view kPrefsFile = "boot.mlw";
inline constexpr std::string_view kViewFile = "views.pim";
inline constexpr std::string_view kLinkFile = "links.pim";
inline constexpr std::string_view kLetterFile = "letter.mlw";
inline constexpr std::string_view kTagFile = "tagged.mlw";
inline constexpr std::string_view kClassSpecFile = "objspec.pim";
inline constexpr std::string_view kClassResFile = "classres.pim";
inline constexpr std::string_view kLockFile = "pimlock.$$$";
inline constexpr std::string_view kAgentLogFile = "agentlog.pim";
inline constexpr std::string_view kFontFile = "fonts.pim";
// Of no format of ours, but the database's all the same.
inline constexpr std::string_view kDataIniFile = "data.ini";
inline constexpr std::string_view kUserDictionaryFile = "LOCAL.DIC";  // The spell-checker's words.

std::string MedFileName(ClassNum category, FldNum field);
std::string IdxFileName(ClassNum category);
std::string LnkFileName(LinkNum end);
std::string DtlFileName(ClassNum category);
std::string EdtFileName(int number);
std::string LytFileName(ClassNum category);
std::string PictureFileName(ClassNum category, ObjNum item, FldNum field);

// Whether a file of this name in a database directory is one that the program keeps there and
// writes, whatever the case of the name: the fixed names above but the lock file, which is made
// anew rather than written, the user's dictionary, and the numbered names with any numbers.
// Anything else there is no file of the database's.
bool IsDataFileName(std::string_view name);

// The directory of the open database; empty when there is none.
inline Path DataDir;
inline const StateReset dataDirReset = StateReset::ToStart(DataDir);

// Where a file of the database is, whatever the case of its name, or would be created.
Path DataFilePath(std::string_view name);

enum class DataMode {
  kRead,
  kUpdate,
  kCreate,  // As kUpdate, and a missing file is created with its header.
};

// Refuses a file that does not begin with our mark; the version digits are not looked at.
[[nodiscard]] std::optional<os::File> OpenDataFileAt(const Path& path, DataMode mode);
[[nodiscard]] std::optional<os::File> OpenDataFile(std::string_view name, DataMode mode);

// The three version digits of the header.
std::optional<std::string> ReadFileVersion(const os::File& file);

}  // namespace vantrell
