/*
 * Converts the sample directory and reads the result back through the engine's own functions, to
 * show that values, views, forms, rules and preferences arrive in a shape the engine can use. A
 * test may first edit dir, the directory in memory, which the conversion then takes as its source.
 * ConvertAndOpen() leaves the new database open for the readers, while Convert() serves tests that
 * look at files or at the result code. A test that converts more than once replaces or edits dir
 * between the runs.
 */
#include "engine/files/rule_file.h"
#include "engine/items/obj_fields.h"
#include "engine/query/filter.h"
#include "engine/records/color_tmpl.h"
#include "engine/records/ltr_tmpl.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/settings/prefs.h"
#include "engine/values/date.h"
#include "engine/values/phone_mask.h"
#include "platform/os/format.h"
#include "schema/forms/form_file.h"
#include "schema/forms/form_layout.h"
#include "tests/converter/core/conversion_test.h"

namespace vantrell::converter {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::StartsWith;

using PhasesTest = ConversionTest;

TEST_F(PhasesTest, ConvertsEveryKindOfValueAndRegistersTheDatabase) {
  // A fatal assertion inside a helper returns from that helper alone; this wrapper ends the test
  // as well, so that nothing below reads a database that did not open.
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  EXPECT_EQ(host.repairQuestions, 0);
  EXPECT_EQ(host.warnings, "");
  EXPECT_THAT(ReadDbList(), ElementsAre(DbEntry{"Office", target}));

  EXPECT_THAT(ListClasses(), ElementsAre(kPeople, kMeetings, kFirms, kEveryone));
  EXPECT_EQ(GetClassEntry(kPeople).recordLength, CalcObjRecLen(GetClassFlds(kPeople)));
  EXPECT_EQ(GetClassEntry(kPeople).nextSequence, 104);
  EXPECT_EQ(GetFldDesc(kPeople, kNotes).maxLength, 200);
  EXPECT_EQ(ReadClassRes(kPeople, kCity), "Paris");
  // Names are cut at 16 characters, here in the middle of "firm". The report's name in
  // ConvertsViewsAndReports is cut at the same length.
  EXPECT_EQ(GetLinkDef(kWorksAtEnd).name, "works at the fir");
  // The accented capital is the single byte C9, and it sorts behind Z.
  EXPECT_THAT(NamesOf(kPeople), ElementsAre("Ada", "Zoe", "\xC9mile"));
  EXPECT_THAT(NamesOf(kMeetings), ElementsAre("Board", "Some time"));
  // This category merges people and firms, so its list holds the names of both in one order.
  EXPECT_THAT(NamesOf(kEveryone), ElementsAre("Acme", "Ada", "Bolt", "Zoe", "\xC9mile"));

  const std::pair<FldNum, std::string> texts[]{
      {kCity, "Lyon"},
      {kLetter, target / "letters/00000001.txt"},
      {kNotes, "First line\r\nSecond line"},
      {kStatus, "Client"},
      {kContract, "C:\\DOC\\ZOE.DOC"},
      {kBudget, "PLAN.XLS!R1C2"},
      {kDouble, "6"},
      {kSerial, "101"},
      {kWorksAt, "Bolt"},
  };
  for (const auto& [field, text] : texts) EXPECT_EQ(GetObjFldPlainText(kPeople, kZoe, field), text);
  // The stored string is the bare file name. The letter above is read as plain text instead, which
  // gives the full path below the target.
  EXPECT_EQ(GetObjFldStr(kPeople, kZoe, kPortrait), "00000001.014");
  EXPECT_EQ(GetObjFldLong(kPeople, kZoe, kSalary), 123456);
  EXPECT_EQ(GetObjFldStr(kPeople, kZoe, kPhone), "(415) 5551234");
  EXPECT_EQ(GetObjFldStr(kPeople, kEmile, kPhone), "0033123456789");
  EXPECT_EQ(GetObjFldStr(kPeople, kAda, kLetter), "");
  EXPECT_EQ(GetObjFldShort(kPeople, kZoe, kBorn), MakeDayNum(1, 1, 1961));
  EXPECT_EQ(GetObjFldShort(kPeople, kAda, kBorn), kNoDate);
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kDay), MakeDayNum(3, 11, 1993));
  EXPECT_EQ(GetObjFldShort(kMeetings, 0, kStart), 540);
  // Reads a link from the firm's side, so both directions have to agree on who works where.
  EXPECT_EQ(TextOf(kFirms, kAcme, "employs People"), "Ada");
}

TEST_F(PhasesTest, LeavesOnlyFinishedFiles) {
  ASSERT_EQ(Convert(), ConvResult::kConverted);
  std::map<std::string, Bytes> files = FilesBelow(target);
  // These three are carried over byte for byte. extract() also takes them out of the map, as it
  // does the two letter texts below, so that the header check further down meets only files in the
  // new format.
  for (const char* name : {"LOCAL.DIC", "DATA.INI", "PHONE.LOG"}) {
    EXPECT_EQ(files.extract(name).mapped(), dir.files[name]);
  }
  EXPECT_EQ(TextBeforeZero(files.extract("tmplts/PIM00000.txt").mapped()), "Dear (%Name%),");
  EXPECT_EQ(TextBeforeZero(files.extract("letters/00000001.txt").mapped()), "Dear Zoe,");
  for (const auto& [name, bytes] : files) EXPECT_THAT(AsText(bytes), StartsWith("QZ030")) << name;
  // The log, the working file and old files whose content has moved elsewhere must not outlive a
  // successful conversion.
  for (const char* spent : {"convert.log", "~convert.mlw", "REPORTS.PIM", "GANTT.MLW",
                            "CALENDAR.MLW", "TAGGED.MLW", "TRANSFER.MLW", "OBJ00000.PIM"}) {
    EXPECT_FALSE(files.contains(spent)) << spent;
  }
  EXPECT_TRUE(files.contains("E0000303.MED")) << "A field without texts needs its store too.";
  EXPECT_EQ(GetWord(files["IMPORT.MLW"], 6 + 58), 0x50);
}

TEST_F(PhasesTest, ConvertsViewsAndReports) {
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  const ViewRec list = StoredView(kList).value();
  EXPECT_EQ(list.iconLabel, "Staff");
  EXPECT_EQ(list.flags, kViewOnBar | kViewOnMenu);
  EXPECT_THAT(list.Report().cols,
              ElementsAre(Field(&RptCol::field, kNameFld), Field(&RptCol::field, kCity)));
  // Runs the converted filter instead of comparing its parts: a wrong field, operator or value
  // would select other people than Zoe.
  EXPECT_THAT(BuildQualSet(list.filter).value().Items(), ElementsAre(kZoe));

  EXPECT_EQ(StoredView(kBook)->Book(), (BookLyt{{kPhone, kNotes, kNone, kNone}, {1, 5, 0, 0}}));
  EXPECT_FALSE(StoredView(kDiagram));
  EXPECT_EQ(StoredView(View::kCalendar)->Calendar(), (CalViewLyt{480, kDay, kStart, kEnd, 0, 15}));
  EXPECT_EQ(Stored<ColorTmpl>(kColorFile, 0).value().slots[kCheckedSlot].color, 4);
  EXPECT_EQ(StoredView(kGantt)->Gantt(), (GanttLyt{kDay, kUntil}));
  // A report that no view used still gets a view of its own, and it is the last one stored, as the
  // next line checks.
  EXPECT_EQ(StoredView(kUnusedReport)->name, "A report that no");
  EXPECT_FALSE(StoredView(kUnusedReport + 1));

  const ViewRec pay = StoredView(kReport).value();
  EXPECT_EQ(pay.sortKeys, (ViewSortKeys{{{kNameFld}, {}, {kBorn, false}, {}}}));
  const std::vector<RptCol> cols = pay.Report().cols;
  ASSERT_EQ(cols.size(), 3);
  // The font index is taken from the first column because its number is not fixed. The two columns
  // share a face, and the size and the italics belong to the column.
  EXPECT_EQ(cols[1], (RptCol{.field = kSalary,
                             .includeLabel = true,
                             .total = true,
                             .align = RptAlign::kRight,
                             .indent = {25},
                             .width = 12,
                             .font = {cols[0].font.index, 120, kFontItalic}}));
  EXPECT_EQ(GetFontRec(cols[1].font.index), (FontRec{"Tms Rmn", 0x12}));
  EXPECT_EQ(cols[2].subField, kNameFld);
  EXPECT_EQ(cols[2].height, 5);
}

TEST_F(PhasesTest, BuildsAFormWithEveryFieldInTheOldOrder) {
  // Both edits have to precede the conversion. The first puts the city at the end of the tab
  // order; the second gives the phone a box of 4 by 0, which comes out as 1 by 1 and not as an
  // empty one.
  dir.Field(kPeople, kCity).Byte(22, 200);
  dir.Field(kPeople, kPhone).Words(57, {4, 0});
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  const DetailForm form = ReadForm(kPeople, 0).value();
  EXPECT_EQ(form.header.size.width, 847);
  EXPECT_EQ(ReadForm(kFirms, 0).value().header.filter.category, kFirms);
  EXPECT_FALSE(os::Exists(target / LytFileName(kEveryone))) << "Merged categories have none.";

  const std::vector<FldNum> order = BuildTabOrder(GetClassFlds(kPeople), form.body);
  // Equal counts show that the tab order drops no field of the category.
  ASSERT_EQ(order.size(), ListFlds(GetClassFlds(kPeople)).size());
  EXPECT_EQ(order.back(), kCity);
  EXPECT_EQ(form.body[kBorn].size, (FormSize{24, 1}));
  EXPECT_EQ(form.body[kCity].size, (FormSize{29, 1}));
  EXPECT_TRUE(form.body.LabelAttrs(kCity).labelAbove);
  EXPECT_EQ(form.body[kPhone].size, (FormSize{1, 1}));
  EXPECT_EQ(form.body[kLetter].size, kDataFileBoxSize);
  EXPECT_EQ(form.body[kPortrait].imageStyle, kFldKeepShape);
  EXPECT_EQ(GetFontRec(form.body[kContract].labelFont.index)->face, "SYSTEM");
}

TEST_F(PhasesTest, ConvertsRulesAlarmsLettersAndPreferences) {
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  const Rule rule = ReadRule(0).value();
  EXPECT_EQ(rule.record.trigger.filter.conds[0].value, "Paris");
  const StrRef firm = std::get<EditItemAct>(rule.record.actions[0].data).values[kWorksAt];
  // The stored entry includes its closing zero, so the expected view is given the length 5. Built
  // from the literal alone it would stop at 4 and not match.
  EXPECT_EQ(AsText(rule.strings.GetStrEntry(firm)), std::string_view("Acme\0", 5));

  // Alarms from the calendar become rules too and are numbered behind the converted agents.
  // Without AUTO.MLW the same alarm is rule 0, as ConvertsDirectoriesThatLackWhatIsOptional shows.
  const Rule alarm = ReadRule(1).value();
  EXPECT_EQ(alarm.record.name, "Meetings Item Alarm");
  EXPECT_EQ(std::get<ItemAlarmTrig>(alarm.record.trigger.data),
            (ItemAlarmTrig{true, kDay, kStart, 15, GetToday(), 630}));
  EXPECT_THAT(BuildQualSet(alarm.record.trigger.filter).value().Items(), ElementsAre(0));
  EXPECT_THAT(alarm.strings.GetText(std::get<MessageBoxAct>(alarm.record.actions[0].data).message),
              HasSubstr("Date: (%Day%)"));

  EXPECT_EQ(Stored<LtrTmpl>(kLetterFile, 0), (LtrTmpl{"Greeting", kPeople, "pim00000.txt"}));
  // Fills the global Prefs from the new database; the checks below would otherwise see whatever
  // was there before.
  ReadPrefs();
  EXPECT_EQ(
      Prefs.modem,
      (ModemPrefs{
          .port = kNone, .baud = 1200, .dataBits = 7, .timeoutSeconds = 45, .accessCode = "9,"}));
  EXPECT_EQ(Prefs.phone.mask, kStrDefaultPhoneTemplate.text);
  EXPECT_EQ(Prefs.phone.longDistancePrefix, "1");
  EXPECT_EQ(Prefs.phoneLogCategory, kMeetings);
  EXPECT_TRUE(Prefs.showCommandBar);
}

TEST_F(PhasesTest, ConvertsDirectoriesThatLackWhatIsOptional) {
  dir.files.erase("AUTO.MLW");
  dir.File("BOOT.MLW").Text(16, "");
  dir.files["BOOT.MLW"].resize(6 + 151);
  dir.File("VIEWS.PIM").Words(69, {-1});
  // Field 999 does not exist in the category. The whole layout then falls back to an empty one,
  // and the valid start field is not kept by itself.
  dir.Record("GANTT.MLW", 12, kMeetings).Words(0, {0, 999, kStart, 7});
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  EXPECT_EQ(host.repairQuestions, 0);
  EXPECT_EQ(ReadRule(0).value().record.trigger.Type(), TrigType::kItemAlarm);
  EXPECT_EQ(GetObjFldStr(kPeople, kZoe, kPhone), "4155551234");
  EXPECT_FALSE(StoredView(kList));
  EXPECT_EQ(StoredView(View::kCalendar)->Calendar().startTime, 540);
  EXPECT_EQ(StoredView(kGantt)->Gantt(), GanttLyt{});

  // Now a directory with almost nothing in it: one link record at index 1, which leaves index 0 as
  // a gap that must read as not in use.
  dir = PredDirBuilder();
  dir.Record("LINKS.PIM", 25, 1);
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  EXPECT_FALSE(GetLinkDef(0).InUse());
}

TEST_F(PhasesTest, ATelephoneNumberShowsAllItsDigitsInTheNewTemplate) {
  const std::function<void(PredDirBuilder&)> boots[]{
      [](PredDirBuilder&) {},
      [](PredDirBuilder& old) { old.files.erase("BOOT.MLW"); },
      [](PredDirBuilder& old) { old.File("BOOT.MLW").Text(16, "(###) ### ####"); },
  };
  for (const auto& boot : boots) {
    // Starts from a fresh sample, so that one case's change to BOOT.MLW does not carry over to the
    // next.
    dir = sample::Directory();
    boot(dir);
    ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
    // FitPhoneToMask() is given no mask, so the preferences have to be read first.
    ReadPrefs();
    const std::string shown =
        FitPhoneToMask(GetObjFldStr(kPeople, kZoe, kPhone).value(), PhoneFit::kEdit);
    EXPECT_EQ(StripPhoneToAlnum(shown), "4155551234") << Prefs.phone.mask;
  }
}

TEST_F(PhasesTest, WarnsOfViewsAndAgentsBeyondTheLimits) {
  // The sample has views of its own, so adding kMaxViews more is sure to pass the limit.
  for (int n = 0; n < kMaxViews; ++n) dir.AddView("Again", 0, kFirms);
  for (int n = 0; n < 60; ++n) {
    dir.AddRule("Again", kWorksAtEnd, kBolt);
    const ClassNum category =
        dir.AddCategory(Format("C%d", n), 1, {{"D", FldType::kDate}, {"T", FldType::kTime}});
    dir.Record("CALENDAR.MLW", 26, category).Words(0, {1, 3, 4, 4, -1, -1, 0, 0, -1, 0, 0, 1, 5});
  }
  ASSERT_NO_FATAL_FAILURE(ConvertAndOpen());
  EXPECT_THAT(host.warnings, AllOf(HasSubstr("number of views"), HasSubstr("number of agents")));
  EXPECT_FALSE(StoredView(kMaxViews));
  // With the sample's own agent there are 61, of which 50 are kept as rules 0 to 49. The alarms
  // follow, so the one from the sample's calendar is rule 50: a flood of agents does not crowd out
  // the alarms.
  EXPECT_EQ(ReadRule(50).value().record.name, "Meetings Item Alarm");
  EXPECT_FALSE(ReadRule(kMaxRules));
}

TEST_F(PhasesTest, RefusesWhatVantrellCouldNotStoreWhole) {
  const ClassNum essays = dir.AddCategory("Essays", 5, {{"Text", FldType::kText, 78, 8, 430}});
  dir.AddItem(essays, "Long", {{kFirstUserFld, std::string(32636, 'x')}});
  EXPECT_EQ(Convert(), ConvResult::kFailed);
  EXPECT_THAT(host.status, StartsWith("Maximum multi-line"));

  // Drops the oversized item, which would otherwise fail this run before the path matters.
  dir = sample::Directory();
  Prepare();
  // Makes a path of 121 characters whatever the length of home: with 40 for home, 80 letters and a
  // separator are added. The directory itself is short enough to be created, but a file such as
  // letters/00000001.txt below it adds 21 and brings the path to 142.
  const Path deep = home / std::string(120 - home.native().size(), 'd');
  EXPECT_EQ(RunConversion({source, CreateNewDirPath(deep).value(), "Deep"}, host),
            ConvResult::kFailed);
  EXPECT_THAT(host.status, HasSubstr("less than 129 characters"));
}

}  // namespace
}  // namespace vantrell::converter
