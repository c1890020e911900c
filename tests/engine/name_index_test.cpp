/*
 * Checks the index of names, a tree in a file with a header of 327 bytes and nodes of 8092 bytes,
 * through its results and through the stored bytes. The fixture makes a file from sorted keys,
 * opens it and reads depth, counts and nodes straight from disk, so a change that stayed in memory
 * would show. The tests cover order, splitting and merging, random changes, interrupted writes and
 * damage.
 */
#include "engine/files/name_index.h"

#include <random>
#include <set>

#include "platform/os/format.h"
#include "tests/support/file_faults.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

// Names that sort as their item numbers do.
IdxKey Key(ObjNum item) {
  // The leading zeros matter: without them 10 would sort before 9.
  return {item, Format("%05d", item)};
}

std::vector<ObjNum> ItemsOf(const NameIndex& index) {
  std::vector<ObjNum> items;
  for (const IdxKey& key : index.WalkIdx()) items.push_back(key.item());
  return items;
}

class NameIndexTest : public SandboxTest {
 protected:
  NameIndex Create(int count) {
    std::vector<IdxKey> keys;
    for (ObjNum item = 0; item < count; ++item) keys.push_back(Key(item));
    EXPECT_TRUE(NameIndex::CreateIdxFile(path, keys));
    return NameIndex::Open(path).value();
  }
  int WordAt(size_t offset) const { return GetWord(AsBytes(FileContents(path)), offset); }
  // The depth is signed: -1 is an empty tree, 0 a single leaf.
  int Depth() const { return static_cast<int16_t>(WordAt(37)); }
  int EntriesInNode(int n) const { return WordAt(327 + 8092 * n + 2); }
  int Nodes() const { return static_cast<int>(*os::FileSize(path) - 327) / 8092; }

  // Stops an insertion or a deletion at each of its file calls in turn, then lets it finish.
  void ChangeUnderFaults(ObjNum item, bool insert) {
    const auto change = [&](NameIndex& index) {
      return insert ? index.InsertIdxKey(Key(item)) : index.DeleteIdxKey(Key(item));
    };
    const std::string before = FileContents(path);
    std::vector<ObjNum> others = ItemsOf(*NameIndex::Open(path));
    std::erase(others, item);
    // Ends once the change makes fewer file calls than the one to be stopped, and so succeeds. The
    // finished change stays in the file for the next call to start from.
    for (int call = 1;; ++call) {
      PutFile(path, before);
      NameIndex index = *NameIndex::Open(path);
      // The index is opened before the fault is set, so opening uses up none of the counted calls.
      // The fault ends with this statement, and what follows works undisturbed.
      if (const FileFault fault(FileFault::kStop, call); change(index)) return;
      NameIndex reopened = NameIndex::Open(path).value();
      // Repeating the change must succeed whether or not the stopped attempt had already taken
      // effect.
      ASSERT_TRUE(change(reopened));
      std::vector<ObjNum> items = ItemsOf(NameIndex::Open(path).value());
      // The item must be there exactly once after an insertion and not at all after a deletion.
      ASSERT_EQ(std::erase(items, item), insert);
      ASSERT_EQ(items, others) << call;
    }
  }

  const Path path = home / "names.idx";
};

TEST_F(NameIndexTest, OrdersByFoldedNameThenNumber) {
  NameIndex index = Create(0);
  for (const IdxKey& key :
       {IdxKey(4, "Zeta"), {3, "alpha"}, {1, "ALPHA"}, {2, "\xC9t\xE9"}, {0, "_"}}) {
    ASSERT_TRUE(index.InsertIdxKey(key));
  }
  // The underscore sorts before the letters, as it does against lower case but not upper. Equal
  // names go by number, 1 before 3, and the accented name follows Zeta.
  EXPECT_THAT(ItemsOf(*NameIndex::Open(path)), ElementsAre(0, 1, 3, 4, 2));
  EXPECT_EQ(index.FindIdxKey("Alpha"), 1);
  EXPECT_EQ(index.FindIdxKey("Alp"), kNone);
  ASSERT_TRUE(index.DeleteIdxKey({1, "ALPHA"}));
  EXPECT_EQ(index.FindIdxKey("Alpha"), 3);
}

TEST_F(NameIndexTest, SplitsBorrowsMergesAndShrinks) {
  NameIndex index = Create(167);
  EXPECT_EQ(os::FileSize(path), 8419);
  // A leaf holds 167 keys, so the 168th splits it into 84 and 84 under a new root, node 2.
  ASSERT_TRUE(index.InsertIdxKey(Key(167)));
  EXPECT_THAT((std::array{Depth(), EntriesInNode(0), EntriesInNode(1), EntriesInNode(2)}),
              ElementsAre(1, 84, 84, 2));
  // The second leaf falls from 84 to 82, below the minimum of 83, and borrows one from the first.
  // After the next deletion the first has none to spare, so 82 and 83 merge into 165.
  ASSERT_TRUE(index.DeleteIdxKey(Key(100)) && index.DeleteIdxKey(Key(101)));
  EXPECT_THAT((std::array{EntriesInNode(0), EntriesInNode(1)}), ElementsAre(83, 83));
  ASSERT_TRUE(index.DeleteIdxKey(Key(102)));
  EXPECT_THAT((std::array{Depth(), EntriesInNode(0), Nodes()}), ElementsAre(0, 165, 1));
  // Includes 100 to 102, which are gone already: deleting an absent key succeeds.
  for (ObjNum item = 0; item < 168; ++item) ASSERT_TRUE(index.DeleteIdxKey(Key(item)));
  EXPECT_EQ(Depth(), -1);
  EXPECT_EQ(os::FileSize(path), 327);
}

TEST_F(NameIndexTest, FollowsAModelThroughRandomChanges) {
  NameIndex index = Create(0);
  std::mt19937 random(2);
  std::set<ObjNum> model;
  // The tree grows, shrinks, grows and shrinks again. The last round still leaves keys, as 6000
  // draws from 3000 numbers miss about one in seven.
  for (const unsigned insertsInTen : {9, 1, 7, 0}) {
    for (int step = 0; step < 6000; ++step) {
      const ObjNum item = static_cast<int>(random() % 3000);
      const bool insert = random() % 10 < insertsInTen;
      ASSERT_EQ(index.FindIdxKey(Key(item).name()), model.contains(item) ? item : kNone);
      ASSERT_TRUE(insert ? index.InsertIdxKey(Key(item)) : index.DeleteIdxKey(Key(item)));
      if (insert) model.insert(item);
      if (!insert) model.erase(item);
    }
    const std::string stored = FileContents(path);
    index = NameIndex::Open(path).value();
    EXPECT_THAT(ItemsOf(index), testing::ElementsAreArray(model));
    // A file that was found sound is not written afresh by the next change.
    ASSERT_TRUE(index.InsertIdxKey(Key(*model.begin())));
    EXPECT_TRUE(FileContents(path) == stored);
  }
}

TEST_F(NameIndexTest, AStopDuringASplitAMergeOrACompactionLosesNoOtherKey) {
  Create(167);
  ChangeUnderFaults(167, true);
  // From leaves of 84 and 84 these are a plain deletion, one that borrows and one that merges.
  for (const ObjNum item : {0, 1, 2}) ChangeUnderFaults(item, false);

  Create(84 * 16 + 83);
  ChangeUnderFaults(84 * 16 + 83, true);
  // Empties the leaves from the front, up to the deletion that compacts the file.
  NameIndex index = *NameIndex::Open(path);
  ObjNum item = 0;
  while (WordAt(14) < 10) {
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(index.DeleteIdxKey(Key(item++)));
  }
  std::string before;
  // Goes on key by key, saving the file before each deletion, so that before ends as the state in
  // which deleting item - 1 compacts the file. Put back below, it lets the faults strike that very
  // deletion.
  while (WordAt(14) == 10) {
    before = FileContents(path);
    ASSERT_TRUE(index.DeleteIdxKey(Key(item++)));
  }
  EXPECT_EQ(Nodes(), 6);
  PutFile(path, before);
  ChangeUnderFaults(item - 1, false);
}

TEST_F(NameIndexTest, DamageIsAFailure) {
  Create(200);
  const std::string sound = FileContents(path);
  // 200 keys need two leaves, so the root is the third node. Children are stored as file offsets,
  // which is why the last case can write root into the root itself.
  const int root = 327 + 2 * 8092;
  // The node size, the root, the depth, a count, an item number, and a child that is its parent.
  for (const auto& [at, word] :
       {std::pair{6, 0}, {31, 5}, {37, 2}, {329, 168}, {379, 8000}, {root + 48, root}}) {
    Bytes damaged(sound.begin(), sound.end());
    PutWord(damaged, at, static_cast<uint16_t>(word));
    PutFile(path, AsText(damaged));
    EXPECT_FALSE(NameIndex::Open(path)) << at;
  }
}

}  // namespace
}  // namespace vantrell
