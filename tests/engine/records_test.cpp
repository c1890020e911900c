/*
 * Checks how single records and whole data files look on disk, and which damaged ones are refused.
 * The record tests encode a value, compare or alter its bytes and decode it again, without any
 * file. The data file tests work in a directory set through the global DataDir and read the
 * written files back raw.
 */
#include "engine/database.h"
#include "engine/files/record_file.h"
#include "engine/records/class_rec.h"
#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"
#include "engine/schema/calendar_map.h"
#include "tests/support/sandbox.h"

namespace vantrell {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(RecordTest, AConnectionFieldKeepsItsEndInsideItsName) {
  ClassRec record{.entry = {.name = "People", .capacity = 100}};
  record.fields[3] = {.name = "R", .type = FldType::kConnection, .link = 7};
  Bytes bytes = EncodeRecord(record);
  // Fields start at byte 53 and take 30 bytes each, so field 3 starts at 143. The link is the word
  // right after the name's terminator, which is why a one-letter name puts it at byte 2.
  EXPECT_EQ(AsText(bytes).substr(53 + 3 * 30, 4), "R\0\7\0"s);
  EXPECT_EQ(DecodeRecord<ClassRec>(bytes)->fields, record.fields);

  bytes[53 + 3 * 30 + 2] = 200;
  EXPECT_FALSE(DecodeRecord<ClassRec>(bytes));
}

TEST(RecordTest, AShortRecordIsRefused) {
  Bytes bytes = EncodeRecord(QualRec{.category = 4});
  EXPECT_EQ(DecodeRecord<QualRec>(bytes), QualRec{.category = 4});
  bytes.pop_back();
  EXPECT_FALSE(DecodeRecord<QualRec>(bytes));
}

TEST(ObjSetTest, KeepsTheHighestBitFirst) {
  const ObjSet set{0, 99, 7999, 8000, kNone};
  EXPECT_THAT(set.Items(), ElementsAre(0, 99, 7999));
  // 100 bits need 13 bytes. Item 99 is bit 3 of byte 12, counted from the highest, hence 0x10;
  // 7999 lies past the end and is left out.
  EXPECT_EQ(AsText(set.BytesFor(100)), "\x80\0\0\0\0\0\0\0\0\0\0\0\x10"s);
}

// The files of a data directory that is no database, closed at the end as a database is.
class DataFileTest : public SandboxTest {
 protected:
  DataFileTest() { DataDir = MakeDir("data"); }
  ~DataFileTest() override { CloseDatabase(); }
};

TEST_F(DataFileTest, IsCreatedOnlyWhenAskedAndRefusedWithoutItsMark) {
  EXPECT_FALSE(OpenDataFile(kViewFile, DataMode::kUpdate));
  EXPECT_TRUE(OpenDataFile(kViewFile, DataMode::kCreate));
  EXPECT_EQ(FileContents(DataDir / kViewFile), "QZ030\0"s);

  PutFile(DataDir / kLinkFile, "MZ030\0"s);
  // Even kCreate does not overwrite a file that exists with another mark.
  EXPECT_FALSE(OpenDataFile(kLinkFile, DataMode::kCreate));
}

TEST_F(DataFileTest, DeletingAFieldSwitchesTheCalendarSettingsOff) {
  ASSERT_TRUE(SaveCalLyt(
      1, {.inForce = true, .dateField = 3, .startField = 4, .endField = 5, .colorTemplate = 4}));
  EXPECT_TRUE(DropCalLytFld(1, 4));
  // Settings take 28 bytes each after a 6-byte header. The start field turns to -1 and the first
  // word to 0, while the colour template keeps its 4, being no field number.
  EXPECT_EQ(FileContents(DataDir / kCalendarFile).substr(6 + 28, 10), "\0\0\3\0\xFF\xFF\5\0\4\0"s);
}

}  // namespace
}  // namespace vantrell
