/*
 * Writes pictures to data files, reads them back and decodes file contents made up byte by byte. A
 * picture goes from a DIB in memory to a BMP image behind a file header and a type byte, and the
 * item's field keeps the file's name. Reading follows that name back and gives a status besides
 * the pixels. Writing an empty picture removes the file.
 */
#include "detail/pictures/dib.h"
#include "detail/pictures/picture_file.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_store.h"
#include "engine/records/record_io.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using namespace std::string_literals;

// Adds no row padding, so 3 * width must be a multiple of 4, as DIB rows are; this holds for the
// widths 4, 8 and 200 used here.
Picture GreyPicture(int width, int height) {
  Bytes dib = EncodeRecord(DibHeader{
      .width = width, .height = height, .bitCount = 24, .imageSize = 3U * width * height});
  dib.resize(dib.size() + 3 * width * height, 0x80);
  return {Picture::kRead, dib, {}};
}

class PictureTest : public DatabaseTest {
 protected:
  const ClassNum people = BuildClass("People", {{"Photo", FldType::kImage}});
  const ObjRef ann{people, BuildObj(people, "Ann")};
  const FldNum photo = Fld(people, "Photo");
  const Path file = dataDir / "00000000.003";
};

TEST_F(PictureTest, WritesABmpImageAndRemovesIt) {
  const Picture picture = GreyPicture(200, 150);
  ASSERT_TRUE(WritePictureFile(ann, photo, picture));
  // The BMP size is 14 + 40 + 3 * 200 * 150 = 90054, which is C6 5F 01 00 with the low byte first;
  // the pixels start at 54, or 36 in hex.
  EXPECT_EQ(FileContents(file).substr(0, 25),
            "QZ030\0\2BM\xC6\x5F\1\0\0\0\0\0\x36\0\0\0\x28\0\0\0"s);
  Reopen();
  EXPECT_EQ(ReadObjPicture(ann, photo).dib, picture.dib);

  ASSERT_TRUE(WritePictureFile(ann, photo, {}));
  EXPECT_FALSE(os::Exists(file));
  EXPECT_EQ(ReadObjPicture(ann, photo).status, Picture::kAbsent);
}

TEST_F(PictureTest, AFailedWriteKeepsTheOldPicture) {
  ASSERT_TRUE(WritePictureFile(ann, photo, GreyPicture(4, 4)));
  const FullDisk full("*.003*");
  EXPECT_FALSE(WritePictureFile(ann, photo, GreyPicture(8, 8)));
  EXPECT_EQ(ReadObjPicture(ann, photo).dib, GreyPicture(4, 4).dib);
}

TEST_F(PictureTest, AStoredNameCannotLeaveTheDatabase) {
  const Path outside = dataDir.parent_path() / ".profile";
  PutFile(outside, "QZ030\0\3mine"s);
  // Both removing and replacing must leave the outside file alone, though the field names it.
  for (const Picture& replacement : {Picture(), GreyPicture(4, 4)}) {
    ASSERT_TRUE(WriteObjPictureName(people, ann.item, photo, "../.profile"));
    EXPECT_EQ(ReadObjPicture(ann, photo).status, Picture::kUnreadable);
    EXPECT_TRUE(WritePictureFile(ann, photo, replacement));
    EXPECT_EQ(FileContents(outside), "QZ030\0\3mine"s);
  }
}

TEST_F(PictureTest, TellsWhyAFileCannotBeShown) {
  const std::string bmp = "\2"s + std::string(AsText(*DibToBmp(GreyPicture(4, 4).dib)));
  // The 1 skips the type byte, so at counts from the start of the BMP file. The image size at 34
  // is 48, for four rows of 12 bytes, hence 4 is too little.
  const auto patched = [&](size_t at, std::string bytes) {
    return std::string(bmp).replace(1 + at, bytes.size(), bytes);
  };
  const std::pair<std::string, Picture::Status> cases[] = {
      {bmp, Picture::kRead},
      {patched(34, "\0"s), Picture::kRead},             // The image size is left out,
      {patched(34, "\4"), Picture::kUnreadable},        // or is less than the rows need.
      {patched(46, "\xFF\xFF"), Picture::kUnreadable},  // More colours than there are.
      {patched(10, "\xFF"), Picture::kUnreadable},      // The rows lie past the end.
      {bmp.substr(0, bmp.size() - 1), Picture::kUnreadable},
      {patched(0, "XX"), Picture::kUnknown},
      {patched(14, "\x0C"), Picture::kUnknown},
      {"\x09whatever", Picture::kUnknown},
      {"", Picture::kUnreadable},
      {"\1short", Picture::kUnreadable},
      {"\1a whole metafile", Picture::kObsolete},
      {"\0\2\x80\0\0\1\0\1\0\2\0\1\4\0\0\0\0\0\0"s, Picture::kObsolete},
      {"\3ink", Picture::kPenData},
  };
  for (const auto& [data, status] : cases) {
    EXPECT_EQ(DecodePictureFile(AsBytes(std::string(kDataFileHeader) + data)).status, status)
        << testing::PrintToString(data);
  }
}

TEST_F(PictureTest, TurnsABlackAndWhiteBitmapIntoADib) {
  PutFile(file, "QZ030\0\0\2\x80\0\0\x08\0\2\0\2\0\1\1\0\0\0\0\xF0\0\x0F\0"s);
  // The file has two-byte rows, top first; the DIB has four-byte rows, bottom first, behind a
  // table of black and white, so 0F precedes F0.
  const Picture picture = ReadPictureFile("00000000.003");
  ASSERT_EQ(picture.status, Picture::kRead);
  EXPECT_EQ(AsText(picture.dib).substr(DibHeader::kStoredSize),
            "\0\0\0\0\xFF\xFF\xFF\0\x0F\0\0\0\xF0\0\0\0"s);
}

}  // namespace
}  // namespace vantrell
