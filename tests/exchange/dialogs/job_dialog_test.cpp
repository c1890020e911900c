/*
 * Checks how a running job takes a cancel, and which target paths are turned down before a job
 * begins.
 */
#include "exchange/job_dialog.h"

#include "resources/dialogs/jobs.h"
#include "tests/driver/app_test.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using JobDialogTest = ToolkitTest;

TEST_F(JobDialogTest, CancelReachesTheWorkAndClosesTheDialog) {
  const auto work = [](Job& job) {
    EXPECT_TRUE(job.Step(1, 3));
    // The click is only queued here. The second Step, once the clock has moved on, lets it through
    // and so returns false itself.
    ui::Post([&] { job.dialog().Button(kCancel).Click(); });
    os::AdvanceTestClock(100);
    EXPECT_FALSE(job.Step(2, 3));
    EXPECT_EQ(job.dialog().Label(res::job::kState).Text(), "Canceling . . .");
  };
  EXPECT_EQ(DISPLAYDLGPARAM(res::job::kImportDialog, [&](Dialog& dlg) { StartJob(dlg, work); }), 0);
}

TEST_F(JobDialogTest, AFileToWriteMustBeOneThatTheHostTakes) {
  PutFile(home / "a", "kept");
  const Path longName = home / std::string(300, 'x');
  // The explicit length keeps the NUL in the name; cut off there, it would be the existing file
  // "a".
  const Path withNul = home / std::string("a\0b", 3);
  for (const Path& path : {longName, withNul, Path(home)}) {
    for (const auto& [use, message] :
         {std::pair{ChooserUse::kExportFile, 505}, std::pair{ChooserUse::kBackupFile, 609}}) {
      Expecting({InfoBox(message)},
                [&] { EXPECT_FALSE(CheckBackupFile({.path = path, .use = use})); });
    }
  }
  EXPECT_EQ(FileContents(home / "a"), "kept");
  EXPECT_TRUE(CheckBackupFile({.path = home / "b.txt", .use = ChooserUse::kExportFile}));
}

}  // namespace
}  // namespace vantrell
