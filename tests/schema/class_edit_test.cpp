/*
 * Edits categories without any dialog: an edit is begun, its fields are stored or deleted in
 * memory, checks are asked for objections, and a save writes it to the database. Objections are
 * compared by message number, with 0 for none. A field is known by its slot number, and deleting
 * it frees the slot for the next field, which some tests use to catch references gone stale.
 */
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "schema/editing/field_edit.h"
#include "schema/editing/link_edit.h"
#include "tests/support/database.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using enum FldType;

int NumberOf(const auto& objection) {
  return objection ? objection->message.number : 0;
}

class ClassEditTest : public DatabaseTest {
 protected:
  void Edit(ClassNum category) { edit = BeginClassEdit(EditMode::kEdit, category).value(); }
  FldNum Add(const FieldEntry& entry) {
    const FldNum field = FindFreeFldSlot(edit.fields);
    StoreEditFld(edit, field, entry);
    return field;
  }
  // Drops the trouble that a save may report; a test that expects one calls SaveClassEdit itself.
  ClassNum Save() { return SaveClassEdit(edit).category; }

  ClassEditBfr edit = BeginClassEdit(EditMode::kAdd).value();
};

TEST_F(ClassEditTest, ChecksEachTypesOptions) {
  const auto limited = [](std::string limit, std::string text = "") {
    return FieldEntry{.text = text, .size = TextSize::kLimited, .limit = limit};
  };
  // Large numbers are chosen to catch wrapping: 65616 is 65536 + 80 and would pass as 80 in 16
  // bits, and 4294967297 would pass as 1 in 32 bits. Others sit on both sides of a limit, such as
  // 30000 and 30001.
  const std::vector<std::pair<FieldEntry, int>> cases{
      {limited("30000"), 0},
      {limited("30001"), 123},
      {limited("65616"), 123},
      {limited(""), 502},
      {limited("1x"), 501},
      {limited("2", "abc"), 112},
      {{.type = kSequence}, 119},
      {{.type = kSequence, .text = "-1"}, 501},
      {{.type = kSequence, .text = "1999999999"}, 0},
      {{.type = kSequence, .text = "2000000000"}, 132},
      {{.type = kSequence, .text = "4294967297"}, 132},
      {{.type = kNumber, .text = "1.5"}, 414},
      {{.type = kCurrency, .text = "$1.50"}, 0},
      {{.type = kDate, .text = "today"}, 0},
      {{.type = kDate, .text = "soon"}, 414},
      {{.type = kTime, .text = "Start"}, 0},
      {{.type = kCalculation, .text = "[Nothing]"}, 118},
      {{.type = kRadioGroup, .buttons = {"A"}}, 114},
      {{.type = kRadioGroup, .buttons = {"A", "a"}}, 122},
      {{.type = kRadioGroup, .buttons = {"", "A", "B"}}, 113},
  };
  for (const auto& [entry, number] : cases) {
    EXPECT_EQ(NumberOf(CheckFldPanel(edit, kFirstUserFld, entry)), number)
        << entry.text << entry.limit;
  }
  // Only the whole word is reserved: 'save' is refused, 'Saved' is not. 'Name' is taken, even in a
  // new category.
  for (const auto& [name, number] :
       {std::pair{"", 335}, {"save", 121}, {"Saved", 0}, {"Name", 342}}) {
    EXPECT_EQ(NumberOf(CheckFldLabel(edit, kFirstUserFld, {.name = name})), number) << name;
  }
}

TEST_F(ClassEditTest, RadioButtonsFollowTheirGroup) {
  FieldEntry entry{
      .name = "Kind", .type = kRadioGroup, .buttons = {"A", "", "B", "", "C"}, .defaultButton = 2};
  const FldNum group = Add(entry);
  // Blank buttons are closed up: A, B and C take the three slots after the group, and C, fifth in
  // the entry, gets position 2. The default of 2 still counts the blanks and so means B.
  EXPECT_EQ(edit.fields[group + 3].position, 2);
  EXPECT_EQ(edit.fields[FindDefaultRadio(edit.fields, group)].name, "B");

  while (CountFreeFldSlots(edit.fields) > 0) Add({.name = "Filler"});
  entry.buttons[1] = "D";
  // A fourth button needs one more slot, and the category is full.
  EXPECT_EQ(NumberOf(CheckFldPanel(edit, group, entry)), 117);

  StoreEditFld(edit, group, {.name = "Kind", .type = kNumber});
  // The group's three button slots come free, and their change marks are cleared.
  EXPECT_EQ(CountFreeFldSlots(edit.fields), 3);
  EXPECT_EQ(edit.changes[group + 1], 0);

  Edit(BuildClass("Stored", {RadioGroup("Kind", {"A", "B", "C"})}));
  EXPECT_EQ(NumberOf(CheckFldPanel(edit, group, {.type = kRadioGroup, .buttons = {"A", "", "C"}})),
            115);
}

TEST_F(ClassEditTest, ChecksRulesBetweenFields) {
  const FldNum price = Add({.name = "Price", .type = kNumber});
  const FldNum twice = Add({.name = "Twice", .type = kCalculation, .text = "2*[Price]"});
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 0);
  DeleteEditFld(edit, price);
  // Note must get the slot that Price had. The formula then points at a live field of the wrong
  // type, a harder case than an empty slot.
  ASSERT_EQ(Add({.name = "Note"}), price);
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 133);
  DeleteEditFld(edit, twice);

  Add({.name = "No", .type = kSequence, .text = "1"});
  Add({.name = "Nr", .type = kSequence, .text = "1"});
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 129);
  Add({.name = "From", .type = kDate, .recurring = true});
  edit.entry.flags = 0;
  // Earlier faults are left in, so the order of the rules counts: 102 is told before 129 for the
  // two sequences, and below 131 comes before 102.
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 102);
  Add({.name = "To", .type = kDate, .recurring = true});
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 131);

  Edit(BuildClass("Twins"));
  BuildObj(edit.category, "Kim");
  BuildObj(edit.category, "KIM");
  edit.entry.flags = 0;
  // With the flags cleared, names that differ only in case count as the same.
  EXPECT_EQ(NumberOf(CheckClassRules(edit)), 100);
}

TEST_F(ClassEditTest, KeepsUpWithItemsAddedDuringTheEdit) {
  edit.entry.name = "Bills";
  Add({.name = "No", .type = kSequence, .text = "100"});
  const ClassNum bills = Save();
  Edit(bills);
  // These reach the database behind the open edit and use up numbers 100 to 124. A save that wrote
  // back the entry as first read would lose the capacity and hand out 100 again.
  for (int count = 0; count < 25; ++count) BuildObj(bills, "Bill");
  Add({.name = "Paid", .text = "no"});
  ASSERT_EQ(Save(), bills);
  EXPECT_GE(GetClassEntry(bills).capacity, 25);
  EXPECT_EQ(TextOf(bills, 24, "Paid"), "no");
  EXPECT_EQ(TextOf(bills, BuildObj(bills, "Next"), "No"), "125");

  edit = BeginClassEdit(EditMode::kCopy, bills).value();
  edit.entry.name = "Copy";
  // A copy has no items, so it numbers from the field's start, not from 126.
  EXPECT_EQ(GetClassEntry(Save()).nextSequence, 100);
}

TEST_F(ClassEditTest, TheClarifyFieldNeverDangles) {
  edit.entry.name = "Events";
  const FldNum date = Add({.name = "Date", .type = kDate, .recurring = true});
  const ClassNum events = Save();
  // No clarify field was chosen; the save takes the recurring date.
  EXPECT_EQ(GetClassEntry(events).clarifyField, date);
  EXPECT_NE(FindLink("Related Date", events, events), kNone);

  Edit(events);
  DeleteEditFld(edit, date);
  EXPECT_EQ(edit.entry.clarifyField, kNone);
  edit.entry.clarifyField = Add({.name = "Place"});
  // Place has taken over the slot of the deleted date, so the old number is right.
  EXPECT_EQ(GetClassEntry(Save()).clarifyField, date);
}

TEST_F(ClassEditTest, AnEditedDateStaysMonthAndDayOnly) {
  Edit(BuildClass("People", {{"Birthday", kDate, kFldMonthDayOnly}}));
  StoreEditFld(edit, kFirstUserFld, FieldEntryFor(edit, kFirstUserFld, kDate));
  EXPECT_TRUE(edit.fields[kFirstUserFld].Has(kFldMonthDayOnly));
}

TEST_F(ClassEditTest, AFailedSaveKeepsTheOldDefaults) {
  Edit(BuildClass("Books", {{"Shelf", kText, 0, "top"}}));
  StoreEditFld(edit, kFirstUserFld, {.name = "Place", .text = "bottom"});
  // Comes after BuildClass, whose own writes have to succeed.
  const FullDisk full("objects.pim*");
  EXPECT_EQ(NumberOf(SaveClassEdit(edit).trouble), 601);
  EXPECT_EQ(ReadClassRes(edit.category, kFirstUserFld), "top");
}

TEST_F(ClassEditTest, ChecksConnections) {
  const ClassNum a = BuildClass("A");
  const ClassNum b = BuildClass("B", std::vector<FldPlan>(47, {"Filler"}));
  const LinkNum end = BuildLink(a, "Has", b, "Of");
  EXPECT_EQ(NumberOf(CheckLinkRoom(a, b)), 0);
  // A connection takes a slot at each end. B, with 47 fields and one end, has one left: enough for
  // A to B, but not for B to B, which needs two.
  EXPECT_EQ(NumberOf(CheckLinkRoom(b, b)), 144);

  EXPECT_EQ(NumberOf(CheckLinkNames({"X", a, b}, "", kNone)), 336);
  EXPECT_EQ(NumberOf(CheckLinkNames({"X", a, a}, "X", kNone)), 142);
  EXPECT_EQ(NumberOf(CheckLinkNames({"X", a, a, LinkDef::kOneName}, "X", kNone)), 0);
  EXPECT_EQ(NumberOf(CheckLinkNames({"X", a, b}, "Related Date", kNone)), 147);
  EXPECT_EQ(NumberOf(CheckLinkNames({"Has", a, b}, "X", kNone)), 343);
  EXPECT_EQ(NumberOf(CheckLinkNames({"X", a, b}, "Of", kNone)), 344);
  // The connection being edited does not clash with its own names.
  EXPECT_EQ(NumberOf(CheckLinkNames({"Has", a, b}, "Of", end)), 0);
}

}  // namespace
}  // namespace vantrell
