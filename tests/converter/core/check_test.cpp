/*
 * Damages a source directory in memory, converts it and looks at what the check logs and the
 * repair leaves. Most tests start from the sample; those about absent files or unknown field types
 * start from PlainDirectory, whose bytes are set without the builder. ExpectRepairOf converts the
 * same damage twice, first refusing the repair and then agreeing to it, and leaves the database
 * open for the test to read. The tests at the end cover damage that the repair cannot mend and
 * files that are cut short.
 */
#include "converter/core/pred/schema.h"
#include "engine/files/rule_file.h"
#include "engine/items/obj_fields.h"
#include "engine/records/color_tmpl.h"
#include "engine/records/ltr_tmpl.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/settings/prefs.h"
#include "exchange/impexp/imp_tmpl.h"
#include "tests/converter/core/conversion_test.h"

namespace vantrell::converter {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::HasSubstr;

// A little-endian number of `width` bytes at an offset of a file, which grows to hold it.
void Put(Bytes& file, size_t offset, int value, int width = 2) {
  // Grown first, as the bytes are then set by index. A file that is long enough keeps its size.
  file.resize(std::max(file.size(), offset + width));
  for (int byte = 0; byte < width; ++byte) file[offset + byte] = value >> 8 * byte;
}

// A text and its zero.
void Put(Bytes& file, size_t offset, std::string_view text) {
  // The zero goes in first, which makes room for the copy.
  Put(file, offset + text.size(), 0, 1);
  std::ranges::copy(text, file.begin() + offset);
}

// Offsets in objects.pim.
constexpr size_t kNotesRecord = 6;
// The header's 6 bytes are already in kNotesRecord, so field 3 lies at 6 + 43 + 210 = 259.
constexpr size_t FldDescAt(FldNum field) {
  return kNotesRecord + 43 + 70 * field;
}

// The least that Marlown 1.1 writes, byte by byte and without the builder: a category "Notes" of
// ten slots with a text field "Topic" and one item, without connections, and its calendar and
// Gantt settings switched off.
std::map<std::string, Bytes> PlainDirectory() {
  const Bytes header{'Q', 'Z', '0', '1', '1', 0};
  std::map<std::string, Bytes> files;
  for (const char* name : {"OBJECTS.PIM", "OBJ00000.PIM", "OBJ00000.DTL"}) files[name] = header;
  files["CALENDAR.MLW"] = files["GANTT.MLW"] = header;
  // One record of zeros for the one category, which is what switched off looks like.
  files["CALENDAR.MLW"].resize(6 + 26);
  files["GANTT.MLW"].resize(6 + 12);

  Bytes& classes = files["OBJECTS.PIM"];
  classes.resize(kNotesRecord + 3683);
  Put(classes, kNotesRecord, "Notes");
  // The 22 at offset 37 is the row length of an item: a tag, 20 characters of "Topic" and a zero.
  for (const auto& [offset, value] :
       std::initializer_list<std::pair<size_t, int>>{{21, 10}, {23, 160}, {25, 200}, {37, 22}}) {
    Put(classes, kNotesRecord + offset, value);
  }
  for (size_t view = 0; view < 5; ++view) Put(classes, kNotesRecord + 27 + 2 * view, -1);
  const std::tuple<const char*, int, int> fields[]{
      {"Save", 9, 0}, {"Cancel", 10, 0}, {"Name", 11, 25}, {"Topic", 0, 20}};
  for (FldNum field = 0; const auto& [name, type, maxLength] : fields) {
    const size_t at = FldDescAt(field);
    Put(classes, at, name);
    Put(classes, at + 21, type, 1);
    Put(classes, at + 22, field, 1);
    Put(classes, at + 27, maxLength);
    Put(classes, at + 29, 1);
    for (size_t word = 0; const int value : {8, 16 * field, 120, 12}) {
      Put(classes, at + 53 + 2 * word++, value);
    }
    Put(classes, at + 69, 2, 1);
    ++field;
  }

  // The chain starts at item 0, and the -1 behind the name ends it there.
  Put(files["OBJ00000.PIM"], 6, 0);
  Put(files["OBJ00000.PIM"], 8, "Alpha");
  Put(files["OBJ00000.PIM"], 8 + 26, -1);
  Put(files["OBJ00000.DTL"], 6, kFirstUserFld, 1);
  Put(files["OBJ00000.DTL"], 7, "Greek");
  // "Greek" fills only part of its field, so the row is grown to its full 22 bytes.
  files["OBJ00000.DTL"].resize(6 + 22);
  return files;
}

class CheckTest : public ConversionTest {
 protected:
  // The damage must be found in `file`. Afterwards the repaired database is open.
  void ExpectRepairOf(const std::string& file) {
    // Convert saves the source afresh and removes the target, so both runs meet the same damage.
    // The log of the first run has to be read before the second removes it. Resetting `host` also
    // clears the counts and turns the consent to repair on again.
    host = {};
    host.agreesToRepair = false;
    EXPECT_EQ(Convert(), ConvResult::kFailed);
    EXPECT_THAT(host.status, HasSubstr("(INFO-99)"));
    EXPECT_THAT(FileContents(target / "convert.log"), HasSubstr("Errors were found in " + file));
    host = {};
    ConvertAndOpen();
    EXPECT_EQ(host.repairQuestions, 1);
  }
};

// Losing Firms takes much with it: the connection, the field kWorksAt, the third column of the
// report and the filter of the list, which needed Bolt. The rule "Locals" goes as well, so that
// rule 0 is now the alarm. The accented name of Meetings is no damage.
TEST_F(CheckTest, DropsDamagedFieldsAndCategoriesAndWhatNeedsThem) {
  dir.Field(kPeople, kDouble).Byte(21, 99);
  dir.Category(kMeetings).Text(0, "\xC9v\xE9nements");
  dir.Category(kFirms).Words(21, {9000, 0, 0, 70, 70, 70});
  ExpectRepairOf("objects.pim");
  EXPECT_THAT(ListClasses(), ElementsAre(kPeople, kMeetings, kEveryone));
  EXPECT_FALSE(GetFldDesc(kPeople, kDouble).InUse());
  EXPECT_FALSE(GetFldDesc(kPeople, kWorksAt).InUse());
  EXPECT_FALSE(GetLinkDef(kWorksAtEnd).InUse());
  EXPECT_FALSE(os::Exists(target / "OBJ00003.DTL"));
  EXPECT_EQ(StoredView(kList)->filter, QualRec{.category = kPeople});
  EXPECT_EQ(StoredView(kReport)->Report().cols.size(), 2);
  EXPECT_EQ(StoredView(kReport)->sortKeys[2].field, kBorn);
  EXPECT_EQ(ReadRule(0).value().record.trigger.Type(), TrigType::kItemAlarm);
}

// The forward end runs from People to Firms, but its reverse now leads from Firms to Meetings.
// Neither end survives, nor does the field that showed the connection.
TEST_F(CheckTest, DropsAConnectionWhoseEndsDisagree) {
  dir.Record("LINKS.PIM", 25, kEmploysEnd).Words(23, {kMeetings});
  ExpectRepairOf("objects.pim");
  EXPECT_FALSE(GetLinkDef(kWorksAtEnd).InUse());
  EXPECT_FALSE(GetFldDesc(kPeople, kWorksAt).InUse());
}

TEST_F(CheckTest, DropsTheConnectionThatACutFileHalves) {
  // Keeps the first end whole and five bytes of the second. The whole one has to go too, as it has
  // lost its partner.
  dir.files["LINKS.PIM"].resize(kDataHeaderSize + PredLinkDef::kStoredSize + 5);
  ExpectRepairOf("objects.pim");
  EXPECT_FALSE(GetLinkDef(kWorksAtEnd).InUse());
  EXPECT_FALSE(GetFldDesc(kPeople, kWorksAt).InUse());
}

TEST_F(CheckTest, PutsAQuestionMarkForAControlCharacterThatStartsAConnectionName) {
  dir.Record("LINKS.PIM", 25, kEmploysEnd).Byte(0, '\x05');
  ExpectRepairOf("objects.pim");
  EXPECT_EQ(GetLinkDef(kEmploysEnd).name, "?mploys");
  // Names of ends are cut to 16 characters, here from "works at the firm of".
  EXPECT_EQ(GetLinkDef(kWorksAtEnd).name, "works at the fir");
  // The field in Firms is found by the name of its end followed by the category it leads to, so
  // the mended name shows here too.
  EXPECT_EQ(TextOf(kFirms, kAcme, "?mploys People"), "Ada");
}

TEST_F(CheckTest, MendsSettings) {
  // The word at 4 is the category of the phone log, here a deleted one, and the byte at 99 the
  // data bits of the modem.
  dir.File("BOOT.MLW").Words(4, {kGone}).Byte(99, 3);
  // The word at 4 held kStart; a check box cannot give a time. The alarm that was rule 1 is lost
  // with this setting.
  dir.Record("CALENDAR.MLW", 26, kMeetings).Words(4, {kRemind});
  dir.Record("LETTER.MLW", 29, 0).Words(25, {kGone});
  ExpectRepairOf("boot.mlw");
  ReadPrefs();
  EXPECT_EQ(Prefs.phoneLogCategory, kNone);
  EXPECT_EQ(Prefs.modem.dataBits, 8);
  EXPECT_FALSE(ReadRule(1));
  EXPECT_EQ(os::FileSize(DataFilePath(kLetterFile)), kDataHeaderSize);
}

TEST_F(CheckTest, RechainsNamesAndKeepsAccentedOnes) {
  // Ada was the end of the chain, so pointing her at Zoe closes a loop, and the tab spoils her
  // name. She is dropped, which also leaves Acme without anyone.
  dir.ItemName(kPeople, kAda).Text(0, "\tda").Words(26, {kZoe});
  ExpectRepairOf("obj00000.pim");
  EXPECT_THAT(NamesOf(kPeople), ElementsAre("Zoe", "\xC9mile"));
  EXPECT_EQ(TextOf(kFirms, kAcme, "employs People"), "");
}

TEST_F(CheckTest, MendsValuesButKeepsEmptyDatesAndTimes) {
  dir.ItemValue(kMeetings, 0, kUntil).Words(0, {36525});
  // One byte back from the value is its tag. Only the tag is wrong, so the time 540 must survive.
  dir.ItemValue(kMeetings, 0, kStart).At(-1).Byte(0, 77);
  ExpectRepairOf("OBJ00001.DTL");
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kUntil), 20455);
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kStart), 540);
  EXPECT_EQ(GetObjFldShort(kMeetings, 1, kDay), kNoDate);
  EXPECT_EQ(GetObjFldShort(kMeetings, 1, kStart), kNoTime);

  // `host` still agrees to a repair here, but values whose whole file is gone cannot be made up.
  dir.files.erase("OBJ00001.DTL");
  EXPECT_EQ(Convert(), ConvResult::kFailed);
}

// The filter is on Firms, yet its links lead elsewhere. One step along kEmploysEnd reaches People,
// where kBorn and kAda exist though Firms has neither; a second step along kWorksAtEnd leads back
// to Firms, where kAcme is valid. Just the last condition is dropped, since its person is deleted.
// The report view goes because there is no report 150.
TEST_F(CheckTest, JudgesAConditionByTheCategoryThatItReaches) {
  const PredBytes filter = dir.Record("VIEWS.PIM", 269, kBook).At(89).Words(0, {kFirms});
  filter.Words(2, {0, kEmploysEnd, -1, -1, kBorn, 9});
  filter.Words(2 + 43, {0, kEmploysEnd, kWorksAtEnd, kAcme, -1});
  filter.Words(2 + 2 * 43, {0, kEmploysEnd, -1, kAda, -1});
  filter.Words(2 + 3 * 43, {1, kEmploysEnd, -1, kDeletedPerson, -1});
  dir.Record("VIEWS.PIM", 269, kReport).Words(71, {150});
  ExpectRepairOf("views.pim");
  const auto conds = StoredView(kBook)->filter.conds;
  EXPECT_EQ(conds[0].field, kBorn);
  EXPECT_EQ(conds[1].secondLink, kWorksAtEnd);
  EXPECT_EQ(conds[2].item, kAda);
  EXPECT_EQ(conds[3], QualCond{});
  EXPECT_FALSE(StoredView(kReport));
}

// A bit on one side only is enough: Emile gets Acme on his own side as well. The bit for the
// deleted person is cleared instead, which leaves Bolt with Zoe.
TEST_F(CheckTest, MakesBothEndsOfAConnectionAgree) {
  dir.ConnectOneWay(kEmploysEnd, kAcme, kEmile);
  dir.ConnectOneWay(kEmploysEnd, kBolt, kDeletedPerson);
  ExpectRepairOf("links.pim");
  EXPECT_EQ(GetObjFldPlainText(kPeople, kEmile, kWorksAt), "Acme");
  EXPECT_EQ(TextOf(kFirms, kBolt, "employs People"), "Zoe");
}

TEST_F(CheckTest, SalvagesALongTextThatHasLostItsPlace) {
  // Max becomes item 4, and his block follows Zoe's in the same file, so it shows whether her bad
  // offset harms a neighbour.
  dir.AddItem(kPeople, "Max", {{kNotes, "Still here"}});
  // Offset 10 lies within the directory of offsets, which ends at 206, so it cannot be a block.
  // Her text is then no longer reachable from the item, but must turn up in the list file.
  dir.File("E0000007.MED").Long(4 * kZoe, 10);
  ExpectRepairOf("E0000007.MED");
  EXPECT_EQ(TextOf(kPeople, kZoe, "Notes"), "");
  EXPECT_EQ(TextOf(kPeople, kAda + 1, "Notes"), "Still here");
  EXPECT_THAT(FileContents(target / "E0000007.LST"), HasSubstr("Second line"));
}

// The first conversion shows that the plain directory is sound, even without links.pim; the log
// mentions that file but goes on. Without gantt.mlw the run ends before a repair is offered, so
// there is neither a question nor a warning, just the status and the log.
TEST_F(CheckTest, AMissingGanttFileEndsTheCheckAsDamageWithoutABox) {
  dir.files = PlainDirectory();
  ConvertAndOpen();
  EXPECT_EQ(GetObjFldPlainText(0, 0, kFirstUserFld), "Greek");

  dir.files.erase("GANTT.MLW");
  host = {};
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  EXPECT_EQ(host.warnings, "");
  EXPECT_EQ(host.repairQuestions, 0);
  EXPECT_EQ(host.status,
            "Your Norvex Marlown data is NOT in good repair!  Cannot continue conversion. "
            "(INFO-99)");
  EXPECT_EQ(FileContents(target / "convert.log"),
            "Could not open file 'links.pim'. Cannot continue conversion. (INFO 13)\r\n"
            "Starting data checking\r\n"
            "Errors were found in gantt.mlw.\r\n"
            "Your Norvex Marlown data is NOT in good repair!  Cannot continue conversion. "
            "(INFO-99)\r\n");
}

// Here the repair is offered, unlike with gantt.mlw. When it is accepted, the check logs that it
// finished, and the conversion fails only later, when it opens the file itself. That is why the
// second run shows a warning and the first does not.
TEST_F(CheckTest, AMissingCalendarFileIsDamageThatTheRepairCannotMend) {
  dir.files = PlainDirectory();
  dir.files.erase("CALENDAR.MLW");
  host.agreesToRepair = false;
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  EXPECT_EQ(host.warnings, "");
  EXPECT_EQ(host.repairQuestions, 1);
  EXPECT_THAT(FileContents(target / "convert.log"),
              HasSubstr("Starting data checking\r\n"
                        "Errors were found in calendar.mlw.\r\n"
                        "Your Norvex Marlown data is NOT in good repair!  Cannot continue "
                        "conversion. (INFO-99)\r\n"));

  host = {};
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  EXPECT_EQ(host.repairQuestions, 1);
  const std::string cannotOpen =
      "Could not open file 'calendar.mlw'. Cannot continue conversion. (INFO 13)";
  EXPECT_EQ(host.warnings, cannotOpen);
  EXPECT_EQ(host.status, cannotOpen);
  const std::string log = FileContents(target / "convert.log");
  EXPECT_THAT(log, HasSubstr("Errors were found in calendar.mlw.\r\n"
                             "Data checking finished successfully\r\n"));
  EXPECT_THAT(log, testing::EndsWith("Starting GAMMA 2\r\n" + cannotOpen + "\r\n"));
}

TEST_F(CheckTest, LogsAFieldOfNoKnownTypeAndDropsItInTheRepair) {
  dir.files = PlainDirectory();
  Bytes& classes = dir.files["OBJECTS.PIM"];
  // Slot 4 is the first free one behind "Topic". Its type has no meaning to the reader, which logs
  // this before the check begins; dropping the field must not disturb the text in slot 3.
  Put(classes, FldDescAt(4), "Mood");
  Put(classes, FldDescAt(4) + 21, 22, 1);
  host.agreesToRepair = false;
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  EXPECT_THAT(FileContents(target / "convert.log"),
              HasSubstr("Invalid field type.\r\n"
                        "Could not open file 'links.pim'. Cannot continue conversion. (INFO 13)\r\n"
                        "Starting data checking\r\n"
                        "Errors were found in objects.pim.\r\n"));

  host = {};
  ConvertAndOpen();
  EXPECT_EQ(host.repairQuestions, 1);
  EXPECT_FALSE(GetFldDesc(0, 4).InUse());
  EXPECT_EQ(GetObjFldPlainText(0, 0, kFirstUserFld), "Greek");
}

// Vantrell reads these record by record.
const std::pair<std::string_view, size_t> kRecordFiles[]{
    {kClassFile, ClassRec::kStoredSize},  {kClassSpecFile, ClassSpec::kStoredSize},
    {kLinkFile, LinkDef::kStoredSize},    {kViewFile, ViewRec::kStoredSize},
    {kColorFile, ColorTmpl::kStoredSize}, {kImportFile, ImpTmpl::kStoredSize},
    {kLetterFile, LtrTmpl::kStoredSize}};

TEST_F(CheckTest, ACutSourceGivesWholeFilesThatOpen) {
  // Cuts each file to about three fifths, so 100 bytes become 61, mostly in the middle of a
  // record. The minimum keeps an empty file from growing.
  for (auto& [name, file] : dir.files) file.resize(std::min(file.size(), file.size() * 3 / 5 + 1));
  // Ends inside the first category, whose record alone takes 3683 bytes.
  dir.files["OBJECTS.PIM"].resize(1000);
  dir.files["VIEWS.PIM"].clear();
  ConvertAndOpen();
  EXPECT_EQ(host.repairQuestions, 1);
  for (const auto& [name, recordSize] : kRecordFiles) {
    const std::optional<uint64_t> size = os::FileSize(DataFilePath(name));
    // An absent file counts as one with a header and no records. Any remainder would mean that a
    // part of a record was written.
    EXPECT_EQ((size.value_or(kDataHeaderSize) - kDataHeaderSize) % recordSize, 0) << name;
  }
}

TEST_F(CheckTest, FailsWhenTheMergedFileEndsInsideTheRecordOfACategory) {
  // Four whole records leave that of kEveryone, number 4, with just ten bytes. Agreeing to a
  // repair does not help here.
  dir.files["OBJSPEC.PIM"].resize(kDataHeaderSize + 4 * ClassSpec::kStoredSize + 10);
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  const std::string cut =
      "Could not read from file 'objspec.pim'. Cannot continue conversion. (INFO 4)";
  EXPECT_EQ(host.warnings, cut);
  EXPECT_THAT(FileContents(target / "convert.log"), testing::EndsWith(cut + "\r\n"));
}

}  // namespace
}  // namespace vantrell::converter
