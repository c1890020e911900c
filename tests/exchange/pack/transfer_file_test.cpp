#include "exchange/pack/transfer_file.h"

#include <map>

#include "exchange/pack/coder.h"
#include "exchange/pack/xfr_format.h"
#include "tests/support/file_faults.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using Tree = std::map<std::string, std::string>;

Tree ReadTree(const Path& dir) {
  Tree tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    tree[entry.path().lexically_relative(dir)] = entry.is_directory() ? "/" : FileContents(entry);
  }
  return tree;
}

// A transfer file of one entry, whatever that claims.
std::string Forge(const XfrEntry& entry, std::string_view data, int count = 1) {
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

class TransferFileTest : public SandboxTest {
 protected:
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
  ASSERT_TRUE(BackupDirToFile(source, inside));
  ASSERT_TRUE(RestoreFromXfr(inside, target));
  EXPECT_EQ(ReadTree(target), before);

  const std::string packed = FileContents(inside);
  EXPECT_EQ(packed.substr(0, 10), std::string("QZF11\0\6\3\3U", 10));
  Bytes gathered;
  Unpacker().Add(AsBytes(packed).subspan(18), gathered);
  EXPECT_EQ(GetLong(AsBytes(packed), 10), 20 + 3 * 139 + 40'004u);
  EXPECT_EQ(TextBeforeZero(ByteView(gathered).subspan(20 + 2 * 139)),
            "letters\\old ones\\Caf\xC3\xA9.txt");
}

TEST_F(TransferFileTest, AFailedOrCancelledBackupKeepsTheEarlierOne) {
  const Tree before = ReadTree(source);
  PutFile(backup, "earlier");
  EXPECT_FALSE(BackupDirToFile(target, backup)) << "a directory without files";
  EXPECT_FALSE(BackupDirToFile(source, backup, [blocks = 0]() mutable { return ++blocks < 5; }));
  EXPECT_EQ(ReadTree(source), before);
  for (int n = 1;; ++n) {
    ASSERT_EQ(FileContents(backup), "earlier") << n;
    const FileFault fault(FileFault::kFailOnce, n);
    if (BackupDirToFile(source, backup)) break;
  }
  ASSERT_TRUE(RestoreFromXfr(backup, target));
  EXPECT_EQ(ReadTree(target), before);
}

TEST_F(TransferFileTest, AFailedRestoreRemovesOnlyWhatItWrote) {
  ASSERT_TRUE(BackupDirToFile(source, backup));
  PutFile(target / "mine", "kept");
  for (int n = 1;; ++n) {
    ASSERT_EQ(ReadTree(target), (Tree{{"mine", "kept"}})) << n;
    const FileFault fault(FileFault::kFailOnce, n);
    const XfrResult result = RestoreFromXfr(backup, target);
    if (result) break;
    EXPECT_TRUE(result.message);
  }
  EXPECT_EQ(FileContents(target / "letters/old ones/Caf\xC3\xA9.txt"), "Dear");
}

TEST_F(TransferFileTest, RefusesDamagedAndHostileFiles) {
  const std::string sound = Forge({"a\\b", 2}, "hi");
  std::string shorterThanSaid = sound;
  ++shorterThanSaid[10];
  std::string longerThanSaid = sound;
  --longerThanSaid[10];
  for (const std::string& bytes :
       {std::string("QZF11"), sound.substr(0, sound.size() - 3), shorterThanSaid, longerThanSaid,
        Forge({"..\\up", 2}, "hi"), Forge({"a/../../up", 2}, "hi"), Forge({"\\root", 2}, "hi"),
        Forge({"C:\\drive", 2}, "hi"), Forge({"a", 3}, "hi"), Forge({"a", 2}, "hi", 9)}) {
    PutFile(backup, bytes);
    EXPECT_EQ(RestoreFromXfr(backup, target).message.value().number, 240);
    EXPECT_EQ(ReadTree(target), Tree());
  }
  PutFile(backup, sound);
  EXPECT_TRUE(RestoreFromXfr(backup, target));
}

}  // namespace
}  // namespace vantrell
