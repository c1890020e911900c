#include "engine/settings/database_list.h"

#include <algorithm>

#include "engine/settings/ini_files.h"
#include "engine/types.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "platform/os/profile.h"
#include "platform/os/program_state.h"
#include "resources/strings/databases.h"

namespace vantrell {
namespace {

constexpr std::string_view kActiveKey = "Active";

// Where a first start writes the list, in place of the configuration ini, while it does so.
Path firstStartList;
const StateReset reset([] { firstStartList.clear(); });

// Where win.ini names no directory for the configuration ini, it is given its own.
os::Profile ListSection() {
  if (!firstStartList.empty()) return {firstStartList, "Data Directory"};
  if (AppIni().PathValue(kStrKeyConfig).empty()) AppIni().SetPath(kStrKeyConfig, os::ConfigDir());
  return ConfigIni("Data Directory");
}

std::string EntryKey(int number) {
  return Format("DataDir%d", number);
}

// An entry is read and written as a path, which keeps a directory in any script intact.
bool WriteEntry(int number, const DbEntry& entry) {
  if (entry.name.find(kDbNameEnd) != entry.name.npos) return false;
  return ListSection().SetPath(EntryKey(number),
                               os::AnsiToUtf8(entry.name) + kDbNameEnd + entry.dir.native());
}

template <typename Predicate>
int FindDbEntry(Predicate matches) {
  const std::vector<DbEntry> list = ReadDbList();
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? kNone : static_cast<int>(found - list.begin());
}

// Registers the directory under the first free numbered name, and gives its entry or kNone.
int AddNumberedDbEntry(const Path& dir) {
  for (int suffix = 1; suffix < kMaxDatabases; ++suffix) {
    const std::string name = Format("%s %03d", kStrMainDatabase.text, suffix);
    if (AddDbEntry({name, dir}) != DbListResult::kNameTaken) break;
  }
  return FindDbEntryByDir(dir);
}

// The converter registers databases without making one active, so the list may not be empty.
int RegisterFirstDatabase(const Path& dir) {
  if (FindDbEntryByDir(dir) == kNone &&
      AddDbEntry({kStrMainDatabase.str(), dir}) == DbListResult::kNameTaken) {
    AddNumberedDbEntry(dir);
  }
  return FindDbEntryByDir(dir);
}

bool ActivateFirstDatabase(const Path& dir) {
  return SetActiveDb(RegisterFirstDatabase(dir));
}

}  // namespace

std::vector<DbEntry> ReadDbList() {
  const os::Profile section = ListSection();
  std::vector<DbEntry> list;
  for (int number = 0; number < kMaxDatabases; ++number) {
    const std::string value = section.PathValue(EntryKey(number));
    const size_t nameEnd = value.find(kDbNameEnd);
    if (nameEnd == value.npos) break;
    list.push_back({os::Utf8ToAnsi(value.substr(0, nameEnd)).text, value.substr(nameEnd + 1)});
  }
  return list;
}

std::optional<DbEntry> GetDbEntry(int number) {
  const std::vector<DbEntry> list = ReadDbList();
  if (number < 0 || number >= std::ssize(list)) return std::nullopt;
  return list[number];
}

int FindDbEntryByName(std::string_view name) {
  return FindDbEntry([&](const DbEntry& entry) { return entry.name == name; });
}

int FindDbEntryByDir(const Path& dir) {
  return FindDbEntry([&](const DbEntry& entry) { return os::IsSameFile(entry.dir, dir); });
}

int GetActiveDbIndex() {
  return ListSection().Int(kActiveKey, kNone);
}

DbListResult AddDbEntry(const DbEntry& entry) {
  if (FindDbEntryByName(entry.name) != kNone) return DbListResult::kNameTaken;
  const int number = static_cast<int>(ReadDbList().size());
  if (number == kMaxDatabases) return DbListResult::kFull;
  const bool malformedEntryInTheWay = !ListSection().Text(EntryKey(number)).empty();
  if (malformedEntryInTheWay || !WriteEntry(number, entry)) return DbListResult::kFailed;
  return DbListResult::kDone;
}

DbListResult UpdateDbEntry(int number, const DbEntry& entry) {
  if (!GetDbEntry(number)) return DbListResult::kFailed;
  const int namesake = FindDbEntryByName(entry.name);
  if (namesake != kNone && namesake != number) return DbListResult::kNameTaken;
  return WriteEntry(number, entry) ? DbListResult::kDone : DbListResult::kFailed;
}

bool RemoveDbEntry(int number) {
  const std::vector<DbEntry> list = ReadDbList();
  const int last = static_cast<int>(list.size()) - 1;
  if (number < 0 || number > last) return false;
  for (int at = number; at < last; ++at) {
    if (!WriteEntry(at, list[at + 1])) return false;
  }
  const int active = GetActiveDbIndex();
  if (number < active && !ListSection().SetInt(kActiveKey, active - 1)) return false;
  return ListSection().Remove(EntryKey(last));
}

bool SetActiveDb(int number) {
  const std::optional<DbEntry> entry = GetDbEntry(number);
  return entry && ListSection().SetInt(kActiveKey, number) &&
         AppIni().SetPath(kStrKeyData, entry->dir);
}

bool ActivateFirstDatabaseIn(const Path& file, const Path& dir) {
  firstStartList = file;
  const int number = RegisterFirstDatabase(dir);
  const bool written = number != kNone && ListSection().SetInt(kActiveKey, number);
  firstStartList.clear();
  return written;
}

Reconciled ReconcileDataDir() {
  const bool configWasKnown = AppIni().Has(kStrKeyConfig);
  const Path named = AppIni().PathValue(kStrKeyData);
  const bool namedExists = os::IsDirectory(named);

  const int active = GetActiveDbIndex();
  if (active == kNone) {
    if (!namedExists) return {};
    return {.dataDir = os::AbsolutePath(named),
            .writeFailed = !ActivateFirstDatabase(os::AbsolutePath(named)),
            .hadNoActive = configWasKnown};
  }

  const Path listed = GetDbEntry(active).value_or(DbEntry()).dir;
  if (namedExists) {
    const Path dir = os::AbsolutePath(named);
    if (os::IsSameFile(listed, dir)) return {.dataDir = dir};
    const int known = FindDbEntryByDir(dir);
    const int number = known != kNone ? known : AddNumberedDbEntry(dir);
    if (number != kNone) {
      SetActiveDb(number);
      return {.dataDir = dir, .disagreed = true};
    }
  }
  if (!os::IsDirectory(listed)) return {};
  SetActiveDb(active);
  return {.dataDir = os::AbsolutePath(listed), .disagreed = true};
}

}  // namespace vantrell
