#include "engine/settings/network_lock.h"

#include "engine/files/data_file.h"
#include "platform/os/file.h"
#include "tests/support/other_program.h"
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

// Off the network nothing is left in the directory; the lock is the directory's own.
class DirectoryLockTest : public SandboxTest {
 protected:
  const Path dir = MakeDir("local");
};

TEST_F(DirectoryLockTest, AnotherProgramHoldsTheDatabaseUntilItIsKilled) {
  for (const bool onNetwork : {false, true}) {
    os::TestSeams().isOnNetwork = [=](const Path&) { return onNetwork; };
    OtherProgram other(dir);
    EXPECT_FALSE(TakeLock(dir)) << onNetwork;
    EXPECT_TRUE(IsInUseElsewhere(dir));
    EXPECT_FALSE(os::Exists(dir / kLockFile));
    other.Kill();
    EXPECT_FALSE(IsInUseElsewhere(dir));
    ASSERT_TRUE(TakeLock(dir));
    EXPECT_EQ(os::Exists(dir / kLockFile), onNetwork);
    EXPECT_EQ(UsesLockFile(dir), onNetwork);
    ReleaseLock(dir);
    EXPECT_FALSE(os::DirectoryLock::IsHeld(dir));
    EXPECT_FALSE(os::Exists(dir / kLockFile));
  }
}

TEST_F(DirectoryLockTest, ADirectoryTakenTwiceStaysHeldUntilBothAreReleased) {
  ASSERT_TRUE(TakeLock(dir));
  ASSERT_TRUE(TakeLock(dir / "."));
  EXPECT_FALSE(IsInUseElsewhere(dir));
  ReleaseLock(dir);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::DirectoryLock::IsHeld(dir));
}

TEST_F(DirectoryLockTest, WhereTheFileSystemTakesNoSuchLockTheLockFileGuardsIt) {
  os::TestSeams().noDirectoryLocks = true;
  ASSERT_TRUE(TakeLock(dir));
  EXPECT_TRUE(UsesLockFile(dir));
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::Exists(dir / kLockFile));

  PutFile(dir / kLockFile, "");
  os::SetModifiedTime(dir / kLockFile, os::UnixSeconds());
  EXPECT_FALSE(TakeLock(dir));
  EXPECT_TRUE(IsInUseElsewhere(dir));
}

}  // namespace
}  // namespace vantrell
