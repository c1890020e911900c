/*
 * Backs up a small directory tree into one packed file, restores it into another directory and
 * compares the two as maps from path to contents. A backup gathers the files into one and packs
 * that; a restore unpacks the gathered file and then splits it into files again. The tests stop
 * either of them at a chosen point, by a callback that returns false, a file operation that fails
 * or a killed process, and look at what is left. Leftovers of a killed restore are taken back
 * completely or not touched.
 */
#include "exchange/pack/transfer_file.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "exchange/pack/coder.h"
#include "exchange/pack/xfr_format.h"
#include "tests/support/file_faults.h"
#include "tests/support/gathered_file.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using Tree = std::map<std::string, std::string>;

// Paths are relative to the directory, so trees under different roots can be compared. A directory
// gets "/" as its contents and counts in a comparison even when it is empty.
Tree ReadTree(const Path& dir) {
  Tree tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    tree[entry.path().lexically_relative(dir)] = entry.is_directory() ? "/" : FileContents(entry);
  }
  return tree;
}

std::vector<std::string> Names(const Tree& tree) {
  std::vector<std::string> names;
  for (const auto& [name, contents] : tree) names.push_back(name);
  return names;
}

std::vector<std::string> Names(const Path& dir) {
  return Names(ReadTree(dir));
}

// Enough bytes that do not pack for a restore to spend many blocks unpacking them.
std::string Noise() {
  std::string noise(300'000, 0);
  // Starts from the same number each time, so the bytes never vary between runs. The shift takes
  // the higher bits, since the low ones of such a generator repeat after few steps.
  for (uint32_t n = 1; char& c : noise) c = static_cast<char>((n = n * 1103515245 + 12345) >> 16);
  return noise;
}

// A transfer file of one entry, whatever that claims.
std::string Forge(const XfrEntry& entry, std::string_view data, int count = 1) {
  // The sizes and the count come from the arguments and not from the data, so an entry can claim 3
  // bytes and bring 2, or the header 9 entries and bring one. The size in the packed header is the
  // true one, which leaves the claimed fault as the only one.
  Bytes gathered = EncodeRecord(XfrHdr{XfrHdr::Kind::kGathered, count, entry.size});
  RecordWriter writer(gathered);
  writer.Word(count);
  writer.Raw(EncodeRecord(entry));
  writer.Raw(AsBytes(data));
  Bytes packed = EncodeRecord(XfrHdr{XfrHdr::Kind::kPacked, count, uint32_t(gathered.size())});
  Packer packer;
  packer.Add(gathered, packed);
  packer.Finish(packed);
  return std::string(AsText(packed));
}

// Runs the work in a process of its own that is killed at the n-th chance to cancel.
void KilledAt(int chance, const std::function<void(const KeepGoing&)>& work) {
  // SIGKILL cannot be caught, so no destructor or other cleanup runs in the child, just as after a
  // crash. The count lives in the child; a caller that needs a late chance must have counted them
  // in a full run before.
  const pid_t child = ::fork();
  if (child == 0) {
    int chances = 0;
    work([&] {
      if (++chances == chance) ::raise(SIGKILL);
      return true;
    });
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that ends before its n-th chance exits normally, and this reports it instead of
  // letting the test go on as if there had been a kill.
  ASSERT_TRUE(WIFSIGNALED(status));
}

class TransferFileTest : public SandboxTest {
 protected:
  // Members are initialized before this body runs, so the source directory exists when its
  // subdirectories are made.
  TransferFileTest() {
    MakeDir("source/letters");
    MakeDir("source/letters/old ones");
    PutFile(source / "objects.pim", std::string(40'000, 'x'));
    PutFile(source / "empty", "");
    PutFile(source / "letters/old ones/Caf\xC3\xA9.txt", "Dear");
  }

  const Path source = MakeDir("source");
  const Path target = MakeDir("target");
  const Path backup = home / "backup.xfr";
};

TEST_F(TransferFileTest, RestoresEveryFileButTheLockAndTheBackupItself) {
  const Tree before = ReadTree(source);
  const Path inside = source / "inside.xfr";
  PutFile(inside, "an earlier backup");
  PutFile(source / "pimlock.$$$", "");
  PutFile(source / ".pimlock.$$$.4711-0123456789abcdef", "");
  // The tree was read before the earlier backup and the two lock files were added, so equality
  // below means that none of the three was packed.
  ASSERT_TRUE(BackupDirToFile(source, inside));
  ASSERT_TRUE(RestoreFromXfr(inside, target));
  EXPECT_EQ(ReadTree(target), before);

  const std::string packed = FileContents(inside);
  // The length is given because the text contains a zero byte, which would otherwise end it.
  EXPECT_EQ(packed.substr(0, 10), std::string("QZF11\0\6\3\3U", 10));
  Bytes gathered;
  Unpacker().Add(AsBytes(packed).subspan(18), gathered);
  // The size of the gathered bytes: 18 for its header and 2 for the count, three entries of 139,
  // and 40,000 + 0 + 4 bytes of contents, 40,441 in all. Folders have no entries; they come back
  // through the names.
  EXPECT_EQ(GetLong(AsBytes(packed), 10), 20 + 3 * 139 + 40'004u);
  EXPECT_EQ(TextBeforeZero(ByteView(gathered).subspan(20 + 2 * 139)),
            "letters\\old ones\\Caf\xC3\xA9.txt");
}

// A name beyond our text set comes back as it was. One that is not UTF-8 would be read back as
// the old 8-bit set, so the backup refuses it by name.
TEST_F(TransferFileTest, AFileKeepsItsNameOrTheBackupSaysWhichItCannotKeep) {
  const Tree before = ReadTree(source);
  PutFile(source / "letters/\xE6\x97\xA5\xE6\x9C\xAC \xE2\x82\xAC.txt", "far");
  ASSERT_TRUE(BackupDirToFile(source, backup));
  ASSERT_TRUE(RestoreFromXfr(backup, target));
  EXPECT_EQ(ReadTree(target), ReadTree(source));

  for (const std::string name : {"caf\xFF.txt", "old ones/\xE9t\xE9"}) {
    const Path odd = source / "letters" / name;
    PutFile(odd, "odd");
    // Replaces the good backup made above, or that of the round before, with contents that show
    // whether the refused one touched it.
    PutFile(backup, "earlier");
    const XfrResult result = BackupDirToFile(source, backup);
    EXPECT_FALSE(result.ok) << name;
    EXPECT_EQ(result.message.value_or(Message{}).number, 246);
    EXPECT_EQ(result.path, odd);
    EXPECT_EQ(FileContents(backup), "earlier");
    os::RemoveFile(odd);
  }
  // The gathered file is made in the source directory, so a failed backup could leave it there.
  // The one name more is the far letter.
  EXPECT_EQ(ReadTree(source).size(), before.size() + 1);
}

TEST_F(TransferFileTest, AFailedOrCancelledBackupKeepsTheEarlierOne) {
  const Tree before = ReadTree(source);
  PutFile(backup, "earlier");
  EXPECT_FALSE(BackupDirToFile(target, backup)) << "a directory without files";
  // Cancels at the fifth chance, when the callback first returns false.
  EXPECT_FALSE(BackupDirToFile(source, backup, [blocks = 0]() mutable { return ++blocks < 5; }));
  EXPECT_EQ(ReadTree(source), before);
  // Lets a later file operation fail in each round until one gets through. The check at the top
  // covers the cancelled backup above as well as the round before.
  for (int n = 1;; ++n) {
    ASSERT_EQ(FileContents(backup), "earlier") << n;
    const FileFault fault(FileFault::kFailOnce, n);
    if (BackupDirToFile(source, backup)) break;
  }
  ASSERT_TRUE(RestoreFromXfr(backup, target));
  EXPECT_EQ(ReadTree(target), before);
}

// The database's own files are read, the gathered file and the backup written.
TEST_F(TransferFileTest, AFailedBackupNamesTheFileAndWhatItWasFor) {
  const struct {
    os::FileCall call;
    Path file;
    int message;
  } cases[] = {{os::FileCall::kOpen, source / "objects.pim", 606},
               {os::FileCall::kCreate, source / kGatheredFile, 608}};
  for (const auto& [call, file, message] : cases) {
    os::TestSeams().allowCall = [&](os::FileCall made, const Path& path) {
      return made != call || path != file;
    };
    const XfrResult result = BackupDirToFile(source, backup);
    // Cleared before the assertions, because one that leaves the test would hand the next test a
    // function with references to variables that are gone.
    os::TestSeams().allowCall = nullptr;
    ASSERT_TRUE(result.message) << file;
    EXPECT_EQ(result.message->number, message) << file;
    EXPECT_EQ(result.path, file);
    EXPECT_FALSE(os::Exists(backup));
  }

  // A file that a backup's entry cannot hold is one of the inputs too.
  const Path longName = source / "letters" / std::string(XfrEntry::kMaxName, 'n');
  // The file's own name is as long as the limit, and "letters\" in front of it makes the entry's
  // name 8 characters too long.
  PutFile(longName, "long");
  const XfrResult result = BackupDirToFile(source, backup);
  ASSERT_TRUE(result.message);
  EXPECT_EQ(result.message->number, 606);
  EXPECT_EQ(result.path, longName);
  EXPECT_FALSE(os::Exists(backup));
}

TEST_F(TransferFileTest, AFailedRestoreRemovesOnlyWhatItWrote) {
  ASSERT_TRUE(BackupDirToFile(source, backup));
  PutFile(target / "mine", "kept");
  for (int n = 1;; ++n) {
    // What the failed round wrote must be gone, folders included, while the file that was there
    // before stays.
    ASSERT_EQ(ReadTree(target), (Tree{{"mine", "kept"}})) << n;
    const FileFault fault(FileFault::kFailOnce, n);
    const XfrResult result = RestoreFromXfr(backup, target);
    if (result) break;
    EXPECT_TRUE(result.message);
  }
  EXPECT_EQ(FileContents(target / "letters/old ones/Caf\xC3\xA9.txt"), "Dear");
}

TEST_F(TransferFileTest, AKilledBackupLeavesNothingAndAKilledRestoreIsTold) {
  PutFile(source / "noise", Noise());
  const Tree before = ReadTree(source);
  int backupChances = 0;
  int restoreChances = 0;
  const KeepGoing countBackup = [&] { return ++backupChances > 0; };
  const KeepGoing countRestore = [&] { return ++restoreChances > 0; };
  ASSERT_TRUE(BackupDirToFile(source, backup, countBackup));
  ASSERT_TRUE(RestoreFromXfr(backup, MakeDir("counted"), countRestore));

  // Killed while it packs, with both the gathered and the packed file open.
  const Path out = MakeDir("out");
  // The chances were counted in a full run over the same files, so counting back from the end hits
  // the packing, whatever the number of blocks.
  KilledAt(backupChances - 2, [&](const KeepGoing& keepGoing) {
    std::ignore = BackupDirToFile(source, out / "b.xfr", keepGoing);
  });
  EXPECT_EQ(Names(source), Names(before));
  EXPECT_THAT(Names(out), testing::IsEmpty());

  // Killed while it unpacks, and while it writes the files.
  for (const int chance : {3, restoreChances - 2}) {
    KilledAt(chance, [&](const KeepGoing& keepGoing) {
      std::ignore = RestoreFromXfr(backup, target, keepGoing);
    });
    EXPECT_TRUE(IsHalfRestored(target)) << chance;
    // Also clears the target for the next round, which restores into the same directory.
    EXPECT_TRUE(EmptyHalfRestored(target));
    EXPECT_THAT(Names(target), testing::IsEmpty());
  }

  // One that runs is nobody's leftover, and one that has ended leaves none.
  bool seenRunning = false;
  ASSERT_TRUE(RestoreFromXfr(backup, target, [&] {
    // Asked from within the running restore: one look that does not take it for a leftover is
    // enough.
    seenRunning = seenRunning || !IsHalfRestored(target);
    return true;
  }));
  EXPECT_TRUE(seenRunning);
  EXPECT_FALSE(IsHalfRestored(target));
  EXPECT_EQ(ReadTree(target), before);
}

// What a killed restore wrote goes, with its folders and its gathered file, and nothing else does:
// beside anything else, it all stays as it is.
TEST_F(TransferFileTest, AKilledRestoreIsTakenBackOnlyWhenNothingElseIsThere) {
  PutFile(source / "noise", Noise());
  ASSERT_TRUE(BackupDirToFile(source, backup));
  int chances = 0;
  ASSERT_TRUE(RestoreFromXfr(backup, MakeDir("counted"), [&] { return ++chances > 0; }));
  const Path outside = home / "outside";
  PutFile(outside, "theirs");
  const auto link = [&](const Path& path) { std::filesystem::create_symlink(outside, path); };
  const int unpacking = 3;
  // The last chance of a full run comes when the files are being split, with objects.pim already
  // written; the third comes while the gathered file is still incomplete. The assertion on
  // objects.pim below keeps both assumptions honest.
  const int splitting = chances;

  struct Case {
    std::string what;
    int killedAt;
    std::function<void(const Path&)> add;
    bool takenBack;
  };
  const Case cases[] = {
      {"an empty directory", splitting,
       [](const Path& dir) { std::filesystem::create_directory(dir / "mine"); }, true},
      {"a file beside and one below", splitting,
       [](const Path& dir) {
         PutFile(dir / "precious.txt", "mine");
         PutFile(dir / "sub/keep.txt", "mine too");
       },
       false},
      {"a file in an entry's folder", splitting,
       [](const Path& dir) { PutFile(dir / "letters/keep.txt", "mine"); }, false},
      {"a file of the user's in an entry's place", splitting,
       [](const Path& dir) { PutFile(dir / "objects.pim", "mine"); }, false},
      {"a link by an entry's name", splitting,
       [&](const Path& dir) {
         // The restored file has to go first, since a link cannot be created where a name exists.
         os::RemoveFile(dir / "objects.pim");
         link(dir / "objects.pim");
       },
       false},
      {"a link in place of an entry's folder", splitting,
       [&](const Path& dir) {
         std::filesystem::remove_all(dir / "letters");
         link(dir / "letters");
       },
       false},
      // The files are split only from a whole gathered file, so none of them is the restore's yet.
      {"a file by an entry's name", unpacking,
       [](const Path& dir) { PutFile(dir / "objects.pim", "mine"); }, false},
  };
  for (int n = 0; const Case& c : cases) {
    const Path dir = MakeDir("case" + std::to_string(++n));
    KilledAt(c.killedAt, [&](const KeepGoing& keepGoing) {
      std::ignore = RestoreFromXfr(backup, dir, keepGoing);
    });
    ASSERT_TRUE(IsHalfRestored(dir)) << c.what;
    ASSERT_EQ(os::Exists(dir / "objects.pim"), c.killedAt == splitting) << c.what;
    c.add(dir);
    // Read after the addition, so that a refusal can be shown to change neither the restore's
    // files nor the added ones.
    const Tree before = ReadTree(dir);

    EXPECT_EQ(HoldsOnlyHalfRestored(dir), c.takenBack) << c.what;
    EXPECT_EQ(EmptyHalfRestored(dir), c.takenBack) << c.what;
    if (c.takenBack) {
      // The empty directory remains: it holds no file that could be lost, so it does not stand in
      // the way, but it is not the restore's to remove.
      EXPECT_EQ(ReadTree(dir), (Tree{{"mine", "/"}})) << c.what;
    } else {
      EXPECT_EQ(ReadTree(dir), before) << c.what;
    }
  }
  EXPECT_EQ(FileContents(outside), "theirs");
}

// A gathered file that no restore holds may be anyone's: only a file that holds the bytes of its
// entry, or the start of them where a kill cut it short, is shown to be the restore's, and only
// where it stands by the entry's name, which never leads out of the directory.
TEST_F(TransferFileTest, ALeftoverGatheredFileTakesBackOnlyWhatHoldsItsBytes) {
  const Path outside = home / "outside";
  // Has the same contents as the entries that lead out, so comparing bytes alone would take it for
  // a restored file.
  PutFile(outside, "theirs");
  struct Case {
    std::string what;
    GatheredEntries entries;
    Tree files;
    bool takenBack;
  };
  // "by" is the start of "bytes" and passes as cut short, but a file longer than its entry does
  // not. For an entry given twice the later contents count, as they overwrote the earlier. Names
  // that lead out match nothing, so a directory with the gathered file alone is emptied; beside
  // them even "a", which holds its entry's bytes, is left alone.
  const Case cases[] = {
      {"its files, one cut short",
       {{"a", "restored"}, {"sub\\b", "bytes"}},
       {{"a", "restored"}, {"sub/b", "by"}},
       true},
      {"an entry given twice", {{"a", "one"}, {"a", "two"}}, {{"a", "two"}}, true},
      {"a file of the user's by an entry's name",
       {{"precious.txt", "restored"}},
       {{"precious.txt", "mine"}},
       false},
      {"one below by an entry's name",
       {{"sub\\keep.txt", "restored"}, {"a", "restored"}},
       {{"a", "restored"}, {"sub/keep.txt", "mine too"}},
       false},
      {"one longer than its entry", {{"a", "restored"}}, {{"a", "restored, and more"}}, false},
      {"a name in another case", {{"PRECIOUS.TXT", "mine"}}, {{"precious.txt", "mine"}}, false},
      {"names that lead out",
       {{"..\\outside", "theirs"}, {"\\outside", "theirs"}, {outside.native(), "theirs"}},
       {},
       true},
      {"names that lead out beside a file",
       {{"a", "mine"}, {"sub\\..\\..\\outside", "theirs"}},
       {{"a", "mine"}},
       false},
  };
  for (int n = 0; const Case& c : cases) {
    const Path dir = MakeDir("case" + std::to_string(++n));
    PutFile(dir / kGatheredFile, GatheredFileOf(c.entries));
    for (const auto& [name, contents] : c.files) PutFile(dir / name, contents);
    const Tree before = ReadTree(dir);

    EXPECT_EQ(HoldsOnlyHalfRestored(dir), c.takenBack) << c.what;
    EXPECT_EQ(EmptyHalfRestored(dir), c.takenBack) << c.what;
    // Taken back means all of it, with the gathered file and the folder "sub".
    EXPECT_EQ(ReadTree(dir), c.takenBack ? Tree() : before) << c.what;
  }
  EXPECT_EQ(FileContents(outside), "theirs");
}

TEST_F(TransferFileTest, RefusesDamagedAndHostileFiles) {
  const std::string sound = Forge({"a\\b", 2}, "hi");
  std::string shorterThanSaid = sound;
  // The gathered bytes are 18 + 2 + 139 + 2 = 161, and byte 10 is the first of the field that
  // states this size. Changing it makes the header disagree with what the codes unpack to.
  ++shorterThanSaid[10];
  std::string longerThanSaid = sound;
  --longerThanSaid[10];
  // Three bytes are two codes, so the shortened file has lost its end code. The forged names would
  // lead out of the target by "..", with either separator, by a leading separator or by a drive.
  for (const std::string& bytes :
       {std::string("QZF11"), sound.substr(0, sound.size() - 3), shorterThanSaid, longerThanSaid,
        Forge({"..\\up", 2}, "hi"), Forge({"a/../../up", 2}, "hi"), Forge({"\\root", 2}, "hi"),
        Forge({"C:\\drive", 2}, "hi"), Forge({"a", 3}, "hi"), Forge({"a", 2}, "hi", 9)}) {
    PutFile(backup, bytes);
    EXPECT_EQ(RestoreFromXfr(backup, target).message.value().number, 240);
    // The target stays empty for each of them, so nothing is written before the fault is found or
    // it is removed again.
    EXPECT_EQ(ReadTree(target), Tree());
  }
  // The unaltered file passes, which shows that the others were refused for their faults and not
  // for the way they are made.
  PutFile(backup, sound);
  EXPECT_TRUE(RestoreFromXfr(backup, target));
}

}  // namespace
}  // namespace vantrell
