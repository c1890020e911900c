#include "app/tutorial.h"

#include "app/database.h"
#include "app/run.h"
#include "engine/files/data_file.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/run_state.h"
#include "exchange/databases/backup_dialogs.h"
#include "exchange/databases/database_dialogs.h"
#include "platform/os/text.h"
#include "resources/messages/tutorial.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr std::string_view kTutorialFile = "tutorial.cmp";

// The lock file, where there is one, is this run's hold on the directory.
bool IsTutorialFile(const os::DirEntry& entry) {
  return entry.kind == os::DirEntry::Kind::kFile && !EqualsNoCase(entry.name, kLockFile) &&
         !IsLockLeftover(entry.name);
}

void ReloadTutorialData() {
  const std::optional<Path> packed = FindProgramFile(kTutorialFile);
  if (!packed) return ShowPimMsg(kMsgNoTutorialData, kTutorialFile);
  for (const auto& entry : os::ListDirectory(TutorDir).value_or(std::vector<os::DirEntry>())) {
    if (IsTutorialFile(entry)) os::RemoveFile(TutorDir / entry.name);
  }
  RunExpandFileDlg(*packed, TutorDir, kStrExpandingTutorial);
}

bool HasTutorialData() {
  const auto entries = os::ListDirectory(TutorDir);
  return !entries || std::ranges::any_of(*entries, IsTutorialFile);
}

void EnterTutorial() {
  // A fresh copy would replace the user's own files if the two were one directory.
  if (!os::IsDirectory(TutorDir) || os::IsSameFile(TutorDir, DataDir)) {
    return ShowPimMsg(kMsgNoTutorial);
  }
  if (!QueryCloseChildren()) return;
  // Another program with the same data folder may have the tutorial open: it is neither filled
  // afresh under that program nor written by two. The lock is held until the tutorial is left.
  if (!TakeDbLock(TutorDir)) return;
  // Where there is no tutorial data yet, there is nothing to ask: it is filled unasked.
  const bool hasData = HasTutorialData();
  const Answer replace =
      hasData ? AskQuestion(kAskReplaceTutorialData.text, kAskReplaceTutorialData.helpContext,
                            {.canCancel = true, .defaultAnswer = Answer::kNo})
              : Answer::kYes;
  if (replace == Answer::kCancel) return ReleaseLock(TutorDir);
  CloseDatabaseShell();
  // The last word on deleting the old data comes once the user's own windows are gone.
  PimMainWnd.SetText(kStrTutorialTitle.str());
  if (replace == Answer::kYes && (!hasData || AskYesNo(kAskReallyReplaceTutorialData))) {
    ReloadTutorialData();
  }
  TutorialMode = true;
  OpenDatabaseShell(TutorDir);
}

void LeaveTutorial() {
  if (!AskYesNo(kAskLeaveTutorial) || !QueryCloseChildren()) return;
  CloseDatabaseShell();
  TutorialMode = false;
  const std::optional<ChosenDatabase> database = ChooseUserDatabase();
  if (!database) return ShutdownShell();
  OpenDatabaseShell(database->dataDir);
}

}  // namespace

void TutorialCmd() {
  TutorialMode ? LeaveTutorial() : EnterTutorial();
}

}  // namespace vantrell
