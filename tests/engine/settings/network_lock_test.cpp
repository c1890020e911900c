#include "engine/settings/network_lock.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>

#include "engine/files/data_file.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "tests/support/other_program.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

std::vector<std::string> NamesIn(const Path& dir) {
  std::vector<std::string> names;
  for (const os::DirEntry& entry : os::ListDirectory(dir).value_or(std::vector<os::DirEntry>())) {
    names.push_back(entry.name);
  }
  return names;
}

class NetworkLockTest : public SandboxTest {
 protected:
  NetworkLockTest() {
    os::TestSeams().isOnNetwork = [](const Path&) { return true; };
  }
  void LockElsewhere(int secondsAgo) {
    PutFile(lock, "");
    os::SetModifiedTime(lock, os::UnixSeconds() - secondsAgo);
  }
  // Runs `other` once, just before this run next removes or moves a file.
  static void InBetween(std::function<void()> other) {
    os::TestSeams().allowCall = [other, done = false](os::FileCall call, const Path&) mutable {
      if (!done && (call == os::FileCall::kRemove || call == os::FileCall::kRename)) {
        done = true;
        other();
      }
      return true;
    };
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

// A program that has taken this run's lock once it had gone stale may put its own file under the
// name at any moment, between this run's look at the name and its touch too. The touch reaches
// this run's file alone; theirs keeps its time.
TEST_F(NetworkLockTest, ATouchNeverReachesALockFilePutInPlaceOfOurs) {
  ASSERT_EQ(TakeLock(dir), LockOutcome::kTaken);
  const Path theirs = dir / "theirs";
  PutFile(theirs, "theirs");
  const int64_t theirTime = os::UnixSeconds() - 3600;
  ASSERT_TRUE(os::SetModifiedTime(theirs, theirTime));
  {
    // Swaps the two names, each in one step, from the time it says so until it is killed.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    struct Swapper {
      pid_t process;
      ~Swapper() {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
      }
    } swapper{::fork()};
    ASSERT_GE(swapper.process, 0);
    if (swapper.process == 0) {
      static_cast<void>(::write(started[1], "s", 1));
      for (;;) ::renameat2(AT_FDCWD, lock.c_str(), AT_FDCWD, theirs.c_str(), RENAME_EXCHANGE);
    }
    char go = 0;
    static_cast<void>(::read(started[0], &go, 1));
    ::close(started[0]);
    ::close(started[1]);
    for (int touch = 0; touch < 2000; ++touch) {
      os::AdvanceTestClock(1000);
      TouchLock(dir);
    }
  }
  if (os::ReadTextFile(lock) == "theirs") {
    ASSERT_EQ(::renameat2(AT_FDCWD, lock.c_str(), AT_FDCWD, theirs.c_str(), RENAME_EXCHANGE), 0);
  }
  EXPECT_EQ(os::ModifiedTime(theirs), theirTime);
  TouchLock(dir);
  EXPECT_EQ(os::ModifiedTime(lock), os::UnixSeconds());
  ReleaseLock(dir);
  EXPECT_THAT(NamesIn(dir), ElementsAre("theirs"));
}

// Another program that finds the same stale lock file, or this run's once that has gone stale,
// may take the file away and make its own in between the steps by which this run takes the stale
// one or removes its own. That program's file is never removed, and this run does not take the
// lock beside it.
TEST_F(NetworkLockTest, ALockFileMadeInBetweenIsNeverRemoved) {
  const struct {
    const char* what;
    bool ours;
    void (*run)(const Path&);
  } cases[]{
      {"taking a stale one", false,
       [](const Path& dir) { EXPECT_EQ(TakeLock(dir), LockOutcome::kInUse); }},
      {"releasing", true, [](const Path& dir) { ReleaseLock(dir); }},
      {"dropping", true,
       [](const Path& dir) {
         DropLockFile(dir);
         ReleaseLock(dir);
       }},
  };
  // Where no file can be moved to a name only while that is free, the file is put back all the
  // same, but for a file made in the very moment between.
  for (const bool noFreeNameMoves : {false, true}) {
    for (const auto& [case_, ours, run] : cases) {
      const std::string what = Format("%s%s", case_, noFreeNameMoves ? ", no free-name moves" : "");
      os::TestSeams().noFreeNameMoves = noFreeNameMoves;
      const Path at = MakeDir(what);
      const Path atLock = at / kLockFile;
      if (ours) {
        ASSERT_EQ(TakeLock(at), LockOutcome::kTaken) << what;
      } else {
        PutFile(atLock, "");
        os::SetModifiedTime(atLock, os::UnixSeconds() - 3600);
      }
      os::AdvanceTestClock(10 * kLockTouchMilliseconds);
      std::optional<os::FileIdentity> theirs;
      InBetween([&] {
        ASSERT_TRUE(os::RemoveFile(atLock));
        PutFile(atLock, "theirs");
        os::SetModifiedTime(atLock, os::UnixSeconds());
        theirs = os::IdentityOf(atLock);
      });
      run(at);
      ASSERT_TRUE(theirs) << what;
      EXPECT_EQ(os::IdentityOf(atLock), theirs) << what;
      EXPECT_EQ(os::ReadTextFile(atLock), "theirs") << what;
      EXPECT_FALSE(UsesLockFile(at)) << what;
      EXPECT_THAT(NamesIn(at), ElementsAre(kLockFile)) << what;
      os::TestSeams().allowCall = nullptr;
    }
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
    Path of;  // Empty for every path.
    bool staleLock = false;
  } cases[]{
      {"unreadable", false, false, os::FileCall::kOpen, dir},
      {"unreadable on the network", true, false, os::FileCall::kOpen, dir},
      {"no lock file on the network", true, false, os::FileCall::kCreate, {}},
      {"no lock file without locks", false, true, os::FileCall::kCreate, {}},
      {"not put in place", true, false, os::FileCall::kLink, lock},
      {"a stale lock that stays", true, false, os::FileCall::kRename, {}, true},
  };
  for (const auto& [what, onNetwork, noDirectoryLocks, refused, of, staleLock] : cases) {
    os::TestSeams().isOnNetwork = [=](const Path&) { return onNetwork; };
    os::TestSeams().noDirectoryLocks = noDirectoryLocks;
    if (staleLock) {
      PutFile(lock, "");
      os::SetModifiedTime(lock, os::UnixSeconds() - 3600);
    }
    os::TestSeams().allowCall = [=](os::FileCall call, const Path& path) {
      return call != refused || (!of.empty() && path != of);
    };
    EXPECT_EQ(TakeLock(dir), LockOutcome::kNotLockable) << what;
    EXPECT_FALSE(UsesLockFile(dir)) << what;
    os::TestSeams() = {};
    EXPECT_FALSE(os::DirectoryLock::IsHeld(dir)) << what;
    EXPECT_EQ(NamesIn(dir).size(), staleLock ? 1 : 0) << what;
    EXPECT_EQ(os::Exists(lock), staleLock) << what;
    os::RemoveFile(lock);
  }
}

// Round after round, two programs find one stale lock file at once and try to take it, their
// file calls interleaved by tiny waits. One has the lock each time, and neither leaves anything
// of its own behind; so also where no file can be moved to a name only while that is free.
TEST_F(DirectoryLockTest, OfTwoProgramsThatFindOneStaleLockFileOneTakesIt) {
  os::TestSeams().noDirectoryLocks = true;
  const Path lock = dir / kLockFile;
  for (int round = 0; round < 400; ++round) {
    os::TestSeams().noFreeNameMoves = round % 2 == 1;
    PutFile(lock, "");
    ASSERT_TRUE(os::SetModifiedTime(lock, os::UnixSeconds() - 3600));
    int start[2];
    int answers[2];
    ASSERT_EQ(::pipe(start), 0);
    ASSERT_EQ(::pipe(answers), 0);
    pid_t racers[2];
    for (pid_t& racer : racers) {
      racer = ::fork();
      ASSERT_GE(racer, 0);
      if (racer > 0) continue;
      ::close(start[1]);
      char go = 0;
      static_cast<void>(::read(start[0], &go, 1));  // Both go once the test closes the pipe.
      os::TestSeams().allowCall = [waits = std::minstd_rand(::getpid())](os::FileCall,
                                                                         const Path&) mutable {
        ::usleep(waits() % 50);
        return true;
      };
      const char answer = TakeLock(dir) == LockOutcome::kTaken ? 't' : '-';
      static_cast<void>(::write(answers[1], &answer, 1));
      ::_exit(0);
    }
    ::close(start[0]);
    ::close(start[1]);
    ::close(answers[1]);
    std::string outcomes;
    for (char answer = 0; ::read(answers[0], &answer, 1) == 1;) outcomes += answer;
    ::close(answers[0]);
    for (const pid_t racer : racers) ::waitpid(racer, nullptr, 0);
    EXPECT_EQ(std::ranges::count(outcomes, 't'), 1) << "round " << round << ": " << outcomes;
    EXPECT_THAT(NamesIn(dir), ElementsAre(kLockFile)) << "round " << round;
    ASSERT_TRUE(os::RemoveFile(lock));
  }
}

}  // namespace
}  // namespace vantrell
