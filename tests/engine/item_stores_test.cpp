// Item orders, connection sets, long texts, attribute texts and calendar settings.
#include "engine/files/data_file.h"
#include "engine/items/link_sets.h"
#include "engine/items/long_text.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_order.h"
#include "engine/records/link_def.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class ItemStoresTest : public DatabaseTest {
 protected:
  ItemStoresTest() {
    // Items are numbered as they are built: Dora 0, ann 1, Cy 2, Bob 3, and in books Emma 0, ANN
    // 1, Kim 2. The tests use these bare numbers, so a name put in front would shift their
    // expectations.
    for (const char* name : {"Dora", "ann", "Cy", "Bob"}) BuildObj(people, name);
    for (const char* name : {"Emma", "ANN", "Kim"}) BuildObj(books, name);
  }

  const ClassNum people = BuildClass("People", {LongText("Notes", 1000)});
  const ClassNum books = BuildClass("Books");
};

TEST_F(ItemStoresTest, OrdersFollowEveryChangeAlsoInMergedCategories) {
  const ClassNum all = BuildMergedClass("All", {people, books});
  EXPECT_THAT(NamesOf(all), ElementsAre("ann", "ANN", "Bob", "Cy", "Dora", "Emma", "Kim"));
  // By name Bob (3) is followed by Cy (2), and Dora (0) is last. The 9 in the set below is no item
  // and is passed over.
  EXPECT_EQ(GetNextObj(people, 3), 2);
  EXPECT_EQ(GetNextObj(people, 0), kNone);
  EXPECT_EQ(GetFirstObj(people, {0, 2, 9}), 2);

  // Slot 1 must become free in people and in the merged category alike; people is the first
  // member, so its numbers are the same in both.
  ASSERT_TRUE(DeleteObj(people, 1));
  EXPECT_EQ(GetFreeObjNum(people), 1);
  EXPECT_TRUE(IsObjSlotFree(all, 1));
  EditObj(people, 0, {{"Name", "Al"}});
  EditObj(people, 2, {{"Name", "CY"}});
  BuildObj(books, "Big");
  EXPECT_THAT(NamesOf(all), ElementsAre("Al", "ANN", "Big", "Bob", "CY", "Emma", "Kim"));
  EXPECT_EQ(GetMaxObjNum(all), MemberToMergedObj(all, books, 3));
}

TEST_F(ItemStoresTest, AStaleOrDamagedIndexIsRebuiltFromTheRecords) {
  const Path index = DataFilePath(IdxFileName(people));
  const std::string stale = FileContents(index);
  EditObj(people, 0, {{"Name", "Al"}});
  // The first contents still call item 0 Dora, the second break off inside the first node. As the
  // disk is full while the names are read, the right order cannot depend on writing a new index.
  for (const std::string& contents : {stale, stale.substr(0, 500)}) {
    PutFile(index, contents);
    Reopen();
    const FullDisk full;
    EXPECT_THAT(NamesOf(people), ElementsAre("Al", "ann", "Bob", "Cy"));
  }
  // With room on the disk again, the next change must bring the file up to date.
  BuildObj(people, "Bea");
  EXPECT_THAT(FileContents(index), testing::HasSubstr("Bea"));
}

TEST_F(ItemStoresTest, UnreadableItemsAreNotTakenForNone) {
  PutFile(DataFilePath(DtlFileName(people)), "damaged");
  Reopen();
  // A null order means failure, which an empty order does not. Were the damage read as an empty
  // category, number 0 would look free for a new item.
  EXPECT_EQ(LoadObjOrder(people), nullptr);
  EXPECT_EQ(GetFreeObjNum(people), kNone);
  EXPECT_FALSE(ConvertMedFile(people, kFirstUserFld, 10));
}

TEST_F(ItemStoresTest, ConnectionsKeepBothDirections) {
  const LinkNum read = BuildLink(people, "Read", books, "Read by");
  // The second set replaces the first, so person 0 loses book 0. Book 2 is then reached from 0, 2
  // and 3.
  ASSERT_TRUE(SetObjLinks(read, 0, {0, 1}) && SetObjLinks(read, 0, {1, 2}));
  ASSERT_TRUE(ConnectObjs(read, 3, 2) && ConnectObjs(read, 2, 2));
  Reopen();
  EXPECT_EQ(ReadQualBlock(OtherEnd(read), 0), ObjSet());
  EXPECT_EQ(ReadQualBlock(OtherEnd(read), 2), (ObjSet{0, 2, 3}));
  // One connection is left after this, from person 2 to book 2.
  ASSERT_TRUE(DisconnectObjSet(people, {0, 3}));
  EXPECT_EQ(GetLinkedToSet(read, {0, 1, 2}), ObjSet{2});
  EXPECT_EQ(ReadQualBlock(read, 0), ObjSet());

  const LinkNum knows = BuildLink(people, "Knows", people);
  // Each of the three is joined to the two others but not to itself, so without 1 item 0 keeps
  // just 2. The call on read is refused because its ends lie in different categories.
  ASSERT_TRUE(LinkSetMutually(knows, {0, 1, 2}) && DisconnectObjSet(people, {1}));
  EXPECT_EQ(ReadQualBlock(OtherEnd(knows), 0), ObjSet{2});
  EXPECT_FALSE(LinkSetMutually(read, {0, 1}));
}

TEST_F(ItemStoresTest, MergedConnectionsAreReadThroughTheMembers) {
  const LinkNum read = BuildLink(people, "Read", books, "Read by");
  ASSERT_TRUE(ConnectObjs(read, 3, 2));
  const ClassNum pets = BuildClass("Pets");
  const ObjNum rex = BuildObj(pets, "Rex");
  const ClassNum all = BuildMergedClass("All", {pets, people});
  const LinkNum merged = GetFldDesc(all, Fld(all, "Read Books")).link;
  // Bob's merged number lies beyond the slots of pets, the first member. Rex has no such
  // connection and must give an empty set, not a failure.
  const ObjNum bob = MemberToMergedObj(all, people, 3);
  EXPECT_EQ(ReadQualBlock(merged, bob), ObjSet{2});
  EXPECT_EQ(ReadQualBlock(merged, rex), ObjSet());
  EXPECT_EQ(ReadQualBlock(OtherEnd(merged), 2), ObjSet{bob});
  EXPECT_FALSE(SetObjLinks(merged, bob, {}));
}

TEST_F(ItemStoresTest, LongTextsAreCutConvertedAndNeverEmptyByMistake) {
  const FldNum notes = Fld(people, "Notes");
  ASSERT_TRUE(WriteObjMed(people, 1, notes, std::string(1200, 'x'), 1000));
  {
    const FullDisk full;
    // A failed conversion must leave the old text whole, as the read below shows.
    EXPECT_FALSE(ConvertMedFile(people, notes, 100));
  }
  EXPECT_EQ(ReadObjMed(people, 1, notes), std::string(1000, 'x'));
  ASSERT_TRUE(ConvertMedFile(people, notes, 100));
  EXPECT_EQ(ReadObjMed(people, 1, notes), std::string(100, 'x'));
  EXPECT_EQ(ReadObjMed(people, 0, notes), "");

  const Path file = DataFilePath(MedFileName(people, notes));
  // At 150 bytes the file no longer holds the whole text of item 1. That must give nullopt, not
  // the empty string that item 0 gives for having no text.
  PutFile(file, FileContents(file).substr(0, 150));
  Reopen();
  EXPECT_EQ(ReadObjMed(people, 1, notes), std::nullopt);
}

TEST_F(ItemStoresTest, AttributeTextsGoWithTheirCategoryAlone) {
  ASSERT_TRUE(WriteClassRes(98, 51, "kept") && WriteClassRes(99, 51, "gone"));
  EXPECT_EQ(ReadClassRes(99, 51), "gone");
  ASSERT_TRUE(DeleteClassResAll(99));
  EXPECT_EQ(ReadClassRes(99, 51), "");
  EXPECT_EQ(ReadClassRes(98, 51), "kept");
}

TEST_F(ItemStoresTest, CalendarSettingsAreInForceWithThreeMandatoryFields) {
  const ClassNum meetings = BuildClass("Meetings", {{"date", FldType::kDate, kFldMandatory},
                                                    {"Start Time", FldType::kTime, kFldMandatory}});
  // Date and start time are found as fields 3 and 4, but the settings stay off until the end time
  // joins them as field 5.
  EXPECT_EQ(ReadCalLyt(meetings), (CalLyt{false, 3, 4, kNone}));
  BuildFld(meetings, {"End Time", FldType::kTime, kFldMandatory});
  EXPECT_EQ(ReadCalLyt(meetings), (CalLyt{true, 3, 4, 5}));
}

}  // namespace
}  // namespace vantrell
