/*
 * Takes a run from the settings to an open database and out again. ChooseUserDatabase settles on a
 * directory and returns with its lock held; OpenUserDatabase then reports oddities and passes the
 * directory to OpenDatabaseShell. SwitchDatabase leaves through CloseDatabaseShell and comes back
 * in through OpenDatabaseShell. DataDir, NoDatabase and lockTimer carry the state between these
 * steps, and a lock is held before opening and given back on closing or after a failed opening.
 */
#include "app/database.h"

#include "app/wiring/wiring.h"
#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/settings/ini_files.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/run_state.h"
#include "engine/values/date.h"
#include "engine/values/number_text.h"
#include "engine/values/time_of_day.h"
#include "engine/values/time_of_exit.h"
#include "exchange/databases/database_dialogs.h"
#include "exchange/databases/database_dirs.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/program_state.h"
#include "resources/messages/common.h"
#include "resources/messages/databases.h"
#include "resources/messages/shell.h"
#include "shell/child_windows.h"
#include "shell/command_bar.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/programs.h"
#include "shell/status_bar.h"
#include "shell/tags.h"
#include "shell/timers.h"

namespace vantrell {
namespace {

constexpr uint64_t kLowSpaceK = 50;

VTimer lockTimer;
const StateReset reset([] { KillVTimer(lockTimer); });

void ReadProgramDirs() {
  TutorDir = AppIni().PathValue(kStrKeyTutor);
  IconDir = AppIni().PathValue(kStrKeyIcons);
  const os::Profile letters = ConfigIni(kStrSectionLetters);
  // A log directory that is already set is left alone, and without a program directory there is no
  // place to put one.
  if (!letters.PathValue(kStrKeyLetterLogDir).empty() || ProgramDir().empty()) return;
  const Path logDir = ProgramDir() / "letters";
  // The setting is written only once the directory is there, so it does not name one that could
  // not be made.
  if (os::MakeDirectories(logDir)) letters.SetPath(kStrKeyLetterLogDir, logDir);
}

// A class file that is missing or yields no version passes here; only a version that was read and
// differs turns the database away.
bool CheckDataVersion(const Path& directory) {
  const auto file = OpenDataFileAt(os::FindNoCase(directory, kClassFile), DataMode::kRead);
  const std::optional<std::string> version = file ? ReadFileVersion(*file) : std::nullopt;
  if (!version || *version == kDataVersion) return true;
  ShowPimMsg(*version < kDataVersion ? kMsgOldDataVersion : kMsgNewDataVersion);
  return false;
}

// A database that could be read but not changed would refuse every change, and lose them.
bool CheckWritable(const Path& directory) {
  const std::optional<Path> unwritable = FindUnwritable(directory);
  if (unwritable) ShowPimMsg(kMsgDbNotWritable, os::PathText(*unwritable));
  return !unwritable;
}

void WarnLowDiskSpace() {
  // Exactly 50 K free still warns; 51 K does not.
  if (GetDiskFreeK(DataDir) > kLowSpaceK) return;
  ShowPimMsg(kMsgLowDiskSpace, FormatNumber(kLowSpaceK), os::PathText(DataDir));
}

}  // namespace

std::optional<ChosenDatabase> ChooseUserDatabase() {
  Reconciled found = ReconcileDataDir();
  // Whether someone else holds the database or no lock can keep others out of it, it stays closed
  // and the user may choose another.
  while (!found.dataDir.empty()) {
    const LockOutcome lock = TakeLock(found.dataDir);
    if (lock == LockOutcome::kTaken) break;
    // The user's choice comes back through the settings, so they are reconciled again before the
    // next try at a lock. When the window gives false, no lock is held and there is none to
    // release.
    if (!RunSelectDbWindow(found.dataDir, lock)) return std::nullopt;
    found = ReconcileDataDir();
  }
  if (found.dataDir.empty()) {
    // A directory named there by hand may have a name that the settings cannot hold.
    if (const Path named = AppIni().StoredPathValue(kStrKeyData);
        !os::IsValidUtf8(named.native()) && os::IsDirectory(named)) {
      ShowPimMsg(kMsgDbDirNameNotText, os::PathText(named));
      return std::nullopt;
    }
    ShowPimMsg(kMsgNoDataDir, os::PathText(os::WinIniPath()));
    return std::nullopt;
  }
  if (found.writeFailed) ShowPimMsg(kMsgConfigNotWritten);
  // The lock is held from here on, so each refusal has to release it. The checks stop at the first
  // failure, so the user gets one message rather than several.
  if (found.writeFailed || !CheckDataVersion(found.dataDir) || !CheckWritable(found.dataDir)) {
    ReleaseLock(found.dataDir);
    return std::nullopt;
  }
  ReadProgramDirs();
  return found;
}

void OpenUserDatabase(const ChosenDatabase& chosen) {
  const bool iconsMissing = !IconDir.empty() && !os::IsDirectory(IconDir);
  // A missing icon or tutorial directory holds back the two notices about the active database. An
  // empty IconDir does not count as missing.
  const bool nothingElseOdd = !iconsMissing && os::IsDirectory(TutorDir);
  if (chosen.hadNoActive && nothingElseOdd) ShowPimMsg(kMsgNoActiveDatabase);
  if (chosen.disagreed && nothingElseOdd) {
    ShowPimMsg(kMsgDatabasesDisagreed, os::PathText(chosen.dataDir));
  }
  if (iconsMissing) ShowPimMsg(kMsgNoIconDir);
  if (OpenDatabaseShell(chosen.dataDir)) WarnLowDiskSpace();
}

bool OpenDatabaseShell(Path directory) {
  CloseDatabase();
  DataDir = directory;
  NoDatabase = false;
  Today = GetToday();
  // What a run that was killed left of its replacements. A database on a network drive is ours
  // alone by now, so the ids of its processes are those of this machine's.
  os::RemoveLeftoverReplacements(DataDir);
  // The title, menus and bars below are brought up to date on both paths, so after a failure they
  // show that there is no database.
  if (LoadSchema()) {
    CreateMissingCalLytFile();
    LoadTaggedWnds();
    if (UsesLockFile(DataDir)) {
      AddVTimer(lockTimer, kLockTouchMilliseconds, [] { TouchLock(DataDir); });
    }
  } else {
    // The lock is released by the parameter, which still names the directory after DataDir has
    // been emptied.
    ReleaseLock(directory);
    CloseDatabase();
    NoDatabase = true;
  }

  SetMainTitle();
  EnableTopMenus();
  ShowCmdBarAtStart();
  ShowStatusBarAtStart();
  RestartAutoMinimize();
  AfterDatabaseOpened();
  return !NoDatabase;
}

void CloseDatabaseShell() {
  CloseAllChildren();
  BeforeDatabaseCloses();
  // Tags, time of exit and lock all need DataDir, so they are dealt with before CloseDatabase
  // empties it. Without a database nothing is written.
  if (!NoDatabase) {
    SaveTaggedWnds();
    WriteTimeOfExit({GetToday(), GetNowMinutes()});
    ReleaseLock(DataDir);
  }
  KillVTimer(lockTimer);
  CloseDatabase();
  NoDatabase = true;
}

void SwitchDatabase(int number) {
  const std::optional<DbEntry> entry = GetDbEntry(number);
  if (!entry) return;
  // The new database arrives locked, so when a child window refuses to close, that lock is given
  // back and the old database stays open.
  if (!QueryCloseChildren()) return ReleaseLock(entry->dir);
  CloseDatabaseShell();
  if (!OpenDatabaseShell(entry->dir)) return;
  // Only a database that did open becomes the active one in the settings.
  SetActiveDb(number);
  WarnLowDiskSpace();
}

}  // namespace vantrell
