#include "engine/settings/database_list.h"

#include <algorithm>

#include "engine/settings/ini_files.h"
#include "engine/types.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/profile.h"
#include "resources/strings/databases.h"

namespace vantrell {
namespace {

constexpr std::string_view kActiveKey = "Active";
constexpr std::string_view kListSection = "Data Directory";

// The list in the configuration ini. Where win.ini names no directory for that, it is given its
// own. The routines below take the section that they read and write, so that a first start can
// stage the list in a file of its own, and every other caller goes through this one.
os::Profile ListSection() {
  if (AppIni().PathValue(kStrKeyConfig).empty()) AppIni().SetPath(kStrKeyConfig, os::ConfigDir());
  return ConfigIni(kListSection);
}

std::string EntryKey(int number) {
  return Format("DataDir%d", number);
}

// An entry is read and written as a path, which keeps a directory in any script intact.
bool WriteEntry(const os::Profile& section, int number, const DbEntry& entry) {
  if (entry.name.find(kDbNameEnd) != entry.name.npos) return false;
  return section.SetPath(EntryKey(number),
                         os::AnsiToUtf8(entry.name) + kDbNameEnd + entry.dir.native());
}

std::vector<DbEntry> ReadDbListIn(const os::Profile& section) {
  std::vector<DbEntry> list;
  for (int number = 0; number < kMaxDatabases; ++number) {
    const std::string value = section.PathValue(EntryKey(number));
    const size_t nameEnd = value.find(kDbNameEnd);
    if (nameEnd == value.npos) break;
    list.push_back({os::Utf8ToAnsi(value.substr(0, nameEnd)).text, value.substr(nameEnd + 1)});
  }
  return list;
}

template <typename Predicate>
int FindDbEntry(const os::Profile& section, Predicate matches) {
  const std::vector<DbEntry> list = ReadDbListIn(section);
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? kNone : static_cast<int>(found - list.begin());
}

int FindDbEntryByNameIn(const os::Profile& section, std::string_view name) {
  return FindDbEntry(section, [&](const DbEntry& entry) { return entry.name == name; });
}

int FindDbEntryByDirIn(const os::Profile& section, const Path& dir) {
  return FindDbEntry(section, [&](const DbEntry& entry) { return os::IsSameFile(entry.dir, dir); });
}

DbListResult AddDbEntryIn(const os::Profile& section, const DbEntry& entry) {
  if (FindDbEntryByNameIn(section, entry.name) != kNone) return DbListResult::kNameTaken;
  const int number = static_cast<int>(ReadDbListIn(section).size());
  if (number == kMaxDatabases) return DbListResult::kFull;
  const bool malformedEntryInTheWay = !section.Text(EntryKey(number)).empty();
  if (malformedEntryInTheWay || !WriteEntry(section, number, entry)) return DbListResult::kFailed;
  return DbListResult::kDone;
}

// Registers the directory under the first free numbered name, and gives its entry or kNone.
int AddNumberedDbEntry(const os::Profile& section, const Path& dir) {
  for (int suffix = 1; suffix < kMaxDatabases; ++suffix) {
    const std::string name = Format("%s %03d", kStrMainDatabase.text, suffix);
    if (AddDbEntryIn(section, {name, dir}) != DbListResult::kNameTaken) break;
  }
  return FindDbEntryByDirIn(section, dir);
}

// The converter registers databases without making one active, so the list may not be empty.
int RegisterFirstDatabase(const os::Profile& section, const Path& dir) {
  if (FindDbEntryByDirIn(section, dir) == kNone &&
      AddDbEntryIn(section, {kStrMainDatabase.str(), dir}) == DbListResult::kNameTaken) {
    AddNumberedDbEntry(section, dir);
  }
  return FindDbEntryByDirIn(section, dir);
}

// Makes the entry active in the list alone, for a directory that win.ini's "data" names already:
// that entry is left as it is spelled.
bool SetActiveEntry(const os::Profile& section, int number) {
  return number != kNone && section.SetInt(kActiveKey, number);
}

}  // namespace

std::vector<DbEntry> ReadDbList() {
  return ReadDbListIn(ListSection());
}

std::optional<DbEntry> GetDbEntry(int number) {
  const std::vector<DbEntry> list = ReadDbList();
  if (number < 0 || number >= std::ssize(list)) return std::nullopt;
  return list[number];
}

int FindDbEntryByName(std::string_view name) {
  return FindDbEntryByNameIn(ListSection(), name);
}

int FindDbEntryByDir(const Path& dir) {
  return FindDbEntryByDirIn(ListSection(), dir);
}

int GetActiveDbIndex() {
  return ListSection().Int(kActiveKey, kNone);
}

DbListResult AddDbEntry(const DbEntry& entry) {
  return AddDbEntryIn(ListSection(), entry);
}

DbListResult UpdateDbEntry(int number, const DbEntry& entry) {
  if (!GetDbEntry(number)) return DbListResult::kFailed;
  const int namesake = FindDbEntryByName(entry.name);
  if (namesake != kNone && namesake != number) return DbListResult::kNameTaken;
  return WriteEntry(ListSection(), number, entry) ? DbListResult::kDone : DbListResult::kFailed;
}

bool RemoveDbEntry(int number) {
  const os::Profile section = ListSection();
  const std::vector<DbEntry> list = ReadDbListIn(section);
  const int last = static_cast<int>(list.size()) - 1;
  if (number < 0 || number > last) return false;
  for (int at = number; at < last; ++at) {
    if (!WriteEntry(section, at, list[at + 1])) return false;
  }
  const int active = section.Int(kActiveKey, kNone);
  if (number < active && !section.SetInt(kActiveKey, active - 1)) return false;
  return section.Remove(EntryKey(last));
}

bool SetActiveDb(int number) {
  const std::optional<DbEntry> entry = GetDbEntry(number);
  return entry && ListSection().SetInt(kActiveKey, number) &&
         AppIni().SetPath(kStrKeyData, entry->dir);
}

bool ActivateFirstDatabaseIn(const Path& file, const Path& dir) {
  const os::Profile section(file, kListSection);
  return SetActiveEntry(section, RegisterFirstDatabase(section, dir));
}

Reconciled ReconcileDataDir() {
  const bool configWasKnown = AppIni().Has(kStrKeyConfig);
  const Path named = AppIni().PathValue(kStrKeyData);
  const bool namedExists = os::IsDirectory(named);

  const int active = GetActiveDbIndex();
  if (active == kNone) {
    if (!namedExists) return {};
    const Path dir = os::AbsolutePath(named);
    const os::Profile list = ListSection();
    return {.dataDir = dir,
            .writeFailed = !SetActiveEntry(list, RegisterFirstDatabase(list, dir)),
            .hadNoActive = configWasKnown};
  }

  const Path listed = GetDbEntry(active).value_or(DbEntry()).dir;
  if (namedExists) {
    const Path dir = os::AbsolutePath(named);
    if (os::IsSameFile(listed, dir)) return {.dataDir = dir};
    const int known = FindDbEntryByDir(dir);
    const int number = known != kNone ? known : AddNumberedDbEntry(ListSection(), dir);
    if (number != kNone) {
      SetActiveEntry(ListSection(), number);
      return {.dataDir = dir, .disagreed = true};
    }
  }
  if (!os::IsDirectory(listed)) return {};
  SetActiveDb(active);
  return {.dataDir = os::AbsolutePath(listed), .disagreed = true};
}

}  // namespace vantrell
