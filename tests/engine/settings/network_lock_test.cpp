#include "engine/settings/network_lock.h"

#include "engine/files/data_file.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

class NetworkLockTest : public SandboxTest {
 protected:
  NetworkLockTest() {
    os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  }
  void LockElsewhere(int secondsAgo) {
    PutFile(lock, "");
    os::SetModifiedTime(lock, os::UnixSeconds() - secondsAgo);
  }

  const Path dir = MakeDir("shared");
  const Path lock = dir / kLockFile;
};

TEST_F(NetworkLockTest, AnotherUsersLockHoldsForFiveMinutesEvenAcrossMidnight) {
  os::SetTestClock(os::LocalTime{2026, 3, 11, 0, 1, 0});
  for (const int secondsAgo : {-86400, 0, 299}) {
    LockElsewhere(secondsAgo);
    EXPECT_FALSE(TakeLock(dir)) << secondsAgo;
    ReleaseLock(dir);
    EXPECT_TRUE(os::Exists(lock));
  }
  LockElsewhere(300);
  EXPECT_TRUE(TakeLock(dir));
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
}

TEST_F(NetworkLockTest, OurLockLivesWhileTouchedAndUntilEveryTakingIsReleased) {
  ASSERT_TRUE(TakeLock(dir));
  ASSERT_TRUE(TakeLock(dir / "."));
  os::AdvanceTestClock(10 * kLockTouchMilliseconds);
  TouchLock(dir);
  ReleaseLock(dir);
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::Exists(lock));
}

}  // namespace
}  // namespace vantrell
