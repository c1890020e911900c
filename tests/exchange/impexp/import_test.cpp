/*
 * Runs whole imports through the fixture and compares the messages shown, the items that exist
 * afterwards and what their fields hold. Each test builds a template that names a field for each
 * column of the input, an empty name meaning that the column is skipped, and hands over the input
 * as a string. Records are checked before the first change and items are then stored one by one,
 * so a refused value leaves the database as it was, while a cancel or a full disk leaves the items
 * stored before it. The list of shown messages covers the latest import alone.
 */
#include "engine/items/obj_order.h"
#include "engine/values/intl.h"
#include "exchange/impexp/formats/dbf.h"
#include "platform/os/scope_exit.h"
#include "tests/exchange/impexp/impexp_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Reply = RunMonitor::Reply;
using ImportTest = ImpExpTest;

// Each record is given as it is stored, with its deletion flag.
std::string Dbf(const std::vector<ImpColumn>& columns, const std::vector<std::string>& records) {
  // The header announces as many records as follow. A record is one flag byte plus the column
  // lengths, without separators, and no end mark is added: columns of 4, 5, 5 and 1 need strings
  // of 16 characters.
  std::string table;
  DbfWriter(columns).Begin(static_cast<int>(records.size()), table);
  for (const std::string& record : records) table += record;
  return table;
}

std::string Dif(std::string_view producer, int vectors, int tuples, std::string_view data) {
  return Format("TABLE\n0,1\n\"%s\"\nVECTORS\n0,%d\n\"\"\nTUPLES\n0,%d\n\"\"\nDATA\n0,0\n\"\"\n%s",
                producer, vectors, tuples, data);
}

TEST_F(ImportTest, ReadsDelimitedTextAsOtherProgramsWriteIt) {
  const ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", "", "Notes", "Read", "Cover", "At"});
  const std::string byteOrderMark = "\xEF\xBB\xBF";
  // The first record has a quoted value after a blank, doubled quotes, a line break within quotes
  // and a seventh field that the template does not know. A 0x1A within quotes belongs to the
  // value, while the one after Short is no part of the name.
  Import(tmpl, byteOrderMark +
                   "Caf\xC3\xA9,x, \"a,\"\"b\"\"\nc\x1E\x1A\",y,HARD,09:05:00 PM,\"more\nof it\"\n"
                   "\r\n\nShort\x1A");
  EXPECT_THAT(user.shown, IsEmpty());
  EXPECT_THAT(NamesOf(books), ElementsAre("Caf\xE9", "Short"));
  EXPECT_EQ(Text("Caf\xE9", "Notes"), "a,\"b\"\r\nc\x1E\x1A");
  EXPECT_EQ(Text("Caf\xE9", "Read"), "Yes");
  EXPECT_EQ(Text("Caf\xE9", "Cover"), "Hard");
  EXPECT_EQ(Text("Caf\xE9", "At"), "9:05PM");
  EXPECT_EQ(Text("Short", "Shelf"), "A1");

  // 0x81 cannot begin a UTF-8 character, so the text is read in the old code page, where it is the
  // u with two dots, stored as 0xFC.
  Import(tmpl, "M\x81ller\r\n");
  EXPECT_NE(FindObjByName(books, "M\xFCller"), kNone) << "not UTF-8, so code page 437";
}

// The question comes before anything is stored: after No even A, which fits, is missing. With no
// reply queued the second import goes on, and Shelf keeps its first five characters, so "too long"
// becomes "too l".
TEST_F(ImportTest, AsksBeforeAnythingIsCutOrLost) {
  const ImpTmpl tmpl = Template(FileFormat::kTab, {"Name", "Shelf", ""});
  user.replies = {Reply::kNo};
  EXPECT_FALSE(Import(tmpl, "A\tok\nB\ttoo long\n").completed);
  EXPECT_THAT(user.shown, ElementsAre(919));
  EXPECT_THAT(NamesOf(books), IsEmpty());
  Import(tmpl, "B\ttoo long");
  EXPECT_EQ(Text("B", "Shelf"), "too l");
}

// Ann's snowman lies in a skipped column and does no harm. Bob's is refused, and its place counts
// the columns of the input with the skipped one included, hence Field 3 for the second field that
// is named.
TEST_F(ImportTest, RefusesACharacterThatCannotBeStored) {
  const ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", "", "Notes"});
  const std::string snowman = "\xE2\x98\x83";
  const std::string contents = "Ann," + snowman + ",fine\nBob,x,let it " + snowman + "\n";
  EXPECT_FALSE(Import(tmpl, contents).completed);
  EXPECT_THAT(user.shown, ElementsAre(289)) << "no question about cutting";
  EXPECT_THAT(user.lastText,
              AllOf(HasSubstr("Record 2, Field 3"),
                    HasSubstr("character that Vantrell cannot store"), HasSubstr("'let it ?'")))
      << "a skipped column may hold anything";
  EXPECT_THAT(NamesOf(books), IsEmpty());
}

TEST_F(ImportTest, ARefusedValueStopsItBeforeAnyChange) {
  BuildObj(books, "Old");
  const std::pair<std::string, std::string> cases[] = {
      {"Pages", "numeric"}, {"Price", "currency"},     {"Bought", "date"},
      {"At", "time"},       {"Cover", "radio button"}, {"Read", "check box"}};
  for (const auto& [field, reason] : cases) {
    ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", field});
    // With this rule a late check would show: Old must still exist after all six refusals, so the
    // values are checked before the deletion. An empty value, as in the first record, is accepted.
    tmpl.dupRule = DupRule::kDeleteAllFirst;
    Import(tmpl, "Good,\nBad,zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\n");
    EXPECT_THAT(user.shown, ElementsAre(289));
    EXPECT_THAT(user.lastText, AllOf(HasSubstr("Record 2, Field 2"), HasSubstr(reason),
                                     HasSubstr("'zzzzzzzzzzzzzzzzzzzzzz...'")));
  }
  Import(Template(FileFormat::kComma, {"Pages", "Name"}), "1,\n");
  EXPECT_THAT(user.shown, ElementsAre(286));
  EXPECT_THAT(NamesOf(books), ElementsAre("Old"));
}

TEST_F(ImportTest, AMandatoryFieldNeedsAValueOrADefault) {
  BuildFld(people, {"Town", FldType::kText, kFldMandatory, "Leeds"});
  Import(Template(FileFormat::kComma, {"Name", "Town"}, people), "Ann,\n");
  EXPECT_EQ(TextOf(people, GetFirstObj(people), "Town"), "Leeds");
  // Town now gets by with its default, but Age has none, and a mandatory field stops the import
  // even though the template does not mention it.
  BuildFld(people, {"Age", FldType::kNumber, kFldMandatory});
  Import(Template(FileFormat::kComma, {"Name"}, people), "Bob\n");
  EXPECT_THAT(user.shown, ElementsAre(295));
}

TEST_F(ImportTest, TreatsDuplicatesByTheRule) {
  struct Case {
    DupRule rule;
    std::vector<int> questions;
    std::string pages, shelf;
    size_t items;
  };
  // Emma starts with Pages 1 and Shelf Z9, and "EMMA,2" matches it despite the case. Replacing all
  // resets Shelf, which is not imported, to its default A1; replacing the imported fields keeps
  // Z9. Adding as new gives Emma, EMMA, New and Other, so 4 items, with the old Emma still first.
  const Case cases[] = {{DupRule::kReplaceAll, {}, "2", "A1", 3},
                        {DupRule::kReplaceImported, {}, "2", "Z9", 3},
                        {DupRule::kAskReplaceAll, {921}, "2", "A1", 3},
                        {DupRule::kAskReplaceImported, {921}, "2", "Z9", 3},
                        {DupRule::kAddAsNew, {}, "1", "Z9", 4},
                        {DupRule::kSkip, {}, "1", "Z9", 3},
                        {DupRule::kDeleteAllFirst, {920}, "2", "A1", 2}};
  for (const Case& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.rule));
    const ClassNum category =
        BuildClass(Format("Rule %d", static_cast<int>(test.rule)),
                   {{"Pages", FldType::kNumber}, {.name = "Shelf", .attrText = "A1"}});
    BuildObj(category, "Emma", {{"Pages", "1"}, {"Shelf", "Z9"}});
    BuildObj(category, "Other");
    ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", "Pages"}, category);
    tmpl.dupRule = test.rule;
    Import(tmpl, "EMMA,2\nNew,3\n");
    EXPECT_THAT(user.shown, ElementsAreArray(test.questions));
    EXPECT_EQ(TextOf(category, GetFirstObj(category), "Pages"), test.pages);
    EXPECT_EQ(TextOf(category, GetFirstObj(category), "Shelf"), test.shelf);
    EXPECT_EQ(NamesOf(category).size(), test.items);
  }
}

// The clarify field is compared as a date, not as text: 03/04/2021 equals the stored 3/4/21 and
// replaces that item, while 5/6/2022 makes a second Emma.
TEST_F(ImportTest, TheClarifyFieldTellsNamesakesApartHoweverItIsSpelled) {
  ClassEntry entry = GetClassEntry(books);
  entry.clarifyField = Fld(books, "Bought");
  ASSERT_TRUE(WriteClassEntry(books, entry));
  const ObjNum first = BuildObj(books, "Emma", {{"Bought", "3/4/21"}});
  const ImportResult result =
      Import(Template(FileFormat::kComma, {"Name", "Bought"}), "Emma,03/04/2021\nEmma,5/6/2022\n");
  EXPECT_EQ(result.replaced, ObjSet{first});
  EXPECT_EQ(result.added.Count(), 1);
}

TEST_F(ImportTest, WhatWasStoredBeforeCancelStays) {
  ImpTmpl tmpl = Template(FileFormat::kComma, {"Name"});
  tmpl.asksBeforeAdding = true;
  // The replies go to A, B and C in turn; Cancel at C ends the import before D is reached.
  user.replies = {Reply::kNo, Reply::kYes, Reply::kCancel};
  const ImportResult result = Import(tmpl, "A\nB\nC\nD\n");
  EXPECT_FALSE(result.completed);
  EXPECT_EQ(result.added, ObjSet{FindObjByName(books, "B")});
  EXPECT_THAT(NamesOf(books), ElementsAre("B"));
}

TEST_F(ImportTest, FillsTheCategoryAndSaysSo) {
  std::string names;
  // Runs to kMaxObjs inclusive, which is one name more than the category can hold.
  for (int n = 0; n <= kMaxObjs; ++n) names += Format("P%d\n", n);
  ImpTmpl tmpl = Template(FileFormat::kComma, {"Name"}, people);
  tmpl.dupRule = DupRule::kSkip;
  EXPECT_EQ(Import(tmpl, names).added.Count(), kMaxObjs);
  EXPECT_THAT(user.shown, ElementsAre(922, 290));
}

TEST_F(ImportTest, ConnectsTheItemsThatExist) {
  const ObjNum adams = BuildObj(people, "Adams");
  const ObjNum zola = BuildObj(people, "Zola");
  const ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", "By People"});
  EXPECT_FALSE(Import(tmpl, "A,\n").metUnknownItem);
  // A value for a link lists items one to a line, so it has to be quoted, and zola finds Zola
  // despite the case. Nobody is reported as unknown but does not keep the other two from being
  // connected.
  EXPECT_TRUE(Import(tmpl, "B,\"zola\nNobody\nAdams\"\n").metUnknownItem);
  for (const ObjNum person : {adams, zola}) EXPECT_EQ(TextOf(people, person, "Wrote Books"), "B");
}

TEST_F(ImportTest, ReadsDbaseInAnyLocale) {
  const ScopedValue comma(Intl.decimalSep, ',');
  const ScopedValue point(Intl.thousandSep, '.');
  const std::vector<ImpColumn> columns{{.dbfType = 'C', .dbfLength = 4},
                                       {.dbfType = 'N', .dbfLength = 5},
                                       {.dbfType = 'N', .dbfLength = 5},
                                       {.dbfType = 'L', .dbfLength = 1}};
  const ImpTmpl tmpl = Template(FileFormat::kDbf, {"Name", "Pages", "Price", "Read"});
  const std::string table = Dbf(columns, {"*Gone 1.00 1.00F", " Caf\x82 2.00 3.50T"});

  // A record is 16 bytes long, so this cuts off exactly the last one and leaves fewer than the
  // header announces.
  Import(tmpl, table.substr(0, table.size() - 16));
  EXPECT_THAT(user.shown, ElementsAre(637));
  Import(tmpl, Dbf(columns, {" Odd  1.00 1.00?"}));
  EXPECT_THAT(user.shown, ElementsAre(289));
  Import(Template(FileFormat::kDbf, {"Name"}), table);
  EXPECT_THAT(user.shown, ElementsAre(294));
  // The number of columns is right here, but Read would take a character column and Name a logical
  // one.
  Import(Template(FileFormat::kDbf, {"Read", "", "", "Name"}), table);
  EXPECT_THAT(user.shown, ElementsAre(284));

  EXPECT_TRUE(Import(tmpl, table + '\x1A').completed);
  EXPECT_THAT(NamesOf(books), ElementsAre("Caf\xE9"));
  EXPECT_EQ(Text("Caf\xE9", "Pages"), "2");
  // The table writes 3.50 with a point in any locale. Read by the locale set above, the point
  // would be a group mark and the amount wrong.
  EXPECT_EQ(Text("Caf\xE9", "Price"), "$3,50");
  EXPECT_EQ(Text("Caf\xE9", "Read"), "Yes");
}

// As programs write amounts where groups are separated by a blank; a text keeps what it has.
TEST_F(ImportTest, ReadsNarrowNoBreakSpacesBetweenGroups) {
  const ScopedValue comma(Intl.decimalSep, ',');
  const ScopedValue blank(Intl.thousandSep, ' ');
  const ImpTmpl tmpl = Template(FileFormat::kTab, {"Name", "Pages", "Price"});
  EXPECT_TRUE(Import(tmpl, "Emma\t1\u202F234\t1\u202F234,50\n").completed);
  EXPECT_EQ(Text("Emma", "Pages"), "1 234");
  EXPECT_EQ(Text("Emma", "Price"), "$1 234,50");
  // In a name U+202F does not become a blank as it does in a number; it cannot be stored, so the
  // import is refused.
  EXPECT_FALSE(Import(tmpl, "Emma\u202FB\t1\t1\n").completed);
  EXPECT_THAT(NamesOf(books), ElementsAre("Emma"));
}

TEST_F(ImportTest, ReadsAnUnmarkedDbaseTableInUtf8) {
  const ImpTmpl tmpl = Template(FileFormat::kDbf, {"Name"});
  const std::vector<ImpColumn> columns{{.dbfType = 'C', .dbfLength = 8}};
  constexpr size_t kLanguageDriver = 29;
  // The first record's bytes would also be valid UTF-8, so only the mark decides: 0xE1 0x82 0x82
  // becomes 0xDF 0xE9 0xE9. Without the mark, 0xC3 0xAB is read as one character, 0xEB.
  for (const auto& [marked, record] :
       {std::pair{true, " \xE1\x82\x82     "}, {false, " Zo\xC3\xAB    "}}) {
    std::string table = Dbf(columns, {record});
    if (!marked) table[kLanguageDriver] = 0;
    EXPECT_TRUE(Import(tmpl, table).completed);
  }
  EXPECT_THAT(NamesOf(books), ElementsAre("Zo\xEB", "\xDF\xE9\xE9"))
      << "code page 437 when the table says so, however it looks";
}

TEST_F(ImportTest, ReadsDifAndRefusesItsFaults) {
  const ImpTmpl tmpl = Template(FileFormat::kDif, {"Name", "Pages"});
  const std::string name = "-1,0\nBOT\n1,0\n\"Emma\"\n";
  const std::string end = "-1,0\nEOD\n";
  // The last four have a fitting header and faulty data: one value where two are due, an unknown
  // word after a number, three values, and no end mark.
  const std::pair<std::string, std::vector<int>> faults[] = {
      {"Emma,12\n", {637}},
      {Dif("Other", 3, 2, end), {285, 637}},
      {Dif("Other", 2, 1, name + end), {276}},
      {Dif("Other", 2, 1, name + "0,12\nWHAT\n" + end), {277}},
      {Dif("Other", 2, 1, name + "0,12\nV\n0,13\nV\n" + end), {275}},
      {Dif("Other", 2, 1, name + "0,12\nV\n"), {275}}};
  for (const auto& [contents, messages] : faults) {
    Import(tmpl, contents);
    EXPECT_THAT(user.shown, ElementsAreArray(messages)) << contents;
  }
  EXPECT_THAT(NamesOf(books), IsEmpty());
  // From this producer the counts 10 and 2 are accepted for two fields, whereas 3 and 2 from
  // another brought message 285.
  EXPECT_TRUE(Import(tmpl, Dif("Excel", 10, 2, name + "0,12\nV\n" + end)).completed);
  EXPECT_EQ(Text("Emma", "Pages"), "12");
}

// The message names the file of the database that could not be written, not the import file,
// and no second message blames a record. The items stored before stay whole.
TEST_F(ImportTest, AFullDiskStopsItNamingTheFileThatCouldNotBeWritten) {
  const ImpTmpl tmpl = Template(FileFormat::kComma, {"Name", "Pages", "Notes"});
  constexpr int kRows = 300;
  std::string contents;
  for (int row = 1; row <= kRows; ++row) {
    // The zeros in the name make the sorted order that of the rows, and Notes grows by one
    // character a row, so a cut or misplaced value would show.
    contents += Format("Book %03d,%d,\"%s\"\n", row, row, std::string(row, 'n'));
  }
  {
    const FullDisk disk("*", dataDir, 400);
    EXPECT_FALSE(Import(tmpl, contents).completed);
  }
  EXPECT_THAT(user.shown, ElementsAre(637));
  EXPECT_THAT(user.lastText, HasSubstr("on the file '" + os::PathText(dataDir) + "/"));
  // From here on the test sees what reached the disk, not what was still in memory.
  Reopen();
  const std::vector<std::string> names = NamesOf(books);
  // The checks below mean something only if the disk filled midway, with some rows stored and
  // others not.
  ASSERT_GT(names.size(), 0);
  ASSERT_LT(names.size(), kRows);
  for (int row = 1; row <= std::ssize(names); ++row) {
    const std::string name = Format("Book %03d", row);
    ASSERT_EQ(names[row - 1], name);
    EXPECT_EQ(Text(name, "Pages"), std::to_string(row));
    EXPECT_EQ(Text(name, "Notes"), std::string(row, 'n'));
  }
}

}  // namespace
}  // namespace vantrell
