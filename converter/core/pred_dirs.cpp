/*
 * Lists the directories registered in the predecessor's configuration file and tells what each one
 * holds. A directory is judged by the header of its class file alone, which is looked up in one
 * table that also supplies the label and the message. Whatever cannot be read or matched counts as
 * unknown, so listing goes on past a bad directory.
 */
#include "converter/core/pred_dirs.h"

#include "converter/core/conversion.h"
#include "platform/os/profile.h"

namespace vantrell::converter {
namespace {

constexpr int kMaxPredDirs = 50;
constexpr size_t kEntriesStart = kDataHeaderSize + 2;  // After the number of the active entry.

struct PredDirEntry {
  static constexpr size_t kStoredSize = 160;

  std::string name;
  std::string dir;
};

void Layout(auto& io, PredDirEntry& entry) {
  io.Text(entry.name, 31);
  io.Text(entry.dir, 129);
}

struct KnownVersion {
  std::string_view header;
  DirVersion version;
  String label;
  String message;
};

// The headers have explicit lengths because a view made from the literal alone would end at the
// zero.
constexpr KnownVersion kKnownVersions[]{
    {kPredHeader, DirVersion::kConvertible, kStrLabelVersion11, kStrPressConvert},
    {kDataFileHeader, DirVersion::kConverted, kStrLabelConverted, kStrSrcIsConverted},
    {{"QZ010\0", kDataHeaderSize}, DirVersion::kVersion10, kStrLabelVersion10, kStrSrcIsVersion10},
    {{"QZ020\0", kDataHeaderSize}, DirVersion::kVersion20, kStrLabelVersion20, kStrSrcIsVersion20},
};
constexpr KnownVersion kUnknownVersion{{}, DirVersion::kUnknown, kStrLabelUnknown, kStrSrcIsNoData};

// The member is the projection of the search, so the same table is searched by header or by
// version.
const KnownVersion& FindVersion(const auto& value, auto member) {
  const auto found = std::ranges::find(kKnownVersions, value, member);
  return found == std::end(kKnownVersions) ? kUnknownVersion : *found;
}

Path PredDirListPath() {
  const Path dir = os::WinIni("Marlown").PathValue("config");
  return os::FindNoCase(dir.empty() ? os::ConfigDir() : dir, "marlown.cfg");
}

}  // namespace

DirVersion GetDirVersion(const Path& dir) {
  const auto file = os::File::Open(os::FindNoCase(dir, kClassFile), os::OpenMode::kRead);
  std::array<uint8_t, kDataHeaderSize> header{};
  if (dir.empty() || !file || !file->ReadAt(0, header)) return DirVersion::kUnknown;
  return FindVersion(AsText(header), &KnownVersion::header).version;
}

DirVersion CheckSrcDir(const Path& dir) {
  if (dir.empty()) return DirVersion::kNothingTyped;
  return os::Exists(dir) ? GetDirVersion(dir) : DirVersion::kNotFound;
}

String DirVersionMsg(DirVersion version) {
  // These two versions come from CheckSrcDir and are not in the table; without the tests they
  // would get the message for an unknown version.
  if (version == DirVersion::kNothingTyped) return kStrEnterSrcDir;
  if (version == DirVersion::kNotFound) return kStrSrcNotFound;
  return FindVersion(version, &KnownVersion::version).message;
}

std::vector<PredDir> ListPredDirs() {
  const Bytes file = os::ReadFile(PredDirListPath()).value_or(Bytes());
  const std::vector<PredDirEntry> entries = DecodeTable<PredDirEntry>(file, kEntriesStart);
  const size_t count = std::min<size_t>(entries.size(), kMaxPredDirs);
  // Must come before the active number is read: a missing or unreadable file is empty here and has
  // no such word.
  if (count == 0) return {};
  const size_t active = GetWord(file, kDataHeaderSize);
  // Both are numbers in the file, counted before free entries are skipped. If entry 1 is free and
  // 3 is active, the third in the list is proposed.
  const size_t proposed = active < count && IsLive(entries[active].name) ? active : 0;

  std::vector<PredDir> list;
  for (size_t number = 0; number < count; ++number) {
    const std::string& name = entries[number].name;
    if (!IsLive(name)) continue;
    const Path dir = os::PathFromText(entries[number].dir);
    const String label = FindVersion(GetDirVersion(dir), &KnownVersion::version).label;
    list.push_back({name, dir, name + label.str(), number == proposed});
  }
  return list;
}

}  // namespace vantrell::converter
