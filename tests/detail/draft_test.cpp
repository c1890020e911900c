/*
 * Checks item drafts, which hold an item's fields as typed texts until they are stored. A draft
 * comes from a category's prepared texts or from a stored item, along with the set of fields
 * placed on the form. ParseDraftFlds turns its texts into values, which both the check for faults
 * and the storing work from. The calendar tests add the rules for end times and overlapping
 * appointments.
 */
#include "detail/draft/draft_check.h"
#include "detail/draft/prepared_item.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum FldType;

const FldSet kAllPlaced = FldSet().set();
const FldSet kNamePlaced = FldSet().set(kNameFld);

class DraftTest : public DatabaseTest {
 protected:
  static ObjDraft Draft(ClassNum category, const std::vector<NamedText>& typed,
                        const FldSet& placed = kAllPlaced) {
    // Taking the prepared texts uses them up, so a second draft of the category starts from its
    // defaults.
    ObjDraft draft = NewObjDraft(TakePreparedObjBfr(category), placed);
    draft.texts.SetText(kNameFld, "New");
    for (const auto& [field, text] : typed) draft.texts.SetText(Fld(category, field), text);
    return draft;
  }

  // Gives the message number of the first fault, or 0 when there is none.
  static int ReasonOf(const ObjDraft& draft, const CalLyt& calendar = {}) {
    const auto fault = ValidateObjWnd(draft, ParseDraftFlds(draft), calendar);
    return fault ? fault->reason.id : 0;
  }

  // Stores without checking, so a test can also store a draft that has a fault.
  static ObjNum Store(const ObjDraft& draft) {
    return StoreObjFromFldText(CollectObjWndText(draft, ParseDraftFlds(draft)), draft.item,
                               StoreMode::kPartial)
        .item;
  }
};

TEST_F(DraftTest, NamesTheFirstFault) {
  const ClassNum things = BuildClass("Things", {{"Day", kDate},
                                                {"Due", kDate, kFldRecurring},
                                                {"At", kTime},
                                                {"Count", kNumber},
                                                {"Cost", kCurrency},
                                                {"Phone", kTelephone},
                                                {"Must", kText, kFldMandatory, "given"}});
  // A blank mandatory field is named before a bad number, though Count comes before Must in the
  // category. 2147483648 is one more than a 32-bit integer holds and has a message apart from that
  // for 1.5.
  const std::pair<std::vector<NamedText>, int> cases[] = {
      {{}, 0},
      {{{"Day", "next friday"}, {"Due", "every"}, {"At", "START"}, {"Phone", "@(1)2"}}, 0},
      {{{"Must", "  "}, {"Count", "x"}}, 1024},
      {{{"Count", "1.5"}, {"Day", "never"}}, 1025},
      {{{"Count", "2147483648"}}, 1030},
      {{{"Cost", "dear"}}, 1027},
      {{{"Day", "2/30/2026"}}, 1026},
      {{{"Day", "never"}, {"At", "25:00"}}, 1029},
      {{{"Day", "*"}}, 1033},
      {{{"Phone", "1(212)555"}}, 1044},
      {{{"Phone", std::string(40, '5')}}, 1028},
  };
  for (const auto& [typed, reason] : cases) EXPECT_EQ(ReasonOf(Draft(things, typed)), reason);

  // A bare "every" passed above in a new item, but is a fault in one already stored.
  ObjDraft stored = *ReadObjDraft({things, BuildObj(things, "Old")}, kAllPlaced);
  stored.texts.SetText(Fld(things, "Due"), "every");
  EXPECT_EQ(ReasonOf(stored), 1034);
}

TEST_F(DraftTest, FieldsOffTheFormTakePartOnlyInANewItem) {
  const ClassNum things = BuildClass("Things", {{"Count", kNumber, 0, "12"},
                                                {"Day", kDate, 0, "today"},
                                                {"At", kTime, 0, "start"},
                                                {"Done", kCheckBox, kFldDefaultOn},
                                                RadioGroup("Size", {"Small", "Large"}),
                                                {"Must", kText, kFldMandatory}});
  // Only the name is on the form, yet the empty Must is a fault, as nobody else will fill it in a
  // new item.
  const ObjDraft draft = Draft(things, {}, kNamePlaced);
  EXPECT_EQ(ReasonOf(draft), 1024);
  os::AdvanceTestClock(3'600'000);
  const ObjNum item = Store(draft);
  EXPECT_EQ(TextOf(things, item, "Count"), "12");
  EXPECT_EQ(GetObjFldShort(things, item, Fld(things, "Day")), GetToday());
  // Times are minutes after midnight: 630 is 10:30.
  EXPECT_EQ(GetObjFldShort(things, item, Fld(things, "At")), 630);
  EXPECT_EQ(TextOf(things, item, "Done"), "Yes");
  // Without a default of its own, a radio group gets its first button.
  EXPECT_EQ(TextOf(things, item, "Size"), "Small");

  const ObjDraft stored = *ReadObjDraft({things, item}, kNamePlaced);
  EXPECT_EQ(ReasonOf(stored), 0);
  // Changes the item behind the draft's back. Count is not on the form, so storing the draft must
  // not bring back the old 12.
  EditObj(things, item, {{"Count", "13"}});
  Store(stored);
  EXPECT_EQ(TextOf(things, item, "Count"), "13");
}

TEST_F(DraftTest, KeepsWhatItsTextsCannotShow) {
  const ClassNum people = BuildClass("People", {{"Phone", kTelephone}, {"Born", kDate}});
  const FldNum born = Fld(people, "Born");
  const ObjNum ann = BuildObj(people, "Ann", {{"Phone", "2125551212"}, {"Born", "1/2/1910"}});
  ObjDraft draft = *ReadObjDraft({people, ann}, kAllPlaced);
  // Nothing was typed, so the digits of the number and the year 1910 must come back exactly,
  // however the texts show them.
  Store(draft);
  EXPECT_EQ(GetObjFldStr(people, ann, Fld(people, "Phone")), "2125551212");
  EXPECT_EQ(GetObjFldShort(people, ann, born), MakeDayNum(1, 2, 1910));

  draft.texts.SetText(born, "3/4/1912");
  // Tidying rewrites the text of the date, and the typed year must survive that too.
  TidyDraftDate(draft, born);
  Store(draft);
  EXPECT_EQ(GetObjFldShort(people, ann, born), MakeDayNum(3, 4, 1912));
}

TEST_F(DraftTest, APreparedTextServesOnlyItsOwnCategory) {
  const ClassNum calls = BuildClass("Calls", {{"Topic", kText, 0, "Sales"}});
  const ClassNum visits = BuildClass("Visits", {{"Topic"}});
  // Left over for another category, this text must not turn up in a call.
  GetPreparedObjBfr(visits).SetText(kFirstUserFld, "Stale");
  EXPECT_EQ(Draft(calls, {}).TrimmedText(kFirstUserFld), "Sales");

  // A merged category serves those it is made of, so this one does reach a call. The first draft
  // takes it, and the second is back at the default.
  GetPreparedObjBfr(BuildMergedClass("Both", {calls, visits})).SetText(kFirstUserFld, "Lunch");
  EXPECT_EQ(Draft(calls, {}).TrimmedText(kFirstUserFld), "Lunch");
  EXPECT_EQ(Draft(calls, {}).TrimmedText(kFirstUserFld), "Sales");
}

TEST_F(DraftTest, EvaluatesTypedArithmetic) {
  const ClassNum things = BuildClass("Things", {{"Count", kNumber}, {"Cost", kCurrency}});
  // An unfinished expression gives a question mark, and an empty one stays empty. Amounts in
  // parentheses are negative.
  const std::array<std::string, 3> cases[] = {
      {"Count", "2*(3+4)", "14"}, {"Count", "7/", "?"},          {"Count", "", ""},
      {"Cost", "7/2", "$3.50"},   {"Cost", "($5.00)", "-$5.00"},
  };
  for (const auto& [name, typed, result] : cases) {
    ObjDraft draft = Draft(things, {{name, typed}});
    EvalDraftExpr(draft, Fld(things, name));
    EXPECT_EQ(draft.TrimmedText(Fld(things, name)), result) << typed;
  }
}

class CalendarDraftTest : public DraftTest {
 protected:
  ObjDraft At(const std::string& start, const std::string& end) const {
    return Draft(dates, {{"Day", "3/12/2026"}, {"Start", start}, {"End", end}});
  }

  // Built along with the fixture, so the base class must have the database ready by then.
  const ClassNum dates =
      BuildClass("Dates", {{"Day", kDate}, {"Start", kTime}, {"End", kTime, kFldMandatory}});
  // The field numbers follow the order of the fields in Dates: Day 3, Start 4, End 5. Adding a
  // field before them means changing these and the index 5 used below.
  CalLyt calendar{
      .inForce = true, .dateField = 3, .startField = 4, .endField = 5, .checksConflicts = true};
};

TEST_F(CalendarDraftTest, SettlesTheEndTime) {
  // The start is 780, 13 * 60. An empty end takes the start. 11:30 without AM or PM is read as
  // 23:30, 1410, since the morning would lie before the start, but a plain 11:00 AM is refused.
  // Midnight is the end of the day, 1440, not 0.
  const std::pair<std::string, MinOfDay> cases[] = {
      {"", 780}, {"11:30", 1410}, {"11:00 AM", kNoTime}, {"midnight", 1440}, {"1:00 PM", 780}};
  for (const auto& [end, minutes] : cases) {
    const ObjDraft draft = At("1:00 PM", end);
    // The check finds no fault even in an empty mandatory end or one before the start; that is
    // left to SettleEndTime.
    EXPECT_EQ(ReasonOf(draft, calendar), 0);
    FldValues values = ParseDraftFlds(draft);
    EXPECT_EQ(SettleEndTime(draft, calendar, values) ? values[5].value : kNoTime, minutes) << end;
  }
}

TEST_F(CalendarDraftTest, FindsConflicts) {
  const ObjNum lunch = Store(At("12:00 PM", "1:00 PM"));
  const auto conflictOf = [&](const ObjDraft& draft) {
    return FindTimeConflict(draft, calendar, ParseDraftFlds(draft));
  };
  EXPECT_EQ(conflictOf(At("12:30 PM", "2:00 PM")), lunch);
  // An appointment of no length still conflicts when it falls on the start of lunch, while one
  // that begins as lunch ends does not.
  EXPECT_EQ(conflictOf(At("12:00 PM", "12:00 PM")), lunch);
  EXPECT_EQ(conflictOf(At("1:00 PM", "2:00 PM")), kNone);
  // A stored item is not in conflict with itself.
  EXPECT_EQ(conflictOf(*ReadObjDraft({dates, lunch}, kAllPlaced)), kNone);

  // What the deletion of the end field leaves behind.
  calendar.inForce = false;
  // The time overlaps lunch, but with the calendar out of force no conflict may be found, nor the
  // missing end field be used.
  calendar.endField = kNone;
  EXPECT_EQ(conflictOf(At("12:00 PM", "2:00 PM")), kNone);
}

}  // namespace
}  // namespace vantrell
