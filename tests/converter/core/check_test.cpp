#include "converter/core/pred/schema.h"
#include "engine/files/rule_file.h"
#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/settings/prefs.h"
#include "tests/converter/core/conversion_test.h"

namespace vantrell::converter {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::HasSubstr;

class CheckTest : public ConversionTest {
 protected:
  // The damage must be found in `file`. Afterwards the repaired database is open.
  void ExpectRepairOf(const std::string& file) {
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

TEST_F(CheckTest, DropsAConnectionWhoseEndsDisagree) {
  dir.Record("LINKS.PIM", 25, kEmploysEnd).Words(23, {kMeetings});
  ExpectRepairOf("objects.pim");
  EXPECT_FALSE(GetLinkDef(kWorksAtEnd).InUse());
  EXPECT_FALSE(GetFldDesc(kPeople, kWorksAt).InUse());
}

TEST_F(CheckTest, DropsTheConnectionThatACutFileHalves) {
  dir.files["LINKS.PIM"].resize(kDataHeaderSize + PredLinkDef::kStoredSize + 5);
  ExpectRepairOf("objects.pim");
  EXPECT_FALSE(GetLinkDef(kWorksAtEnd).InUse());
  EXPECT_FALSE(GetFldDesc(kPeople, kWorksAt).InUse());
}

TEST_F(CheckTest, MendsSettings) {
  dir.File("BOOT.MLW").Words(4, {kGone}).Byte(99, 3);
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
  dir.ItemName(kPeople, kAda).Text(0, "\tda").Words(26, {kZoe});
  ExpectRepairOf("obj00000.pim");
  EXPECT_THAT(NamesOf(kPeople), ElementsAre("Zoe", "\xC9mile"));
  EXPECT_EQ(TextOf(kFirms, kAcme, "employs People"), "");
}

TEST_F(CheckTest, MendsValuesButKeepsEmptyDatesAndTimes) {
  dir.ItemValue(kMeetings, 0, kUntil).Words(0, {36525});
  dir.ItemValue(kMeetings, 0, kStart).At(-1).Byte(0, 77);
  ExpectRepairOf("OBJ00001.DTL");
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kUntil), 20455);
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kStart), 540);
  EXPECT_EQ(GetObjFldShort(kMeetings, 1, kDay), kNoDate);
  EXPECT_EQ(GetObjFldShort(kMeetings, 1, kStart), kNoTime);

  dir.files.erase("OBJ00001.DTL");
  EXPECT_EQ(Convert(), ConvResult::kFailed);
}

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

TEST_F(CheckTest, MakesBothEndsOfAConnectionAgree) {
  dir.ConnectOneWay(kEmploysEnd, kAcme, kEmile);
  dir.ConnectOneWay(kEmploysEnd, kBolt, kDeletedPerson);
  ExpectRepairOf("links.pim");
  EXPECT_EQ(GetObjFldPlainText(kPeople, kEmile, kWorksAt), "Acme");
  EXPECT_EQ(TextOf(kFirms, kBolt, "employs People"), "Zoe");
}

TEST_F(CheckTest, SalvagesALongTextThatHasLostItsPlace) {
  dir.AddItem(kPeople, "Max", {{kNotes, "Still here"}});
  dir.File("E0000007.MED").Long(4 * kZoe, 10);
  ExpectRepairOf("E0000007.MED");
  EXPECT_EQ(TextOf(kPeople, kZoe, "Notes"), "");
  EXPECT_EQ(TextOf(kPeople, kAda + 1, "Notes"), "Still here");
  EXPECT_THAT(FileContents(target / "E0000007.LST"), HasSubstr("Second line"));
}

}  // namespace
}  // namespace vantrell::converter
