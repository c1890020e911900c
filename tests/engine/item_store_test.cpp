/*
 * Stores items, reads them back, finds them by name, totals their fields and deletes them. Texts
 * go into an ObjBfr, StoreObjFromFldText writes it under a new number or over a given item, and
 * the getters or the raw bytes of the files show what arrived. Where memory could hide what is on
 * disk, the database is reopened or its caches are dropped first.
 */
#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum FldType;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using ItemTest = DatabaseTest;

TEST_F(ItemTest, WritesRecordsToTheByte) {
  const ClassNum c = BuildClass(
      "C", {{"N", kNumber}, LongText("Notes"), {"D", kDate}, {"T", kTime}, {"B", kCheckBox}});
  ObjBfr record{c};
  record.SetText(kNameFld, "Ab");
  record.SetValue(Fld(c, "N"), -2, "the text is not read");
  record.SetValue(Fld(c, "D"), 0xABCD);
  record.SetText(Fld(c, "B"), "yes");
  ASSERT_EQ(StoreObjFromFldText(record).item, 0);

  // After its type byte a value is stored low byte first: -2 is FE FF FF FF and 0xABCD is CD AB.
  // The name takes 36 bytes, a time not given is FF FF, and the long text leaves nothing in the
  // record. The name's first letter is kept apart because deletion puts \1 over it and changes no
  // other byte.
  const std::string rest = "b" + std::string(34, '\0') +
                           "\x03\xFE\xFF\xFF\xFF"
                           "\x05\xCD\xAB"
                           "\x06\xFF\xFF"
                           "\x07\x01";
  EXPECT_EQ(FileContents(dataDir / "OBJ00000.DTL"), "QZ030\0\2A"s + rest);
  EXPECT_EQ(GetObjFldShort(c, 0, Fld(c, "D")), 0xABCD);
  ASSERT_TRUE(DeleteObj(c, 0));
  EXPECT_EQ(FileContents(dataDir / "OBJ00000.DTL"), "QZ030\0\2\1"s + rest);
}

TEST_F(ItemTest, EveryTypeSurvivesReadingAndStoringAgain) {
  // What is typed, what a list shows, and what the record gives back. Text is cut to 5 letters, a
  // long text lists its first line, cell B3 becomes row 3 and column 2, and Twice is 2 * $2.50.
  const struct {
    FldPlan plan;
    std::string typed, listed, inRecord;
  } cases[] = {
      {{.name = "Text", .maxLength = 5}, "abcdefg", "abcde", "abcde"},
      {LongText("Long"), "one\r\ntwo", "one", "one\r\ntwo"},
      {{"Number", kNumber}, "-1234", "-1,234", "-1234"},
      {{"Price", kCurrency}, "2.5", "$2.50", "$2.50"},
      {{"Date", kDate}, "12/24/26", "12/24/26", "12/24/26"},
      {{"Time", kTime}, "9:15 PM", "9:15PM", "9:15PM"},
      {{"Box", kCheckBox}, "on", "Yes", "TRUE"},
      {RadioGroup("Size", {"S", "L"}), "L", "L", "L"},
      {{"File", kDataFile}, "/a/b.txt", "/a/b.txt", "/a/b.txt"},
      {{"Cell", kExcelCell}, "a.xls!B3", "a.xls!R3C2", "a.xls!R3C2"},
      {{"Seq", kSequence}, "", "1", "1"},
      {Calculation("Twice", "[Price]*2"), "", "$5.00", "$5.00"},
      {Calculation("Blank", ""), "", "(unavailable)", ""},
  };
  std::vector<FldPlan> plans;
  std::vector<NamedText> texts;
  for (const auto& each : cases) {
    plans.push_back(each.plan);
    texts.push_back({each.plan.name, each.typed});
  }
  const ClassNum c = BuildClass("All", plans);
  const ObjNum item = BuildObj(c, "One", texts);
  // The texts read from the record are stored again as if typed, so forms such as "TRUE" and
  // "R3C2" must be understood on the way in.
  ASSERT_TRUE(StoreObjFromFldText(ReadObjBfr(c, item).value(), item));
  Reopen();

  const ObjBfr record = ReadObjBfr(c, item).value();
  for (const auto& each : cases) {
    EXPECT_EQ(GetObjFldText(c, item, Fld(c, each.plan.name)), each.listed) << each.plan.name;
    EXPECT_EQ(record.Text(Fld(c, each.plan.name)), each.inRecord) << each.plan.name;
  }
  EXPECT_EQ(GetObjClarifyText(c, item, Fld(c, "Size")), "Size L");
  EXPECT_EQ(GetObjFldLong(c, item, Fld(c, "Text")), std::nullopt);
}

TEST_F(ItemTest, FieldsNotGivenTakeDefaultsOrStay) {
  const ClassNum c = BuildClass("C", {{"N", kNumber, 0, "7"},
                                      {"Notes", kText, kFldLongText, "none yet", 200},
                                      {"Box", kCheckBox, kFldDefaultOn},
                                      RadioGroup("Size", {"S", "L"}),
                                      {"Seq", kSequence}});
  const auto texts = [&](ObjNum item) {
    std::string all;
    for (const char* field : {"N", "Notes", "Box", "Size", "Seq"})
      all += TextOf(c, item, field) + '|';
    return all;
  };
  const std::vector<NamedText> own{{"N", "1"}, {"Notes", "x"}, {"Box", "no"}, {"Size", "L"}};
  const ObjNum item = BuildObj(c, "A", own);
  // A button that does not exist and an empty check box text count as not given, so L and No stay.
  EditObj(c, item, {{"Size", "no such button"}, {"Box", ""}});
  EXPECT_EQ(texts(item), "1|x|No|L|1|");

  // A full store fills what is not given with defaults, yet the name and the sequence number stay.
  ASSERT_TRUE(StoreObjFromFldText({c}, item, StoreMode::kFull));
  EXPECT_EQ(texts(item), "7|none yet|Yes|S|1|");
  EXPECT_EQ(GetObjName(c, item), "A");

  // A number that is used again brings nothing of the deleted item along.
  EditObj(c, item, own);
  ASSERT_TRUE(DeleteObj(c, item));
  ASSERT_EQ(BuildObj(c, "B"), item);
  // The sequence moves on to 2 although the item number is the old one.
  EXPECT_EQ(texts(item), "7|none yet|Yes|S|2|");
}

TEST_F(ItemTest, ARefusedStoreChangesNothing) {
  const ClassNum c = BuildClass("C", {{"Cell", kExcelCell}});
  BuildLink(c, "Knows", c);
  const ObjNum item = BuildObj(c, "Old");
  const struct {
    std::string field, text;
    StoreStatus status;
  } cases[] = {{"Cell", "no mark", StoreStatus::kBadCellText},
               {"Knows C", "Nobody", StoreStatus::kFailed},
               {"Name", "", StoreStatus::kFailed},
               {"Name", "\1 reads as deleted", StoreStatus::kFailed}};
  for (const auto& each : cases) {
    ObjBfr record{c};
    // Set first, so that a store that stopped halfway would show as a renamed or added item; the
    // cases for Name replace it.
    record.SetText(kNameFld, "New");
    record.SetText(Fld(c, each.field), each.text);
    EXPECT_EQ(StoreObjFromFldText(record, item).status, each.status) << each.text;
    EXPECT_EQ(StoreObjFromFldText(record).status, each.status) << each.text;
  }
  EXPECT_THAT(NamesOf(c), ElementsAre("Old"));
  EXPECT_EQ(FindObjByName(c, "old"), item);
}

TEST_F(ItemTest, AnUnreadableLongTextIsNotOverwritten) {
  const ClassNum c = BuildClass("C", {LongText("Notes")});
  const ObjNum item = BuildObj(c, "A", {{"Notes", "precious"}});
  const Path path = dataDir / MedFileName(c, kFirstUserFld);
  std::string damaged = FileContents(path);
  damaged[damaged.find("precious")] = 'X';
  PutFile(path, damaged);
  // Without this the undamaged text could still come from memory.
  ResetDataCaches();

  ObjBfr record = AllocFldText(c);
  // The fill fails but the record stays usable, and the store that follows succeeds while leaving
  // the unread Notes alone.
  EXPECT_FALSE(FillFldTextFromObj(record, item));
  EXPECT_TRUE(StoreObjFromFldText(record, item));
  EXPECT_EQ(FileContents(path), damaged);
}

TEST_F(ItemTest, GrowsToEightThousandAndNoFurther) {
  const ClassNum c = BuildClass("C");
  ObjBfr record{c};
  record.SetText(kNameFld, "Same");
  for (ObjNum item = 0; item < kMaxObjs; ++item) {
    ASSERT_EQ(StoreObjFromFldText(record).item, item);
    // Room grows in steps of 20: items 0 to 19 give 20, item 20 gives 40, and item 7999 gives
    // 8000.
    ASSERT_EQ(GetClassEntry(c).capacity, item / 20 * 20 + 20);
  }
  EXPECT_EQ(StoreObjFromFldText(record).status, StoreStatus::kCategoryFull);
  // With no conditions the filter takes in every item.
  ASSERT_TRUE(DeleteQualObjs({c}));
  Reopen();
  EXPECT_THAT(NamesOf(c), IsEmpty());
}

TEST_F(ItemTest, FindsItemsByName) {
  const ClassNum c = BuildClass("C", {{"Town"}});
  const ObjNum baker = BuildObj(c, "Baker", {{"Town", "York"}});
  const ObjNum bacon = BuildObj(c, "Bacon");
  const ObjNum cole = BuildObj(c, "cole");
  const ObjNum emile = BuildObj(c, "\xC9mile");
  const ObjNum lowerEmile = BuildObj(c, "\xE9mile");  // Only A to Z are folded in names.
  EXPECT_FALSE(HasDupObjNames(c));
  const ObjNum namesake = BuildObj(c, "BAKER", {{"Town", "Bath"}});
  EXPECT_TRUE(HasDupObjNames(c));

  ClassEntry entry = GetClassEntry(c);
  entry.clarifyField = Fld(c, "Town");
  ASSERT_TRUE(WriteClassEntry(c, entry));
  // The text of the clarifying field follows the name; where it is empty, the dash is left out
  // too.
  EXPECT_EQ(GetObjDispName(c, baker), "Baker - York");
  EXPECT_EQ(GetObjDispName(c, bacon), "Bacon");
  EXPECT_EQ(FindObjByDispName(c, "baker", "BATH"), namesake);
  EXPECT_EQ(FindObjByDispName(c, "baker", ""), kNone);

  // The order is Bacon, Baker, BAKER, cole, then the two accented names. The search starts behind
  // the given item and wraps round, so BAKER leads back to Bacon. Without a match it gives the
  // next name in order, or the last one when the prefix lies past the end.
  EXPECT_EQ(FindObjByPrefix(c, "B", bacon), baker);
  EXPECT_EQ(FindObjByPrefix(c, "B", namesake), bacon);
  EXPECT_EQ(FindObjByPrefix(c, "C"), cole);
  EXPECT_EQ(FindObjByPrefix(c, "Z"), emile);
  EXPECT_EQ(FindObjByPrefix(c, "\xFF"), lowerEmile);
}

TEST_F(ItemTest, TotalsLeaveOutWhatIsUnavailable) {
  const ClassNum c =
      BuildClass("C", {{"N", kNumber}, {"P", kCurrency}, Calculation("Q", "12/[N]")});
  BuildObj(c, "A", {{"N", "0"}, {"P", "1.50"}});
  BuildObj(c, "B", {{"N", "3"}, {"P", "2.50"}});
  BuildObj(c, "C", {{"N", "2147483646"}});
  EXPECT_EQ(SumObjFld(c, Fld(c, "P"), {0, 1}, Total::kAverage).value().text, "$2.00");
  // Q is unavailable for A, where N is 0, so the average is 12 / 3 = 4 over one item and not 2
  // over two.
  EXPECT_EQ(SumObjFld(c, Fld(c, "Q"), {0, 1}, Total::kAverage).value().text, "4");
  // 3 + 2147483646 passes 2147483647, the largest signed 32-bit value, so there is no sum rather
  // than a wrapped one.
  EXPECT_FALSE(SumObjFld(c, Fld(c, "N"), {1, 2}, Total::kSum));
  EXPECT_FALSE(SumObjFld(c, Fld(c, "N"), {}, Total::kAverage));
}

TEST_F(ItemTest, DeletingTakesConnectionsPicturesAndReferencesAlong) {
  const ClassNum people = BuildClass("People", {{"Photo", kImage}});
  const ClassNum books = BuildClass("Books");
  const LinkNum by = BuildLink(books, "By", people, "Wrote");
  const ObjNum zoe = BuildObj(people, "Zoe");
  const ObjNum ann = BuildObj(people, "Ann");
  // Giving the field twice connects both people; the second does not replace the first.
  const ObjNum book = BuildObj(books, "Book", {{"By People", "Zoe"}, {"By People", "Ann"}});
  EXPECT_EQ(TextOf(books, book, "By People"), "Ann");
  const Path picture = dataDir / PictureFileName(people, ann, kFirstUserFld);
  PutFile(picture, "x");

  QualRec filter{books, {QualCond{.link = by, .item = zoe}, QualCond{.link = by, .item = ann}}};
  // Deletion calls this hook with the items that go, and the filter then loses just the condition
  // that names Ann.
  engineHooks.delViewsOfObjSet = [&](ClassNum category, const ObjSet& items) {
    ClearQualObjSetRef(filter, category, items);
  };
  std::string status;
  engineHooks.showStatus = [&](const std::string& text) { status = text; };
  ASSERT_TRUE(DeleteObj(people, ann));

  EXPECT_EQ(ReadQualBlock(by, book), ObjSet{zoe});
  EXPECT_FALSE(os::Exists(picture));
  EXPECT_TRUE(filter.conds[0].InUse() && !filter.conds[1].InUse());
  EXPECT_EQ(status, "Item 'Ann' deleted.");
  // The item is gone, so a second deletion reports failure.
  EXPECT_FALSE(DeleteObj(people, ann));
}

}  // namespace
}  // namespace vantrell
