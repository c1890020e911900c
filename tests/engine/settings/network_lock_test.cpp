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
    EXPECT_EQ(TakeLock(dir), LockOutcome::kInUse) << secondsAgo;
    ReleaseLock(dir);
    EXPECT_TRUE(os::Exists(lock));
  }
  LockElsewhere(300);
  EXPECT_EQ(TakeLock(dir), LockOutcome::kTaken);
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
}

TEST_F(NetworkLockTest, OurLockLivesWhileTouchedAndUntilEveryTakingIsReleased) {
  ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken);
  ASSERT_EQ(TakeLock(dir / "."), LockOutcome::kTaken);
  os::AdvanceTestClock(10 * kLockTouchMilliseconds);
  TouchLock(dir);
  ReleaseLock(dir);
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::Exists(lock));
}

// Once this run's lock has gone stale (this laptop suspended, another machine's clock ahead), a
// program there may take it by making the lock file anew. That file is then never touched nor
// removed by this run; while the file is still the one this run made, it is.
TEST_F(NetworkLockTest, ALockFileMadeAnewByAnotherIsLeftAsItIs) {
  const struct {
    const char* what;
    void (*end)(const Path&);
  } cases[]{
      {"released", [](const Path& dir) { ReleaseLock(dir); }},
      {"dropped",
       [](const Path& dir) {
         DropLockFile(dir);
         ReleaseLock(dir);
       }},
  };
  for (const auto& [what, end] : cases) {
    ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken) << what;
    os::AdvanceTestClock(10 * kLockTouchMilliseconds);
    TouchLock(dir);
    EXPECT_EQ(os::ModifiedTime(lock), os::UnixSeconds()) << what;
    end(dir);
    EXPECT_FALSE(os::Exists(lock)) << what;

    ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken) << what;
    ASSERT_TRUE(os::RemoveFile(lock));
    LockElsewhere(0);
    const std::optional<int64_t> theirs = os::ModifiedTime(lock);
    os::AdvanceTestClock(kLockTouchMilliseconds);
    TouchLock(dir);
    EXPECT_EQ(os::ModifiedTime(lock), theirs) << what;
    end(dir);
    EXPECT_TRUE(os::Exists(lock)) << what;
    EXPECT_EQ(os::ModifiedTime(lock), theirs) << what;
    EXPECT_TRUE(HasLiveLock(dir)) << what;
    ASSERT_TRUE(os::RemoveFile(lock));
  }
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
    EXPECT_EQ(TakeLock(dir), LockOutcome::kInUse) << onNetwork;
    EXPECT_TRUE(IsInUseElsewhere(dir));
    EXPECT_FALSE(os::Exists(dir / kLockFile));
    other.Kill();
    EXPECT_FALSE(IsInUseElsewhere(dir));
    ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken);
    EXPECT_EQ(os::Exists(dir / kLockFile), onNetwork);
    EXPECT_EQ(UsesLockFile(dir), onNetwork);
    ReleaseLock(dir);
    EXPECT_FALSE(os::DirectoryLock::IsHeld(dir));
    EXPECT_FALSE(os::Exists(dir / kLockFile));
  }
}

TEST_F(DirectoryLockTest, ADirectoryTakenTwiceStaysHeldUntilBothAreReleased) {
  ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken);
  ASSERT_EQ(TakeLock(dir / "."), LockOutcome::kTaken);
  EXPECT_FALSE(IsInUseElsewhere(dir));
  ReleaseLock(dir);
  EXPECT_TRUE(os::DirectoryLock::IsHeld(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::DirectoryLock::IsHeld(dir));
}

TEST_F(DirectoryLockTest, WhereTheFileSystemTakesNoSuchLockTheLockFileGuardsIt) {
  os::TestSeams().noDirectoryLocks = true;
  ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken);
  EXPECT_TRUE(UsesLockFile(dir));
  EXPECT_TRUE(HasLiveLock(dir));
  ReleaseLock(dir);
  EXPECT_FALSE(os::Exists(dir / kLockFile));

  PutFile(dir / kLockFile, "");
  os::SetModifiedTime(dir / kLockFile, os::UnixSeconds());
  EXPECT_EQ(TakeLock(dir), LockOutcome::kInUse);
  EXPECT_TRUE(IsInUseElsewhere(dir));
}

// Where no lock that every other program sees can be had, the directory is not taken, whoever
// may be using it, and nothing of a lock is left in it.
TEST_F(DirectoryLockTest, ADirectoryWhoseLockCannotBeHadIsNotTaken) {
  const Path lock = dir / kLockFile;
  const struct {
    const char* what;
    bool onNetwork;
    bool noDirectoryLocks;
    os::FileCall refused;
    Path of;
    bool staleLock = false;
  } cases[]{
      {"unreadable", false, false, os::FileCall::kOpen, dir},
      {"unreadable on the network", true, false, os::FileCall::kOpen, dir},
      {"no lock file on the network", true, false, os::FileCall::kCreate, lock},
      {"no lock file without locks", false, true, os::FileCall::kCreate, lock},
      {"a stale lock that stays", true, false, os::FileCall::kRemove, lock, true},
  };
  for (const auto& [what, onNetwork, noDirectoryLocks, refused, of, staleLock] : cases) {
    os::TestSeams().isOnNetwork = [=](const Path&) { return onNetwork; };
    os::TestSeams().noDirectoryLocks = noDirectoryLocks;
    if (staleLock) {
      PutFile(lock, "");
      os::SetModifiedTime(lock, os::UnixSeconds() - 3600);
    }
    os::TestSeams().allowCall = [=](os::FileCall call, const Path& path) {
      return call != refused || path != of;
    };
    EXPECT_EQ(TakeLock(dir), LockOutcome::kNotLockable) << what;
    EXPECT_FALSE(UsesLockFile(dir)) << what;
    os::TestSeams() = {};
    EXPECT_FALSE(os::DirectoryLock::IsHeld(dir)) << what;
    EXPECT_EQ(os::Exists(lock), staleLock) << what;
    os::RemoveFile(lock);
  }
}

}  // namespace
}  // namespace vantrell
