/*
 * Opens and closes the one current database, whose directory is DataDir. OpenDatabase closes what
 * is open, sets DataDir and then has LoadSchema fill the tables, because the data files are found
 * through DataDir. When a table or the fonts cannot be loaded, everything goes back to the closed
 * state.
 */
#include "engine/database.h"

#include <algorithm>

#include "engine/files/data_file.h"
#include "engine/files/open_files.h"
#include "engine/hooks.h"
#include "engine/items/link_sets.h"
#include "engine/items/name_keys.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/schema_files.h"
#include "engine/settings/font_table.h"
#include "engine/settings/prefs.h"
#include "engine/values/intl.h"
#include "platform/os/program_state.h"
#include "resources/messages/common.h"
#include "resources/messages/engine.h"

namespace vantrell {
namespace {

const StateInUse inUse([] { return DataDir.empty() ? "" : "a database"; });

void ClearSchema() {
  ResetDataCaches();
  ClearClassTable();
  ClearLinkTable();
}

bool LoadFonts() {
  if (LoadFontTable()) return true;
  engineHooks.showMessage(kMsgCannotReadFile, os::PathText(DataFilePath(kFontFile)));
  return false;
}

// The other categories can be worked with, so neither fails the opening. A category whose items
// cannot be read at all keeps its files untouched, since every change of its items is refused.
void ReportLostObjs() {
  for (const ClassNum category : ListClasses()) {
    if (IsMergedClass(category)) continue;
    if (!ObjFile::CanRead(category)) {
      engineHooks.showMessage(kMsgItemFileUnreadable, GetClassEntry(category).name);
    } else if (HasKeysBeyondRecords(category)) {
      engineHooks.showMessage(kMsgItemFileCutShort, GetClassEntry(category).name);
    }
  }
}

}  // namespace

bool CreateEmptyDatabase(const Path& directory) {
  if (!os::MakeDirectories(directory)) return false;
  // Stops at the first file that cannot be opened; those created before it stay.
  return std::ranges::all_of(kEmptyDatabaseFiles, [&](std::string_view name) {
    return OpenDataFileAt(os::FindNoCase(directory, name), DataMode::kCreate).has_value();
  });
}

bool LoadSchema() {
  ReadIntlSettings();
  ClearSchema();
  if (!LoadClassTable() || !LoadLinkTable() || !LoadFonts()) {
    // A later table may fail after earlier ones were filled, so all are emptied. DataDir stays
    // set; OpenDatabase clears it.
    ClearSchema();
    return false;
  }
  ReadPrefs();
  DropMissingLogClasses();
  // Comes after the last step that can fail, so these messages are about a database that does
  // open.
  ReportLostObjs();
  engineHooks.loadRules();
  return true;
}

bool OpenDatabase(const Path& directory) {
  CloseDatabase();
  DataDir = directory;
  if (LoadSchema()) return true;
  CloseDatabase();
  return false;
}

void ResetDataCaches() {
  CloseClassFile();
  ObjFile::ForgetAll();
  DropAllOrders();
  ForgetLinkChecks();
  CloseAllFiles();
}

void CloseDatabase() {
  // Files are closed while DataDir still names their directory; once it is empty, DataFilePath
  // gives an empty path.
  ClearSchema();
  DataDir.clear();
}

}  // namespace vantrell
