/*
 * Fills a PredDirBuilder with the sample that the conversion tests start from. The numbers in the
 * enums of the header are not passed in: they come from the order in which categories, fields,
 * items and views are added, so a change of order here has to be made there too. Directory runs
 * the steps from the schema on, because items need the row length of their category and links and
 * rules need the connection ends.
 */
#include "tests/converter/builder/sample.h"

namespace vantrell::converter::sample {
namespace {

using enum FldType;

constexpr int kLabelAbove = 0x8000;

void AddSchema(PredDirBuilder& dir) {
  // A formula names a field by a letter counted from 96: kChildren is 8, which gives 104, so the
  // text is "h*2".
  const std::string doubled{static_cast<char>(96 + kChildren), '*', '2'};
  dir.AddCategory("People", 50,
                  {{"City", kText, 20, kLabelAbove, 1, "Paris"},
                   {"Phone", kTelephone, 14},
                   {"Letter", static_cast<FldType>(18)},
                   {"Born", kDate},
                   {"Notes", kText, 38, kFldLongText, 5},
                   {"Children", kNumber},
                   {"Salary", kCurrency},
                   {"Status", kRadioGroup},
                   {.name = "Friend", .type = kRadioButton, .group = kStatus, .position = 0},
                   {.name = "Client", .type = kRadioButton, .group = kStatus, .position = 1},
                   {"Contract", kDataFile},
                   {"Portrait", kImage, 0, kFldKeepShape},
                   {"Budget", kExcelCell},
                   {.name = "Double", .type = kCalculation, .attrText = doubled},
                   {"Serial", kSequence}});
  // Replaces the first three of the five -1 words that AddCategory wrote at 27.
  dir.Category(kPeople).Words(27, {kCity, kPhone, kNotes}).Long(39, 104);
  dir.AddCategory("Meetings", 20,
                  {{"Day", kDate, 0, kFldRecurring},
                   {"Start", kTime},
                   {"End", kTime},
                   {"Remind", kCheckBox},
                   {"Until", kDate}});
  // A name that starts with the byte 1 marks a deleted entry, as in DeleteFirstItem. The category
  // still takes up number 2.
  dir.AddCategory("\1one", 10, {});
  dir.AddCategory("Firms", 10, {{"History", kText, 38, kFldLongText, 5}});
  // Adds the field kWorksAt behind kSerial, so it has to follow the whole list of People.
  dir.AddConnection("works at the firm of", "employs", kPeople, kFirms);

  dir.AddCategory("Everyone", 72, {});
  const PredBytes merge = dir.Record("OBJSPEC.PIM", 300, kEveryone);
  // The 104 words make 208 bytes, four rows of 52, one for each of the four category places before
  // them. The two bytes set below match the name field in the rows of People and Firms.
  merge.Words(0, {1, 0, kPeople, kFirms, -1, -1}).Words(12, std::vector(104, -1));
  merge.Byte(12 + kNameFld, kNameFld).Byte(12 + 52 + kNameFld, kNameFld);
}

void AddItems(PredDirBuilder& dir) {
  dir.AddItem(kPeople, "Nobody");
  dir.AddItem(kPeople, "Zoe",
              {{kCity, "Lyon"},
               {kPhone, "4155551234"},
               {kBorn, 1},
               {kNotes, "First line\r\nSecond line"},
               {kChildren, 3},
               {kSalary, 123456},
               {kClient, 1},
               {kContract, "C:\\DOC\\ZOE.DOC"},
               {kPortrait, "00000001.014"},
               {kBudget, "PLAN.XLS"},
               {kSerial, 101}});
  dir.AddItem(kPeople, "\xC9mile", {{kPhone, "0033123456789"}, {kFriend, 1}});
  dir.AddItem(kPeople, "Ada");
  // The chain now starts at Zoe, while the numbers of the others stay as they were.
  dir.DeleteFirstItem(kPeople);
  // A second text inside the same value, well behind the file name at its start.
  dir.ItemValue(kPeople, kZoe, kBudget).Text(128, "R1C2");

  dir.AddItem(kMeetings, "Board 03/11/93",
              {{kDay, 11758}, {kStart, 540}, {kEnd, 600}, {kRemind, 1}});
  // Without values its dates are 0 and its times kNoTime, which a repair has to leave alone.
  dir.AddItem(kMeetings, "Some time");
  dir.AddItem(kFirms, "Acme");
  dir.AddItem(kFirms, "Bolt");
  dir.Connect(kWorksAtEnd, kZoe, kBolt);
  dir.Connect(kWorksAtEnd, kAda, kAcme);
}

void AddViews(PredDirBuilder& dir) {
  dir.Record("COLOR.MLW", 63, 0)
      .Text(0, "Reminders")
      .Words(25, {kMeetings, kRemind, -1, kRemind, 4});
  dir.Record("CALENDAR.MLW", 26, kMeetings)
      .Words(0, {1, kDay, kStart, kEnd, 0, kMeetings, 0, 0, kRemind, 0, 0, 1, 15});
  dir.Record("GANTT.MLW", 12, kMeetings).Words(0, {1, kDay, kUntil, -1, -1});

  const PredBytes report = dir.AddReport("Pay", kPeople, {kNameFld, kSalary, kWorksAt});
  // AddReport has already written the default block for this column at 304 + 18 * 9 = 466; this
  // replaces it.
  report.Words(304 + 18 * kSalary, {2, 1, 1, 25, 3, 12, 1, 1}).Words(1246, {kBorn, 2, -1, 1, 1});
  dir.AddReport("A report that no view has", kFirms, {kNameFld});

  const PredBytes list = dir.AddView("Staff of Bolt", 0, kPeople).Text(52, "Staff");
  // The filter starts at 89, so 91 is its first condition: whoever is connected with Bolt through
  // kWorksAtEnd.
  list.Words(63, {1, 1, 0}).Words(91, {0, kWorksAtEnd, -1, kBolt, -1});
  dir.AddView("Address book", 1, kPeople);
  dir.AddView("Diagram", 2, kPeople);
  // The last argument is the number of the report "Pay", the first one appended.
  dir.AddView("Pay", 3, kPeople, 0);
  dir.AddView("Diary", 4, kMeetings);
  dir.AddView("Plan", 5, kMeetings);
}

void AddOtherFiles(PredDirBuilder& dir) {
  const PredBytes boot = dir.Record("BOOT.MLW", 157, 0);
  boot.Words(0, {0x0101, 0, kMeetings, kDay, -1, -1, 15, 20}).Text(16, "(###) ###-####");
  boot.Words(96, {1200}).Byte(99, 7).Words(103, {45}).Text(105, "9,").Words(151, {1, 0, 480});

  // The filter of a rule starts at 31, which puts its first condition at 33 and the text of that
  // condition at 45, behind six words.
  dir.AddRule("Locals", kWorksAtEnd, kAcme).Words(33, {0, -1, -1, -1, kCity, 3}).Text(45, "Paris");
  dir.Record("LETTER.MLW", 29, 0).Text(0, "Greeting").Words(25, {kPeople});
  dir.Record("IMPORT.MLW", 5448, 0).Text(0, "Addresses").Words(58, {2});
  dir.File("PIM00000.LTR").Text(0, "Dear (%Name%),");
  dir.File("00000001.L00").Text(0, "Dear Zoe,");
  // The name has to equal the value of kPortrait that Zoe was given.
  dir.File("00000001.014").Text(0, "picture");
  dir.File("TAGGED.MLW");
  dir.File("TRANSFER.MLW");
  for (const char* name : {"LOCAL.DIC", "DATA.INI", "PHONE.LOG", "CONVERT.LOG"}) {
    // Goes round File, which would have put a header in front.
    PredBytes(dir.files[name], 0).Text(0, "QZ is not a header here");
  }
}

}  // namespace

PredDirBuilder Directory() {
  PredDirBuilder dir;
  AddSchema(dir);
  AddItems(dir);
  AddViews(dir);
  AddOtherFiles(dir);
  return dir;
}

}  // namespace vantrell::converter::sample
