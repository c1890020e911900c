#include "exchange/job_dialog.h"

#include "resources/dialogs/jobs.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

using JobDialogTest = ToolkitTest;

TEST_F(JobDialogTest, CancelReachesTheWorkAndClosesTheDialog) {
  const auto work = [](Job& job) {
    EXPECT_TRUE(job.Step(1, 3));
    ui::Post([&] { job.dialog().Button(kCancel).Click(); });
    os::AdvanceTestClock(100);
    EXPECT_FALSE(job.Step(2, 3));
    EXPECT_EQ(job.dialog().Label(res::job::kState).Text(), "Canceling . . .");
  };
  EXPECT_EQ(DISPLAYDLGPARAM(res::job::kImportDialog, StartJob, work), 0);
}

}  // namespace
}  // namespace vantrell
