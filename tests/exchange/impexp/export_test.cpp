/*
 * Exports one richly filled item in the various file formats and compares the bytes written, then
 * checks that files can be read back and that archiving deletes nothing too early. The base class
 * supplies the categories and the monitor, and the constructor here adds the items. Expected
 * values are spelled out in full, so a change to quoting, padding or encoding shows up as a
 * failure.
 */
#include "engine/items/obj_delete.h"
#include "engine/items/obj_order.h"
#include "exchange/impexp/formats/dbf.h"
#include "tests/exchange/impexp/impexp_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using testing::ElementsAre;

class ExportTest : public ImpExpTest {
 protected:
  // Zola is created and linked before Adams, but the exports list Adams first: linked names come
  // out sorted.
  ExportTest() {
    BuildObj(people, "Zola");
    BuildObj(people, "Adams");
    BuildObj(books, kName,
             {{"Pages", "1200"},
              {"Price", "-0.05"},
              {"Bought", "3/4/2021"},
              {"At", "9:05 PM"},
              {"Read", "Yes"},
              {"Cover", "Hard"},
              {"Notes", "One, \"two\"\r\nthree"},
              {"By People", "Zola"},
              {"By People", "Adams"}});
  }

  // Held with one byte per accented letter, E9 and E8. Text formats write them as two UTF-8 bytes
  // each, and dBase as 82 and 8A.
  static constexpr char kName[] = "Th\xE9r\xE8se";
};

TEST_F(ExportTest, WritesDelimitedText) {
  // Cell has no value and comes out with nothing between its commas, just like the skipped column,
  // while Double is worked out as 1200 * 2.
  BuildFld(books, {"Cell", FldType::kExcelCell});
  EXPECT_EQ(Export(Template(FileFormat::kComma,
                            {"Name", "", "Price", "Cell", "Double", "Read", "Notes", "By People"})),
            "\"Th\xC3\xA9r\xC3\xA8se\",,\"-0.05\",,\"2400\",\"TRUE\","
            "\"One, \"\"two\"\"\r\nthree\",\"Adams\r\nZola\"\r\n");
}

TEST_F(ExportTest, ATelephoneLosesTheBlanksOfItsMask) {
  BuildFld(books, {"Phone", FldType::kTelephone});
  EditObj(books, FindObjByName(books, kName), {{"Phone", "(212)555-0110"}});
  BuildObj(books, "Unlisted");
  EXPECT_EQ(Export(Template(FileFormat::kComma, {"Name", "Phone"})),
            "\"Th\xC3\xA9r\xC3\xA8se\",\"(212)555-0110\"\r\n\"Unlisted\",\"\"\r\n");
}

TEST_F(ExportTest, WritesFixedPositionsOnOneLine) {
  ImpTmpl tmpl = Template(FileFormat::kFixed, {"Name", "Notes", "By People"});
  // Positions count from 1 and include both ends. They count characters, not bytes, so 2 to 5
  // takes four letters of the name. Columns need not be in order, and only the first line of a
  // longer value is written.
  tmpl.columns = {{{.start = 2, .end = 5}, {.start = 15, .end = 30}, {.start = 7, .end = 14}}};
  EXPECT_EQ(Export(tmpl), " Th\xC3\xA9r Adams   One, \"two\"      \r\n");
}

TEST_F(ExportTest, WritesDif) {
  EXPECT_EQ(Export(Template(FileFormat::kDif, {"Cover", "", "Price", "Read"})),
            "TABLE\r\n0,1\r\n\"Vantrell\"\r\nVECTORS\r\n0,4\r\n\"\"\r\nTUPLES\r\n0,1\r\n\"\"\r\n"
            "DATA\r\n0,0\r\n\"\"\r\n-1,0\r\nBOT\r\n1,0\r\n\"Hard\"\r\n1,0\r\n\"\"\r\n"
            "0,-0.05\r\nV\r\n0,1\r\nTRUE\r\n-1,0\r\nEOD\r\n");
}

TEST_F(ExportTest, WritesDbase) {
  const std::string table =
      Export(Template(FileFormat::kDbf, {"Name", "Price", "", "Bought", "Read", "Double"}));
  // One record; a header of 225 bytes, which is 32 + 6 * 32 + 1; and records of 70 bytes, which is
  // 1 + 35 + 12 + 1 + 8 + 1 + 12.
  EXPECT_EQ(table.substr(0, 12), std::string("\3\x7E\3\x0B\1\0\0\0\xE1\0\x46\0", 12));
  EXPECT_EQ(table.substr(12, 20), std::string(17, '\0') + "\1" + std::string(2, '\0'))
      << "code page 437, for other programs";
  // A skipped column still takes up its place, as a text column one character wide named after its
  // number.
  EXPECT_EQ(ReadDbfHeader(table)->columns[2], (ImpColumn{"FIELD3", kNone, kNone, 'C', 1, 0}));
  // Offset 224 is the last byte of the header, the carriage return after the six column
  // descriptions.
  EXPECT_EQ(table.substr(224),
            "\r Th\x82r\x8Ase" + std::string(28, ' ') + "       -0.05 20210304T     2400.00");
}

TEST_F(ExportTest, FitsNumbersToASampleColumnOrFails) {
  ImpTmpl tmpl = Template(FileFormat::kDbfSample, {"Price", "Pages"});
  tmpl.columns[0] = {.dbfType = 'N', .dbfLength = 7, .dbfDecimals = 3};
  tmpl.columns[1] = {.dbfType = 'N', .dbfLength = 4};
  EXPECT_THAT(Export(tmpl), testing::EndsWith("\r  -0.0501200"));
  // 1200 needs four digits, so a width of 3 must fail with 270 instead of cutting the number.
  tmpl.columns[1].dbfLength = 3;
  EXPECT_FALSE(ExportFile(tmpl, {file}, user));
  EXPECT_THAT(user.shown, ElementsAre(270));
}

TEST_F(ExportTest, EveryFormatReadsBackWhatItWrote) {
  const std::vector<std::string> fields{"Name", "Pages", "Price", "Bought", "At", "Read", "Cover"};
  const std::string before = Export(Template(FileFormat::kComma, fields));
  for (const FileFormat format : {FileFormat::kComma, FileFormat::kTab, FileFormat::kFixed,
                                  FileFormat::kDbf, FileFormat::kDif}) {
    ImpTmpl tmpl = Template(format, fields);
    // Gives column n the ten positions from n * 10 + 1, so the seven columns cover 1 to 70; fixed
    // text cannot do without them.
    for (int at = 0; at < tmpl.columnCount; ++at)
      tmpl.columns[at] = {"", at * 10 + 1, at * 10 + 10};
    const std::string written = Export(tmpl);
    // The category is emptied first, so that what is exported afterwards can only come from the
    // import.
    ASSERT_TRUE(DeleteObjSet(books, *GetClassObjSet(books)));
    EXPECT_TRUE(Import(tmpl, written).completed) << user.lastText;
    EXPECT_EQ(Export(Template(FileFormat::kComma, fields)), before);
  }
}

TEST_F(ExportTest, ArchivesOnlyOnceTheFileIsSafe) {
  BuildObj(books, "Thin", {{"Pages", "10"}});
  const ImpTmpl tmpl = Template(FileFormat::kTab, {"Name", "Pages"});
  ExportJob job{.path = file, .filter = {books}, .archive = true};
  // Thin with 10 pages matches and the item with 1200 does not, so exactly one item is to be
  // archived.
  job.filter.conds[0] = {.field = Fld(books, "Pages"), .op = QualOp::kLessThan, .value = "99"};
  PutFile(file, "earlier");
  {
    const FullDisk full("*file*");
    EXPECT_FALSE(ExportFile(tmpl, job, user));
  }
  // The very first step now reports a cancel. Neither this nor the full disk may touch the earlier
  // file or delete an item.
  user.stepsLeft = 0;
  EXPECT_FALSE(ExportFile(tmpl, job, user));
  EXPECT_EQ(FileContents(file), "earlier");
  EXPECT_EQ(NamesOf(books).size(), 2u);

  user.stepsLeft = INT_MAX;
  EXPECT_TRUE(ExportFile(tmpl, job, user));
  EXPECT_THAT(NamesOf(books), ElementsAre(kName));
  EXPECT_FALSE(ExportFile(tmpl, job, user)) << "nothing is left to export";
  EXPECT_EQ(FileContents(file), "\"Thin\"\t\"10\"\r\n");
  // The full disk gave 638 and the empty export 278; the cancel in between showed no message.
  EXPECT_THAT(user.shown, ElementsAre(638, 278));
}

}  // namespace
}  // namespace vantrell
