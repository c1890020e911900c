/*
 * Lets the user open, add, edit, delete, back up and restore the databases of the list. A row's
 * position doubles as the database's number, and WithSelection turns the selected row into the
 * Selection that the handlers act on. To open a database, EndToOpen checks it, stores its number
 * in toOpen and ends the dialog; RunAndSwitch then makes the switch. The window for a failed start
 * goes another way: it saves the choice as the active database and returns success or failure.
 * Deleting files and restoring them take the directory's lock first.
 */
#include "exchange/databases/database_dialogs.h"

#include "engine/settings/database_list.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/run_state.h"
#include "exchange/databases/backup_dialogs.h"
#include "exchange/databases/database_dirs.h"
#include "exchange/databases/edit_database.h"
#include "exchange/pack/transfer_file.h"
#include "platform/os/scope_exit.h"
#include "platform/ui/application.h"
#include "resources/dialogs/databases.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"
#include "resources/messages/schema.h"
#include "resources/strings/databases.h"
#include "shell/dialogs.h"
#include "shell/help.h"
#include "shell/hooks.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using namespace res::databases;

void FillDbList(const Dialog& dlg, int selected) {
  const ui::List list = dlg.List(kList);
  const int active = GetActiveDbIndex();
  list.Clear();
  for (const DbEntry& entry : ReadDbList()) {
    // Count() before the addition is the new row's position, so it tells whether this entry is the
    // active one.
    list.Add(list.Count() == active ? entry.name + kStrActiveSuffix.str() : entry.name);
  }
  list.Select(selected);
}

struct Selection : DbEntry {
  int number;

  bool IsActive() const { return number == GetActiveDbIndex(); }
};

// An action for the selected database.
ui::Action WithSelection(const Dialog& dlg, std::function<void(const Selection&)> action) {
  // The list and the action are captured by value, as the handler runs after this function has
  // returned.
  return [list = dlg.List(kList), action = std::move(action)] {
    if (!RequireSelection(list)) return;
    // The entry is read afresh at each use; if there is none for the row, nothing happens.
    if (const auto entry = GetDbEntry(list.Selected())) action({*entry, list.Selected()});
  };
}

// Says what stands in the way, if anything does. A usable database is left locked.
DbState CheckDbUsable(const Path& dir, const Message& whenLocked) {
  const DbState state = LockUsableDb(dir);
  switch (state) {
    case DbState::kUsable: break;
    case DbState::kMissing: ShowPimMsg(kMsgDbDirMissing, os::PathText(dir)); break;
    case DbState::kLocked: ShowPimMsg(whenLocked, os::PathText(dir)); break;
    case DbState::kNotLockable: ShowPimMsg(kMsgDbNotLockable, os::PathText(dir)); break;
    case DbState::kOtherVersion: ShowPimMsg(kMsgOldDataVersion); break;
    case DbState::kReadOnly:
      // Names the very path that cannot be written, or the directory if none is found.
      ShowPimMsg(kMsgDbNotWritable, os::PathText(FindUnwritable(dir).value_or(dir)));
      break;
    case DbState::kNoRoom: ShowPimMsg(kMsgNoRoomToOpenDb); break;
    case DbState::kHalfRestored: ShowPimMsg(kMsgHalfRestored, os::PathText(dir)); break;
  }
  return state;
}

// The switch itself waits until the dialog has gone.
void EndToOpen(const Dialog& dlg, const Selection& database, int& toOpen) {
  // On a refusal the user has been told why, and the dialog stays open for another choice.
  if (CheckDbUsable(database.dir, kMsgDbLocked) != DbState::kUsable) return;
  toOpen = database.number;
  dlg.End(ui::kDialogAccepted);
}

void RunAndSwitch(const DialogTemplate& layout, void (*procedure)(Dialog&, int&)) {
  // Outlives the dialog, so the handlers may keep a reference to it. It stays kNone unless
  // EndToOpen found the database usable.
  int toOpen = kNone;
  DISPLAYDLGPARAM(layout, procedure, toOpen);
  if (toOpen != kNone) shellHooks.switchDatabase(toOpen);
}

void OnOpen(const Dialog& dlg, const std::function<void(const Selection&)>& open) {
  FillDbList(dlg, GetActiveDbIndex());
  dlg.On(kOk, WithSelection(dlg, open));
  dlg.OnDoubleClick(kList, WithSelection(dlg, open));
}

void SELECTDBDLG(Dialog& dlg, int& toOpen) {
  OnOpen(dlg, [&](const Selection& database) {
    // The active database needs no switch while it is open; with NoDatabase set it goes through
    // the same checks as the others.
    if (database.IsActive() && !NoDatabase) {
      dlg.End(ui::kDialogAccepted);
    } else {
      EndToOpen(dlg, database, toOpen);
    }
  });
}

// The database that the start could not lock, and why.
struct StartRefusal {
  Path dir;
  LockOutcome why;
};

void SELECTDATADIRWNDPROC(Dialog& dlg, const StartRefusal& refused) {
  dlg.OnShown([&] {
    const bool held = refused.why == LockOutcome::kInUse;
    ShowPimMsg(held ? kMsgDbLockedAtStart : kMsgDbNotLockable, os::PathText(refused.dir));
  });
  dlg.On(kHelp, [] { ShowHelpTopic(kSelectDialog.id); });
  OnOpen(dlg, [&](const Selection& database) {
    const DbState state = CheckDbUsable(database.dir, kMsgDbLockedAtStart);
    // Closes the window as a failure, so RunSelectDbWindow returns false; after the other refusals
    // it stays open.
    if (state == DbState::kOtherVersion) dlg.End(ui::kDialogCancelled);
    if (state == DbState::kNoRoom) dlg.List(kList).Select(GetActiveDbIndex());
    if (state != DbState::kUsable) return;
    // The lock is held just for the check here. Giving it back before the choice is saved means
    // that a failed save leaves nothing locked.
    ReleaseLock(database.dir);
    if (!SetActiveDb(database.number)) return ShowPimMsg(kMsgDbListNotSaved);
    dlg.End(ui::kDialogAccepted);
  });
}

void Add(const Dialog& dlg, int& toOpen) {
  const std::optional<DbEntry> added = RunAddDbDlg();
  if (!added) return;
  // The number is looked up by name, since RunAddDbDlg returns the entry without its position.
  const int number = FindDbEntryByName(added->name);
  FillDbList(dlg, number);
  if (AskYesNo(kAskOpenDatabase)) EndToOpen(dlg, {*added, number}, toOpen);
}

void DeleteData(const Path& dir) {
  const QuestionStyle grave{.defaultAnswer = Answer::kNo, .sign = ui::MessageBox::kStop};
  const std::string question = Format(kAskDeleteAllData.text, os::PathText(dir));
  // By now the entry has left the list; any answer but yes leaves the files on the disk.
  if (AskQuestion(question, kAskDeleteAllData.helpContext, grave) != Answer::kYes) return;
  // Held while its files go, so that no other program opens it meanwhile.
  const bool exists = os::IsDirectory(dir);
  if (exists && !TakeDbLock(dir)) return;
  const ScopeExit release([&] {
    if (exists) ReleaseLock(dir);
  });
  // The wait cursor ends with the if statement, before the message is shown.
  if (const ui::WaitCursor hourglass; DeleteDbDir(dir)) return;
  ShowPimMsg(kMsgNotDeleted, os::PathText(dir));
}

void Delete(const Dialog& dlg, const Selection& database) {
  if (database.IsActive()) return ShowPimMsg(kMsgDeleteActiveDb);
  const Question question{kAskDeleteNamed.id, kDeleteDatabaseHelp, kAskDeleteNamed.text};
  if (!AskYesNo(question, kStrDatabase.text, database.name)) return;
  // The entry goes first, and the files are offered for deletion only once that has succeeded. The
  // selection holds a copy of the entry, so the directory is still known afterwards.
  const bool removed = RemoveDbEntry(database.number);
  // Selects the row above the removed one, or the first row if that was removed: 3 leads to 2, and
  // 0 to 0.
  FillDbList(dlg, removed ? std::max(database.number - 1, 0) : database.number);
  if (!removed) return ShowPimMsg(kMsgDbNotRemoved);
  DeleteData(database.dir);
}

void Restore(const Dialog& dlg, const Selection& database, int& toOpen) {
  const Path& dir = database.dir;
  if (database.IsActive()) return ShowPimMsg(kMsgRestoreIntoActive);
  if (!os::IsDirectory(dir)) return ShowPimMsg(kMsgDbDirMissing, os::PathText(dir));
  // Held while its files are emptied and written, so that no other program opens it meanwhile.
  if (!TakeDbLock(dir)) return;
  const ScopeExit release([&] { ReleaseLock(dir); });
  // Beside anything else nothing would show which files are the restore's: then it is refused as
  // any directory with files is.
  if (HoldsOnlyHalfRestored(dir)) {
    if (!AskYesNo(kAskRestoreAgain, os::PathText(dir))) return;
    if (const ui::WaitCursor hourglass; !EmptyHalfRestored(dir)) {
      return ShowPimMsg(kMsgNotDeleted, os::PathText(dir));
    }
  }
  // Runs after the emptying as well, so a restore does not start beside files that HoldsAnyFile
  // reports.
  if (HoldsAnyFile(dir)) return ShowPimMsg(kMsgRestoreIntoFiles, os::PathText(dir));
  if (RestoreDatabase(dir) && AskYesNo(kAskOpenDatabase)) EndToOpen(dlg, database, toOpen);
}

void DEFINEDBDLG(Dialog& dlg, int& toOpen) {
  FillDbList(dlg, GetActiveDbIndex());
  const ui::Action edit = WithSelection(dlg, [&](const Selection& database) {
    if (RunEditDbDlg(database.number, database)) FillDbList(dlg, database.number);
  });
  dlg.On(kEdit, edit);
  dlg.OnDoubleClick(kList, edit);
  dlg.On(kAdd, [&] { Add(dlg, toOpen); });
  dlg.On(kDelete, WithSelection(dlg, [&](const Selection& chosen) { Delete(dlg, chosen); }));
  dlg.On(kBackup, WithSelection(dlg, [](const Selection& chosen) { BackupDatabase(chosen.dir); }));
  dlg.On(kRestore,
         WithSelection(dlg, [&](const Selection& chosen) { Restore(dlg, chosen, toOpen); }));
}

}  // namespace

// Tells the user why the lock was not taken, so callers just return on false.
bool TakeDbLock(const Path& dir) {
  const LockOutcome lock = TakeLock(dir);
  if (lock == LockOutcome::kInUse) ShowPimMsg(kMsgDbLocked, os::PathText(dir));
  if (lock == LockOutcome::kNotLockable) ShowPimMsg(kMsgDbNotLockable, os::PathText(dir));
  return lock == LockOutcome::kTaken;
}

void RunOpenDbDlg() {
  RunAndSwitch(kOpenDialog, SELECTDBDLG);
}

void RunManageDbDlg() {
  RunAndSwitch(kManageDialog, DEFINEDBDLG);
}

// True means that the choice is already saved as the active database.
bool RunSelectDbWindow(const Path& dir, LockOutcome why) {
  const StartRefusal refused{dir, why};
  return DISPLAYDLGPARAM(kSelectDialog, SELECTDATADIRWNDPROC, refused) == ui::kDialogAccepted;
}

}  // namespace vantrell
