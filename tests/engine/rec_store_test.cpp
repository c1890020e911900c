/*
 * Holds a numbered-record file, and the small codings and tables beside it, to exact bytes and
 * worked values. The store tests share one path and shape, and read the raw header and table next
 * to the store's own answers, so placement is checked as well as content. Steps within a test
 * depend on their order, since each write changes the free blocks that the next one finds.
 */
#include "engine/files/rec_store.h"

#include <map>
#include <random>

#include "engine/files/bit_runs.h"
#include "engine/files/name_hash.h"
#include "engine/files/open_files.h"
#include "engine/files/str_table.h"
#include "tests/support/file_faults.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class RecStoreTest : public SandboxTest {
 protected:
  std::optional<RecStore> Open() const { return RecStore::Open(path, DataMode::kCreate, shape); }
  // The table starts at byte 24 with four bytes a record. The low 21 bits give the first block,
  // the bits above them the number of blocks.
  uint32_t Entry(int n) const { return GetLong(AsBytes(FileContents(path)), 24 + 4 * n); }
  uint32_t FirstBlock(int n) const { return Entry(n) & 0x1FFFFF; }

  const Path path = home / "store.pim";
  RecFileShape shape{128, 100};
};

TEST(NameHashTest, FollowsThePowersOf45) {
  // 45 squared is 2025, which leaves 226 modulo 257.
  EXPECT_EQ(HashName16("\x01"), 45 << 8 | 226);
  EXPECT_EQ(HashName16("\xFE") & 0xFF, 1);
  // The first character leaves 0x2D and 0xE2; xor with 0x2F makes them 2 and 0xCD, whose powers
  // form the result.
  EXPECT_EQ(HashName16("\x01\x2F"), 226 << 8 | HashName16("\xCD") >> 8);
}

TEST(BitRunsTest, CodesOnlyWhatGetsShorterAndRefusesWrongRuns) {
  Bytes set(1000);
  set[0] = 0x80;
  // After the length 1000, 0x81 is one set bit. The 7999 clear bits (0x1F3F) take two bytes,
  // marked by 0x40.
  EXPECT_EQ(EncodeBitRuns(set), (Bytes{1, 0xE8, 0x03, 0x81, 0x5F, 0x3F}));
  EXPECT_EQ(EncodeBitRuns(Bytes(20, 0x55)), std::nullopt);
  EXPECT_EQ(DecodeBitRuns(Bytes{0, 2, 0, 7, 8}), (Bytes{7, 8}));
  // In order: one bit too few, one too many, an empty run, a long run without its second byte, an
  // unknown first byte, no length.
  for (const Bytes& bad : {Bytes{1, 1, 0, 7}, Bytes{1, 1, 0, 9}, Bytes{1, 1, 0, 0, 8},
                           Bytes{1, 1, 0, 0x40}, Bytes{2, 1, 0, 8}, Bytes{1}}) {
    EXPECT_EQ(DecodeBitRuns(bad), std::nullopt);
  }
}

TEST_F(RecStoreTest, PlacesRecordsInPlaceByBestFitOrAtTheEnd) {
  RecStore store = *Open();
  EXPECT_EQ(FileContents(path).substr(6, 8), std::string("\x80\0\x64\0\0\0\xFA\0", 8));
  EXPECT_EQ(os::FileSize(path), 424);
  for (int n = 0; const int size : {124, 300, 1, 125, 1})
    ASSERT_TRUE(store.WriteRec(n++, Bytes(size)));
  // Four bytes are stored beyond the data, so 124 fills one block of 128 and 125 needs two. The
  // table ends at 424, inside block 3, which makes block 4 the first for records.
  EXPECT_EQ(Entry(0), 4u | 1 << 21);
  EXPECT_EQ(Entry(3), 9u | 2 << 21);

  ASSERT_TRUE(store.DeleteRecSet(std::vector{1, 3, 5000}));
  ASSERT_TRUE(store.WriteRec(5, Bytes(200)));
  // Blocks 5 to 7 and 9 to 10 are free; two blocks are needed, so the tighter gap wins.
  EXPECT_EQ(FirstBlock(5), 9);
  ASSERT_TRUE(store.WriteRec(0, Bytes(200)));
  EXPECT_EQ(FirstBlock(0), 4);
  ASSERT_TRUE(store.WriteRec(2, Bytes(300)));
  // Free blocks 6 and 7 join the record's own block 8 to make the three it needs.
  EXPECT_EQ(FirstBlock(2), 6);
  EXPECT_EQ(os::FileSize(path), 11 * 128 + 5);
  ASSERT_TRUE(store.WriteRec(0, Bytes(300)));
  EXPECT_EQ(FirstBlock(0), 12);

  ASSERT_TRUE(store.WriteRec(300, Bytes(1)));
  EXPECT_EQ(GetLong(AsBytes(FileContents(path)), 8), 350);
  EXPECT_EQ(Open()->ReadRec(2), Bytes(300));
  EXPECT_FALSE(store.WriteRec(0, Bytes(32637)));
  EXPECT_FALSE(store.WriteRec(16378, Bytes(1)));
}

TEST_F(RecStoreTest, DamageIsAFailure) {
  ASSERT_TRUE(Open()->WriteRec(0, AsBytes("text")));
  const std::string sound = FileContents(path);
  // Block size 0, too many slots, a record inside the table, too long a record, a wrong byte.
  for (const auto& [at, byte] : {std::pair{6, 0}, {10, 1}, {24, 1}, {513, 9}, {514, 'n'}}) {
    std::string damaged = sound;
    damaged[at] = static_cast<char>(byte);
    PutFile(path, damaged);
    const std::optional<RecStore> store = Open();
    EXPECT_FALSE(store && store->ReadRec(0)) << at;
  }
}

TEST_F(RecStoreTest, AWriteCutShortAnywhereCostsNoOtherRecord) {
  shape = {16, 2, true};
  std::mt19937 random(1);
  std::map<int, Bytes> model;
  for (int round = 0; round < 150; ++round) {
    const int n = static_cast<int>(random() % 12) * (round % 50 == 49 ? 60 : 1);
    Bytes data(random() % 90);
    // By round, the data is all zero, about half random or fully random.
    for (uint8_t& byte : data) byte = random() % 8 < round % 3 * 4u ? random() : 0;
    const auto kind = round % 2 ? FileFault::kStop : FileFault::kFailOnce;
    for (int call = 1;; ++call) {
      // Opened before the fault is set, so that the fault falls within the calls of WriteRec.
      RecStore store = *Open();
      const std::string before = FileContents(path);
      std::optional<FileFault> fault(std::in_place, kind, call);
      const bool stored = store.WriteRec(n, data);
      const bool struck = fault->struck();
      fault.reset();

      std::map<int, Bytes> expected = model;
      // A failed write must leave the old record, or an empty one where none was stored.
      expected[n] = stored ? data : model[n];
      const RecStore reopened = Open().value();
      for (const auto& [number, bytes] : expected) {
        ASSERT_EQ(reopened.ReadRec(number), bytes) << round << " " << call;
        ASSERT_EQ(store.ReadRec(number), bytes);
      }
      // A fault that was never reached means the write ran whole, and its file is kept for the
      // next round.
      if (!struck) break;
      PutFile(path, before);
    }
    model[n] = data;
  }
}

TEST(StrTableTest, PacksAndGrowsItsBlocks) {
  StrTable table(2, 12);
  ASSERT_TRUE(table.SetText(0, "abc") && table.SetText(1, "de") && table.SetText(0, "f"));
  // "f" sits at offset 4 with length 2, "de" at 1 with length 3, terminators included: replacing
  // "abc" closed its gap. The next free byte is 6 of 12.
  EXPECT_THAT(table.IndexBlock(), ElementsAre(4, 0, 0, 0, 6, 0, 12, 0, 4, 0, 2, 0, 1, 0, 3, 0));
  EXPECT_EQ(table.AddStrSlot(), 2);
  ASSERT_TRUE(table.SetText(2, "123456"));
  EXPECT_EQ(table.DataBlock().size(), 19);
  EXPECT_FALSE(table.SetText(4, "beyond"));
  EXPECT_FALSE(table.SetStrEntry(1, Bytes(65530)));
  EXPECT_EQ(table.GetText(1), "de");
  table.DeleteStrEntry(1);
  EXPECT_EQ(table.GetText(2), "123456");

  Bytes index = table.IndexBlock();
  EXPECT_EQ(StrTable::FromBlocks(index, table.DataBlock()), table);
  // Byte 10 belongs to the length of entry 0, which now runs past the data block.
  index[10] = 200;
  EXPECT_EQ(StrTable::FromBlocks(index, table.DataBlock()), std::nullopt);
}

TEST(OpenFilesTest, ClosesTheLeastRecentlyUsed) {
  int opened = 0;
  const auto use = [&](size_t n) {
    return *UseFile<int>(std::to_string(n), [&] { return std::optional(++opened); });
  };
  for (size_t n = 0; n < kMaxOpenFiles; ++n) use(n);
  use(0);
  use(kMaxOpenFiles);
  EXPECT_EQ(use(0), 1);
  // File 1 had become the oldest once 0 was used again, so it was closed and is opened anew.
  EXPECT_EQ(use(1), kMaxOpenFiles + 2);
  CloseAllFiles();
}

}  // namespace
}  // namespace vantrell
