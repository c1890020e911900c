/*
 * Checks import templates as records: their byte layout, the limits and names of the stored list,
 * the checks on field positions, and how columns are taken from a sample. The last test stores a
 * template and then changes links, fields and categories, reading the record anew after each group
 * of changes. That works only because the upkeep is hooked in before the first change.
 */
#include "engine/schema/class_life.h"
#include "engine/schema/link_life.h"
#include "exchange/impexp/samples.h"
#include "exchange/impexp/template_file.h"
#include "exchange/impexp/template_upkeep.h"
#include "tests/exchange/impexp/impexp_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using TemplateTest = ImpExpTest;

TEST_F(TemplateTest, StoresEachPartAtItsOffset) {
  ImpTmpl tmpl = Template(FileFormat::kDbf, {"", "Name"});
  tmpl.columns[0] = {"FIRST", 3, 9, 'N', 12, 2};
  const Bytes bytes = EncodeRecord(tmpl);
  // Columns count from zero, so Name, second in the template, has 1 at 3804. The entry after it
  // takes no column, and its -1 is stored as 0xFFFF.
  const std::pair<size_t, int> words[] = {{52, 2},    {54, 3},   {56, 2},    {58, 0x90},
                                          {3596, 3},  {3700, 9}, {3804, 1},  {3806, 0xFFFF},
                                          {3940, 12}, {3992, 2}, {4044, 'N'}};
  for (const auto& [offset, value] : words) EXPECT_EQ(GetWord(bytes, offset), value) << offset;
  const std::pair<size_t, const char*> texts[] = {
      {31, "Books"}, {60, "Field 2"}, {86, "(none)"}, {1454, "Pages"}, {4096, "FIRST"}};
  for (const auto& [offset, text] : texts) {
    EXPECT_EQ(TextBeforeZero(ByteView(bytes).subspan(offset)), text);
  }
  // The round trip covers the parts that have no offset listed above.
  EXPECT_EQ(DecodeRecord<ImpTmpl>(bytes), tmpl);
}

TEST_F(TemplateTest, KeepsAHundredWithDifferentNamesAndReusesDeletedRecords) {
  ImpTmpl tmpl = Template(FileFormat::kComma, {"Name"});
  for (int n = 0; n < kMaxImpTpls; ++n) {
    tmpl.name = Format("T%d", n);
    ASSERT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kSaved);
  }
  // The list is full and the name is taken; the name is reported first.
  EXPECT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kNameTaken);
  tmpl.name = "t1";
  // Names differ by case, so "t1" does not clash with T1 and only the full list stops it. Once
  // record 7 is free, it goes there.
  EXPECT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kFull);
  ASSERT_TRUE(DeleteImpTpl(7));
  EXPECT_EQ(SaveNewImpTpl(tmpl), NewImpTplResult::kSaved);
  EXPECT_EQ(FindImpTpl("t1"), 7);
  EXPECT_TRUE(ListImpTpls(people).empty());
}

TEST_F(TemplateTest, PositionsMustBeGivenAndApart) {
  ImpTmpl tmpl = Template(FileFormat::kFixed, {"Name", "", "Pages"});
  tmpl.columns[0] = {.start = 10, .end = 20};
  EXPECT_EQ(CheckFieldPositions(tmpl).value().number, 291);
  // Ends are inclusive: 10 to 20 and 20 to 25 share position 20, so the second must start at 21.
  // The skipped column needs no positions.
  tmpl.columns[2] = {.start = 20, .end = 25};
  EXPECT_EQ(CheckFieldPositions(tmpl).value().number, 280);
  tmpl.columns[2].start = 21;
  EXPECT_FALSE(CheckFieldPositions(tmpl));
}

TEST_F(TemplateTest, TakesItsColumnsFromASample) {
  ImpTmpl tmpl;
  const std::string dif =
      "TABLE\n0,1\n\"\"\nVECTORS\n0,2\n\"\"\nLABEL\n1,0\n\"Title\"\nDATA\n0,0\n\"\"\n";
  EXPECT_FALSE(ReadDbfSample(dif, tmpl));
  EXPECT_FALSE(ReadDifSample(dif.substr(0, dif.find("DATA")), tmpl));
  ASSERT_TRUE(ReadDifSample(dif, tmpl));
  // The second vector has no label and gets a name made from its number.
  EXPECT_THAT(tmpl.UsedColumns(), ElementsAre(ImpColumn{"Title"}, ImpColumn{"DIF Field 2"}));
}

TEST_F(TemplateTest, FollowsTheSchema) {
  HookImpTplUpkeep();
  BuildFld(people, {"Age", FldType::kNumber});
  BuildFld(people, {"Fans of", FldType::kText});
  const LinkNum fans = BuildLink(people, "Fans", books, "Liked by");
  ASSERT_EQ(SaveNewImpTpl(
                Template(FileFormat::kComma, {"Fans of", "Wrote Books", "Age", "Name"}, people)),
            NewImpTplResult::kSaved);
  const auto entries = [] {
    std::vector<std::string> lines;
    for (const ImpTmpl tmpl = ReadImpTpl(0).value(); const ImpEntry& entry : tmpl.entries) {
      if (!entry.target.empty()) lines.push_back(Format("%s %d", entry.target, entry.column));
    }
    return lines;
  };
  const auto rename = [](ClassNum category, const std::string& name) {
    ClassEntry entry = GetClassEntry(category);
    entry.name = name;
    EXPECT_TRUE(ChangeClassDef(category, entry, FldTable(GetClassFlds(category)), {}));
  };

  // The link's entry must go without taking the text field "Fans of" along, whose name begins with
  // the link's name and a blank.
  DeleteLinkDef(fans);
  RenameLinkDef(by, "By", "Penned");
  rename(books, "Works");
  rename(people, "Authors");
  EXPECT_THAT(entries(), ElementsAre("Name 3", "Penned Works 1", "Age 2", "Fans of 0"));

  FldTable fields = GetClassFlds(people);
  FldChanges changes{};
  fields[Fld(people, "Age")] = {};
  changes[Fld(people, "Age")] = kFldDeleted;
  fields[Fld(people, "Fans of")].name = "Likes";
  changes[Fld(people, "Fans of")] = kFldChanged;
  ASSERT_TRUE(SaveClassFldTable(people, fields, changes));
  BuildFld(people, {"Town"});
  // Town appears where Age stood but with column -1: a new field must not inherit column 2 from
  // the deleted one.
  EXPECT_THAT(entries(), ElementsAre("Name 3", "Penned Works 1", "Town -1", "Likes 0"));

  DeleteClass(people);
  EXPECT_FALSE(ReadImpTpl(0));
}

}  // namespace
}  // namespace vantrell
