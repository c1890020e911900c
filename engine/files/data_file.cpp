/*
 * Makes the names of a database's files, finds them in DataDir and opens them. OpenDataFile turns
 * a name into a path and hands it to OpenDataFileAt, which creates the file if asked and then
 * checks its mark. While DataDir is empty the path is empty too, and opening fails.
 */
#include "engine/files/data_file.h"

#include <algorithm>
#include <array>

#include "platform/os/format.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr std::string_view kKeptFiles[]{
    kRuleFile,     kColorFile, kCalendarFile, kClassFile,         kImportFile,    kPrefsFile,
    kViewFile,     kLinkFile,  kLetterFile,   kTagFile,           kClassSpecFile, kClassResFile,
    kAgentLogFile, kFontFile,  kDataIniFile,  kUserDictionaryFile};

// The numbers of a numbered name fill places of their own with digits, so a name of that shape
// with every digit made 0 is the one made from zeros.
bool IsNumberedName(std::string_view name) {
  // For example, "obj00012.idx" becomes "obj00000.idx", which matches IdxFileName(0) but for case.
  // A number with more digits than its places makes the name longer, so it does not match.
  std::string zeroed(name);
  std::ranges::replace_if(zeroed, IsDigit, '0');
  const std::string numbered[]{MedFileName(0, 0),       IdxFileName(0), LnkFileName(0),
                               DtlFileName(0),          EdtFileName(0), LytFileName(0),
                               PictureFileName(0, 0, 0)};
  return std::ranges::any_of(numbered,
                             [&](std::string_view one) { return EqualsNoCase(zeroed, one); });
}

std::optional<std::string> ReadHeader(const os::File& file) {
  std::array<uint8_t, kDataHeaderSize> header{};
  if (!file.ReadAt(0, header)) return std::nullopt;
  return std::string(AsText(header));
}

}  // namespace

std::string MedFileName(ClassNum category, FldNum field) {
  // Category 12 and field 3 give "E0001203.MED".
  return Format("E%05d%02d.MED", category, field);
}

std::string IdxFileName(ClassNum category) {
  return Format("OBJ%05d.IDX", category);
}

std::string LnkFileName(LinkNum end) {
  return Format("LNK%05d.PIM", end);
}

std::string DtlFileName(ClassNum category) {
  return Format("OBJ%05d.DTL", category);
}

std::string EdtFileName(int number) {
  return Format("PIM%05d.EDT", number);
}

std::string LytFileName(ClassNum category) {
  return Format("OBJ%05d.LYT", category);
}

std::string PictureFileName(ClassNum category, ObjNum item, FldNum field) {
  // Category 7, item 42 and field 3 give "00700042.003"; here the field number is the extension.
  return Format("%03d%05d.%03d", category, item, field);
}

bool IsDataFileName(std::string_view name) {
  const auto named = [&](std::string_view kept) { return EqualsNoCase(name, kept); };
  return std::ranges::any_of(kKeptFiles, named) || IsNumberedName(name);
}

Path DataFilePath(std::string_view name) {
  // Without a database there must be no path at all, since a bare name could be taken as relative
  // to the current directory. Callers test for the empty path.
  return DataDir.empty() ? Path() : os::FindNoCase(DataDir, name);
}

std::optional<os::File> OpenDataFileAt(const Path& path, DataMode mode) {
  if (path.empty()) return std::nullopt;
  // A new file appears with its header or not at all.
  if (mode == DataMode::kCreate && !os::Exists(path) &&
      !os::ReplaceFile(path, AsBytes(kDataFileHeader))) {
    return std::nullopt;
  }
  std::optional<os::File> file =
      os::File::Open(path, mode == DataMode::kRead ? os::OpenMode::kRead : os::OpenMode::kUpdate);
  // A header that cannot be read counts as an empty text, which lacks the mark, so such a file is
  // refused like a foreign one.
  if (!file || !ReadHeader(*file).value_or("").starts_with(kDataMark)) return std::nullopt;
  return file;
}

std::optional<os::File> OpenDataFile(std::string_view name, DataMode mode) {
  return OpenDataFileAt(DataFilePath(name), mode);
}

std::optional<std::string> ReadFileVersion(const os::File& file) {
  const std::optional<std::string> header = ReadHeader(file);
  if (!header) return std::nullopt;
  // Takes the three characters after the mark and leaves out the closing zero byte: "030" for a
  // file with the current header.
  return header->substr(kDataMark.size(), kDataVersion.size());
}

}  // namespace vantrell
