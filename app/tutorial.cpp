#include "app/tutorial.h"

#include "app/database.h"
#include "app/run.h"
#include "engine/files/data_file.h"
#include "engine/settings/run_state.h"
#include "exchange/databases/backup_dialogs.h"
#include "resources/messages/tutorial.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr std::string_view kTutorialFile = "tutorial.cmp";

void ReloadTutorialData() {
  const std::optional<Path> packed = FindProgramFile(kTutorialFile);
  if (!packed) return ShowPimMsg(kMsgNoTutorialData, kTutorialFile);
  DeleteFilesLike(TutorDir);
  RunExpandFileDlg(*packed, TutorDir, kStrExpandingTutorial);
}

bool HasTutorialData() {
  const auto entries = os::ListDirectory(TutorDir);
  return !entries ||
         std::ranges::count(*entries, os::DirEntry::Kind::kFile, &os::DirEntry::kind) > 0;
}

void EnterTutorial() {
  // A fresh copy would replace the user's own files if the two were one directory.
  if (!os::IsDirectory(TutorDir) || os::IsSameFile(TutorDir, DataDir)) {
    return ShowPimMsg(kMsgNoTutorial);
  }
  if (!QueryCloseChildren()) return;
  // Where there is no tutorial data yet, there is nothing to ask: it is filled unasked.
  const bool hasData = HasTutorialData();
  const Answer replace =
      hasData ? AskQuestion(kAskReplaceTutorialData.text, kAskReplaceTutorialData.helpContext,
                            {.canCancel = true, .defaultAnswer = Answer::kNo})
              : Answer::kYes;
  if (replace == Answer::kCancel) return;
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
