// The registered databases, kept in the configuration ini as "name;directory" under the keys
// DataDir0 to DataDir49, and which of them is active. The list ends at the first missing or
// malformed key. Every call sees the file as it is now.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/path.h"

namespace vantrell {

inline constexpr int kMaxDatabases = 50;
inline constexpr size_t kMaxDbName = 30;
inline constexpr char kDbNameEnd = ';';  // No name can hold it.

struct DbEntry {
  std::string name;
  Path dir;

  bool operator==(const DbEntry&) const = default;
};

enum class DbListResult { kDone, kFailed, kFull, kNameTaken };

// An entry's number is its place in this list.
std::vector<DbEntry> ReadDbList();
std::optional<DbEntry> GetDbEntry(int number);

// These give kNone when there is no such entry. Names compare exactly.
int FindDbEntryByName(std::string_view name);
int FindDbEntryByDir(const Path& dir);
int GetActiveDbIndex();

[[nodiscard]] DbListResult AddDbEntry(const DbEntry& entry);
[[nodiscard]] DbListResult UpdateDbEntry(int number, const DbEntry& entry);
// Later entries move down by one; the same database stays active.
[[nodiscard]] bool RemoveDbEntry(int number);

// Makes the entry active, and its directory the one that the next start opens.
bool SetActiveDb(int number);

// For a first start, which puts the file in place beside win.ini: registers the directory and
// makes it active in a copy of the configuration ini, and writes nothing else.
[[nodiscard]] bool ActivateFirstDatabaseIn(const Path& file, const Path& dir);

// What ReconcileDataDir() found, for start-up to report.
struct Reconciled {
  Path dataDir;              // The database to open; empty when there is no usable one.
  bool writeFailed = false;  // The configuration ini could not be written.
  bool hadNoActive = false;  // A configuration ini was known, yet named no active database.
  bool disagreed = false;    // It and win.ini named different databases.
};

// Brings win.ini's "data" key and the active entry into line. The directory of win.ini wins when
// it exists, and is registered if need be; its entry is then only read, never written again.
[[nodiscard]] Reconciled ReconcileDataDir();

}  // namespace vantrell
