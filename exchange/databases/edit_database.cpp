#include "exchange/databases/edit_database.h"

#include "engine/settings/reserved_dirs.h"
#include "engine/types.h"
#include "platform/os/code_page.h"
#include "resources/dialogs/databases.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"
#include "resources/strings/databases.h"
#include "shell/choosers.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::edit_database;

constexpr int kMaxTypedPath = 128;

// Makes the directory when the user agrees.
bool TakeDirectory(const Dialog& dlg, Path& dir) {
  const Path typed = dlg.Edit(kPath).PathValue();
  if (typed.empty()) return Refuse(dlg, kPath, kMsgEnterPath);
  dir = os::AbsolutePath(typed);
  // The list keeps directories as text, which a name that is not UTF-8 would not survive.
  if (!os::IsValidUtf8(dir.native())) {
    return Refuse(dlg, kPath, kMsgDbDirNameNotText, os::PathText(dir));
  }
  if (const std::optional<String> reason = CheckReservedDir(dir)) {
    return Refuse(dlg, kPath, kMsgReservedDir, reason->text);
  }
  if (os::IsDirectory(dir)) return true;
  if (os::Exists(dir)) return Refuse(dlg, kPath, kMsgInvalidDbPath);
  if (!AskYesNo(kAskCreateDir, os::PathText(dir))) return false;
  return os::MakeDirectories(dir) || Refuse(dlg, kPath, kMsgCannotCreateDir, os::PathText(dir));
}

bool Save(const Dialog& dlg, int number, DbEntry& entry) {
  entry.name = dlg.Edit(kName).TrimmedText();
  if (entry.name.empty()) return Refuse(dlg, kName, kMsgEnterTemplateName);
  if (number == kNone && !TakeDirectory(dlg, entry.dir)) return false;
  switch (number == kNone ? AddDbEntry(entry) : UpdateDbEntry(number, entry)) {
    case DbListResult::kDone: return true;
    case DbListResult::kFull: return Refuse(dlg, kName, kMsgTooManyDatabases);
    case DbListResult::kNameTaken: return Refuse(dlg, kName, kMsgDbNameTaken);
    default: return Refuse(dlg, kName, kMsgDbListNotSaved);
  }
}

// Adds an entry when `number` is kNone.
void EDITDBDLG(Dialog& dlg, const int& number, DbEntry& entry) {
  const bool adding = number == kNone;
  if (adding) dlg.SetText(kStrAddDatabase);
  dlg.Edit(kName).Set(entry.name, kMaxDbName);
  dlg.Edit(kName).SetFilter([](char c) { return c != kDbNameEnd; });
  dlg.Edit(kPath).SetPath({});
  dlg.Edit(kPath).SetLimit(kMaxTypedPath);
  dlg.Label(kFixedPath).SetPath(entry.dir);
  dlg.Control(adding ? kFixedPath : kPath).Show(false);
  dlg.Enable({kSelect}, adding);

  dlg.On(kSelect, [&] {
    if (Path dir = dlg.Edit(kPath).PathValue(); PickDir(dir)) dlg.Edit(kPath).SetPath(dir);
  });
  dlg.On(kOk, [&] {
    if (Save(dlg, number, entry)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

std::optional<DbEntry> RunAddDbDlg() {
  DbEntry entry;
  if (DISPLAYDLGPARAM(kDialog, EDITDBDLG, kNone, entry) != ui::kDialogAccepted) return std::nullopt;
  return entry;
}

bool RunEditDbDlg(int number, DbEntry entry) {
  return DISPLAYDLGPARAM(kDialog, EDITDBDLG, number, entry) == ui::kDialogAccepted;
}

}  // namespace vantrell
