#include "app/tutorial.h"

#include "app/database.h"
#include "app/run.h"
#include "engine/files/data_file.h"
#include "engine/settings/run_state.h"
#include "exchange/databases/backup_dialogs.h"
#include "resources/messages/tutorial.h"
#include "shell/child_windows.h"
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

// kYes for a fresh copy. Where there is no tutorial data yet, there is nothing to ask.
Answer AskReplaceTutorialData() {
  const auto entries = os::ListDirectory(TutorDir);
  if (entries &&
      std::ranges::count(*entries, os::DirEntry::Kind::kFile, &os::DirEntry::kind) == 0) {
    return Answer::kYes;
  }
  const Answer answer =
      AskQuestion(kAskReplaceTutorialData.text, kAskReplaceTutorialData.helpContext,
                  {.canCancel = true, .defaultAnswer = Answer::kNo});
  if (answer != Answer::kYes) return answer;
  return AskYesNo(kAskReallyReplaceTutorialData) ? Answer::kYes : Answer::kNo;
}

void EnterTutorial() {
  // A fresh copy would replace the user's own files if the two were one directory.
  if (!os::IsDirectory(TutorDir) || os::IsSameFile(TutorDir, DataDir)) {
    return ShowPimMsg(kMsgNoTutorial);
  }
  if (!QueryCloseChildren()) return;
  const Answer replace = AskReplaceTutorialData();
  if (replace == Answer::kCancel) return;
  CloseDatabaseShell();
  if (replace == Answer::kYes) ReloadTutorialData();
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
