/*
 * Builds categories, fields and connections in a database on disk, changes or deletes them, and
 * checks what is left. Change() and Resize() send a single field change through SaveClassFldTable,
 * which takes the whole field table with a mark for each slot. Several tests reopen the database
 * before they look, so that the files and not the memory are judged. Refusals are checked by the
 * numbers that gather in messages.
 */
#include "engine/schema/class_life.h"

#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/items/obj_delete.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "engine/settings/prefs.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum FldType;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ClassLifeTest : public DatabaseTest {
 protected:
  static bool Change(ClassNum category, FldNum field, const FldDesc& desc, uint8_t change) {
    FldTable fields = GetClassFlds(category);
    FldChanges changes{};
    fields[field] = desc;
    changes[field] = change;
    return SaveClassFldTable(category, fields, changes);
  }

  static bool Resize(ClassNum category, FldNum field, int maxLength) {
    FldDesc desc = GetFldDesc(category, field);
    desc.maxLength = maxLength;
    // The other flags are dropped here: 500 gives a long text, 80 a short one with no flags.
    desc.flags = maxLength > kMaxShortText ? kFldLongText : 0;
    return Change(category, field, desc, kFldChanged);
  }
};

TEST_F(ClassLifeTest, AddedFieldsGiveEveryItemTheirDefaults) {
  const ClassNum c = BuildClass("C", {{"Gone"}, {"Kept", kNumber}});
  for (const char* name : {"A", "B", "C"}) BuildObj(c, name, {{"Gone", "x"}, {"Kept", "5"}});
  ASSERT_TRUE(DeleteObj(c, 1));
  ASSERT_TRUE(Change(c, Fld(c, "Gone"), {}, kFldDeleted));
  BuildFld(c, {"Seq", kSequence});
  BuildFld(c, {"Price", kCurrency, 0, "$3"});
  BuildFld(c, {"When", kTime});
  BuildFld(c, RadioGroup("Size", {"S", "L"}));
  Reopen();

  EXPECT_THAT(NamesOf(c), ElementsAre("A", "C"));
  // Item 1 was deleted before the fields came, so A and C are numbered 1 and 2 and the next number
  // is 3. A default is read like typed text, "$3" becoming "$3.00", and a radio group starts on
  // its first button.
  const NamedText expected[] = {
      {"Kept", "5"}, {"Seq", "2"}, {"Price", "$3.00"}, {"When", ""}, {"Size", "S"}};
  for (const NamedText& each : expected) EXPECT_EQ(TextOf(c, 2, each.field), each.text);
  EXPECT_EQ(GetClassEntry(c).nextSequence, 3);
}

TEST_F(ClassLifeTest, TextsMoveBetweenShortAndLong) {
  const ClassNum c = BuildClass("C", {{"T"}});
  const FldNum field = Fld(c, "T");
  const ObjNum item = BuildObj(c, "A", {{"T", "short"}});
  ASSERT_TRUE(Resize(c, field, 500));
  EXPECT_EQ(TextOf(c, item, "T"), "short");

  EditObj(c, item, {{"T", "line\r\n" + std::string(300, 'x')}});
  ASSERT_TRUE(Resize(c, field, 100));
  // The text had 6 + 300 = 306 characters. At 100 the field is still a long text; at 80 it is
  // short, keeps the first line alone and gives up its separate file.
  EXPECT_EQ(TextOf(c, item, "T").size(), 100);
  ASSERT_TRUE(Resize(c, field, 80));
  EXPECT_EQ(TextOf(c, item, "T"), "line");
  EXPECT_FALSE(os::Exists(dataDir / MedFileName(c, field)));
}

TEST_F(ClassLifeTest, AFieldThatTakesOverASlotStartsEmpty) {
  const ClassNum c = BuildClass("C", {LongText("Notes"), {"N", kNumber}});
  const ObjNum item = BuildObj(c, "A", {{"Notes", "old"}, {"N", "9"}});
  ClassEntry entry = GetClassEntry(c);
  entry.clarifyField = Fld(c, "N");
  ASSERT_TRUE(WriteClassEntry(c, entry));
  for (FldNum field : {Fld(c, "Notes"), Fld(c, "N")}) {
    // Both marks on one slot mean that the old field goes and a new one takes its number, so the
    // contents must not carry over although the description is the same.
    ASSERT_TRUE(Change(c, field, GetFldDesc(c, field), kFldDeleted | kFldAdded));
  }
  EXPECT_EQ(TextOf(c, item, "Notes"), "");
  EXPECT_EQ(TextOf(c, item, "N"), "0");
  EXPECT_EQ(GetClassEntry(c).clarifyField, Fld(c, "N"));  // The entry that is passed decides.
  EXPECT_TRUE(os::Exists(dataDir / MedFileName(c, Fld(c, "Notes"))));
}

TEST_F(ClassLifeTest, SpaceIsNeededUpToTheHighestItem) {
  const ClassNum c = BuildClass("C");
  for (const char* name : {"A", "B", "C"}) BuildObj(c, name);
  ASSERT_TRUE(DeleteObjSet(c, {0, 1}));
  // Only item 2 is left, but slots 0 and 1 before it count too. A record with the new field takes
  // 42 bytes, 37 for the name and 5 for the number, each with its type byte, so 125 bytes are
  // refused and 126 are enough.
  os::TestSeams().freeSpace = 3 * 42 - 1;
  EXPECT_EQ(BuildFld(c, {"N", kNumber}), kNone);
  EXPECT_THAT(messages, ElementsAre(646));
  os::TestSeams().freeSpace = 3 * 42;
  EXPECT_NE(BuildFld(c, {"N", kNumber}), kNone);
}

TEST_F(ClassLifeTest, DeletingACategoryRemovesItsFilesAndNoOthers) {
  const ClassNum other = BuildClass("Other");
  const ClassNum c = BuildClass("C", {LongText("Notes"), {"Photo", kImage}});
  BuildLink(other, "Has", c, "Of");
  BuildObj(c, "A", {{"Notes", "x"}});
  // Both names begin with the same digits, but just the first has the form of a picture file;
  // matching on the digits alone would take the other along.
  for (const char* name : {"00100000.004", "001notes.txt"}) PutFile(dataDir / name, "x");
  Prefs.phoneLogCategory = c;
  std::string forgotten;
  engineHooks.delImpTplsOfClass = [&](const std::string& name) { forgotten = name; };

  ASSERT_TRUE(DeleteClass(c));
  Reopen();
  for (const char* name :
       {"OBJ00001.DTL", "OBJ00001.IDX", "E0000103.MED", "00100000.004", "LNK00000.PIM"}) {
    EXPECT_FALSE(os::Exists(dataDir / name)) << name;
  }
  EXPECT_TRUE(os::Exists(dataDir / "001notes.txt"));
  EXPECT_THAT(ListFlds(GetClassFlds(other)), ElementsAre(kNameFld));
  EXPECT_EQ(forgotten, "C");
  EXPECT_EQ(Prefs.phoneLogCategory, kNone);
  // The freed number is given out again, so anything left in the old files could show up in the
  // new category.
  EXPECT_EQ(BuildClass("Next"), c);
  EXPECT_THAT(NamesOf(c), IsEmpty());
}

TEST_F(ClassLifeTest, OnlyAMissingCategoryFileMeansAnEmptyDatabase) {
  for (int n = 0; n < kMaxClasses; ++n) ASSERT_EQ(BuildClass("C" + std::to_string(n)), n);
  EXPECT_EQ(BuildClass("Too many"), kNone);
  const Path path = dataDir / kClassFile;
  const std::string sound = FileContents(path);
  EXPECT_EQ(sound.size(), 6 + 100 * 1613);

  for (const char* header : {"QZ031", "XX030"}) {
    // What follows the first five letters stays as it was, so the header alone causes the
    // refusals: 519 for QZ031 and 614 for XX030.
    PutFile(path, header + sound.substr(5));
    EXPECT_FALSE(OpenDatabase(dataDir));
  }
  EXPECT_THAT(messages, ElementsAre(519, 614));
  os::RemoveFile(path);
  Reopen();
  EXPECT_THAT(ListClasses(), IsEmpty());
}

TEST_F(ClassLifeTest, ConnectionsAreAddedRenamedListedAndDeleted) {
  const ClassNum a = BuildClass("A");
  const ClassNum b = BuildClass("B");
  // A connection takes two numbers, one for each direction: 0 and 1 here, 2 and 3 for the next.
  ASSERT_EQ(BuildLink(a, "To", b, "From"), 0);
  ASSERT_EQ(EnsureRelatedDateLink(a), 2);
  EXPECT_EQ(EnsureRelatedDateLink(a), 2);
  ASSERT_TRUE(RenameLinkDef(1, "Back", "Forth"));
  Reopen();

  // The rename went through number 1, so "Back" is its own name and "Forth" that of number 0.
  EXPECT_EQ(GetLinkPairText(0), "A - Forth - B");
  EXPECT_EQ(GetFldDispName(b, kFirstUserFld), "Back A");
  EXPECT_EQ(GetLinkDef(3).name, "R3");
  EXPECT_THAT(ListClassLinks(a), ElementsAre(0, 2));
  EXPECT_THAT(ListLinkDefs(kListIncoming, a), ElementsAre(1, 2));
  EXPECT_FALSE(os::Exists(dataDir / LnkFileName(3)));

  ASSERT_TRUE(DeleteLinkDef(1));
  // Deleting number 1 frees record 0 as well, marked by \1 over its first letter. The name's 21
  // bytes and 6 more make the 27 compared; the s suffix keeps the zero bytes in the literal.
  EXPECT_EQ(FileContents(dataDir / kLinkFile).substr(6, 27),
            "\1orth" + std::string(16, '\0') + "\0\0\1\0\0\1"s);
  EXPECT_FALSE(GetFldDesc(b, kFirstUserFld).InUse());
}

TEST_F(ClassLifeTest, AConnectionWithoutRoomForItsFieldLeavesNothing) {
  const ClassNum a = BuildClass("A");
  const ClassNum full = BuildClass("Full", std::vector<FldPlan>(49, {"F"}));
  EXPECT_EQ(BuildLink(a, "To", full, "From"), kNone);
  EXPECT_EQ(EnsureRelatedDateLink(full), kNone);
  EXPECT_THAT(messages, ElementsAre(418));
  // Neither refused call may use up a number, and the category that had room must not keep half a
  // connection.
  EXPECT_EQ(CountFreeLinks(), 100);
  EXPECT_FALSE(GetFldDesc(a, kFirstUserFld).InUse());
}

}  // namespace
}  // namespace vantrell
