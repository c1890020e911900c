// Recurrence rules, and making, changing and deleting a series.
#include "resources/dialogs/recurring.h"
#include "detail/recurring/recur_rule.h"
#include "detail/recurring/series.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "platform/os/format.h"
#include "tests/detail/item_test.h"
#include "tests/support/file_faults.h"

namespace vantrell {
namespace {

using enum FldType;
using enum RecurKind;
using res::date_range::kStart;
using res::date_range::kStop;
using testing::ElementsAre;

TEST(RecurRuleTest, GivesTheDatesOfEveryKind) {
  constexpr int kMonday = 1, kTuesday = 2, kFriday = 5;
  // The week of the starting day counts as the first: from Wednesday 7/1/1992 a fortnightly Friday
  // starts on 7/3, but a Monday on 7/13, as that week's Monday is past. Day 31 skips shorter
  // months, while the last of a month always has a date. No month has 24 workdays, so that rule
  // gives nothing, and after the last year there are no more dates.
  const struct {
    RecurRule rule;
    DateRec from;
    std::string firstThree;
  } cases[] = {
      {{kDaily}, {2, 28, 1992}, "2/28/1992 2/29/1992 3/1/1992 "},
      {{kWeekdays}, {7, 2, 1992}, "7/2/1992 7/3/1992 7/6/1992 "},
      {{kNthWeek, 1, kTuesday}, {7, 1, 1992}, "7/7/1992 7/14/1992 7/21/1992 "},
      {{kNthWeek, 2, kMonday}, {7, 1, 1992}, "7/13/1992 7/27/1992 8/10/1992 "},
      {{kNthWeek, 2, kFriday}, {7, 1, 1992}, "7/3/1992 7/17/1992 7/31/1992 "},
      {{kNthDay, 31}, {1, 15, 1992}, "1/31/1992 3/31/1992 5/31/1992 "},
      {{kNthDay, kLastOfMonth}, {1, 31, 1992}, "1/31/1992 2/29/1992 3/31/1992 "},
      {{kNthWorkday, 1}, {1, 20, 1992}, "2/3/1992 3/2/1992 4/1/1992 "},
      {{kNthWorkday, kLastOfMonth}, {5, 30, 1992}, "6/30/1992 7/31/1992 8/31/1992 "},
      {{kNthWorkday, 24}, {1, 1, 1992}, ""},
      {{kNthWeekday, 2, kTuesday}, {7, 15, 1992}, "8/11/1992 9/8/1992 10/13/1992 "},
      {{kNthWeekday, kLastOfMonth, kFriday}, {2, 29, 1992}, "3/27/1992 4/24/1992 5/29/1992 "},
      {{kYearly}, {2, 29, 1992}, "2/29/1992 2/28/1993 2/28/1994 "},
      {{kDaily}, {12, 31, kLastYear}, "12/31/2083 "},
      {{kNthDay, 1}, {11, 2, kLastYear}, "12/1/2083 "},
      {{kYearly}, {1, 1, kLastYear}, "1/1/2083 "},
  };
  // Copies the rule, since NextRecurDate moves it on with each call and the table is const.
  for (auto [rule, from, firstThree] : cases) {
    rule.from = DateToDayNum(from);
    std::string dates;
    for (int i = 0; i < 3; ++i) {
      const DayNum day = NextRecurDate(rule);
      const DateRec date = DayNumToDate(day);
      if (day != kNoDate) dates += Format("%d/%d/%d ", date.month, date.day, date.year);
    }
    EXPECT_EQ(dates, firstThree);
  }
}

// Builds Meetings with the recurring Day first and Room second, as kDay and kRoom assume.
// Namesakes are allowed because the members of a series share one name; the tests tell them apart
// by item number, counted from 0 in the order they were made.
class SeriesTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    meetings = BuildClass("Meetings", {{"Day", kDate, kFldRecurring},
                                       {"Room"},
                                       {"Held", kCheckBox},
                                       {"Phone", kTelephone},
                                       {"Budget", kExcelCell}});
    AllowNamesakes(true);
  }

  void AllowNamesakes(bool allowed) {
    ClassEntry entry = GetClassEntry(meetings);
    entry.flags = allowed ? kClassAllowsDuplicates : 0;
    ASSERT_TRUE(WriteClassEntry(meetings, entry));
  }

  // Leaves a new item unsaved with * as its date, so that the next Save asks for the range and
  // rule of a series.
  UserDialog StartSeries() {
    const UserDialog window = Add(meetings);
    user.Type("Board\t*\tBlue");
    return window;
  }

  static Script Range(std::string start, std::string stop, auto... then) {
    // Captures by value because the script runs later, when the dialog is open and the arguments
    // are gone. The scripts in then answer the boxes that OK brings up.
    return [=](UserDialog dlg) {
      dlg.Type(kStart, start);
      dlg.Type(kStop, stop);
      dlg.Click("OK", then...);
    };
  }

  // Items 0 to 3, of which the first is past.
  void MakeFourDays() {
    StartSeries();
    Save(Range("3/10/2026", "3/13/2026"));
  }

  UserDialog OpenMember(ObjNum item) {
    Expecting({}, [&] { OpenObjDetailWnd({meetings, item}); });
    return Window();
  }

  std::vector<std::string> All(const std::string& field) const {
    std::vector<std::string> texts;
    for (const ObjNum item : GetClassObjSet(meetings)->Items()) {
      texts.push_back(TextOf(meetings, item, field));
    }
    return texts;
  }

  // Leaves the year open. The slash keeps 3/1 from matching 3/10.
  static auto On(const std::string& day) { return testing::StartsWith(day + "/"); }

  static constexpr FldNum kDay = kFirstUserFld, kRoom = kDay + 1;
  ClassNum meetings = kNone;
};

TEST_F(SeriesTest, ChecksTheRangeAndMakesConnectedItemsByTheRule) {
  const UserDialog window = StartSeries();
  Save([](UserDialog dlg) {
    using namespace res::recur_rule;
    // Each refusal keeps the dialog open for the next try: no end, an end that is no date, and an
    // end already past. The last Fridays up to 5/31 are then 3/27, 4/24 and 5/29.
    dlg.Click("OK", InfoBox(417));
    dlg.Type(kStop, "soon");
    dlg.Click("OK", InfoBox(412));
    dlg.Type(kStop, "yesterday");
    dlg.Click("OK", InfoBox(503));
    dlg.Type(kStop, "5/31/2026");
    dlg.Click(kMonthly);
    EXPECT_THAT(dlg.Entries(kNth), ElementsAre("1st", "2nd", "3rd", "4th", "Last"));
    dlg.Pick(kNth, "Last");
    dlg.Pick(res::recur_rule::kDay, "Friday");
    Screenshot(dlg.window(), "monthly-rule");
    dlg.Click("OK");
  });
  EXPECT_FALSE(window.IsOpen());
  EXPECT_THAT(All("Day"), ElementsAre(On("3/27"), On("4/24"), On("5/29")));
  EXPECT_THAT(All("Room"), testing::Each("Blue"));
  EXPECT_EQ(ReadSeries({meetings, 1})->size(), 3u);
  EXPECT_TRUE(OpenMember(2).Checked(kRecurringBoxId));
}

TEST_F(SeriesTest, KeepsTheWindowWhenNoDateMatchesOrTheNameIsTaken) {
  AllowNamesakes(false);
  const UserDialog window = StartSeries();
  const Script weekend = [](UserDialog dlg) {
    dlg.Click(res::recur_rule::kWeekdays);
    // 3/14 and 3/15/2026 are a Saturday and a Sunday, so the weekday rule gives no date.
    Range("3/14/2026", "3/15/2026")(dlg);
  };
  Save(weekend, InfoBox(420));
  EXPECT_THAT(All("Day"), testing::IsEmpty());
  // The first member is saved before the second clashes with its name; that one stays, and so does
  // the window with its *.
  Save(Range("today", "tomorrow"), InfoBox(346));
  EXPECT_THAT(All("Day"), ElementsAre(On("3/11")));
  EXPECT_EQ(window.Text(kDay), "*");
}

TEST_F(SeriesTest, FillsTheCategoryOnlyWhenAllowedTo) {
  // Leaves room for ten items, fewer than the 30 days of April: No makes none, Yes makes ten.
  for (int i = 0; i < kMaxObjs - 10; ++i) BuildObj(meetings, "Other");
  StartSeries();
  Save(Range("4/1/2026", "4/30/2026"), Box("(8000)", "No"));
  EXPECT_EQ(GetObjOrderCount(meetings), kMaxObjs - 10);
  Save(Range("4/1/2026", "4/30/2026"), Box("(8000)", "Yes"));
  EXPECT_EQ(ReadSeries({meetings, kMaxObjs - 1})->size(), 10u);
}

TEST_F(SeriesTest, ManyChangesOnlyWhatWasChangedAndAlwaysTheEditedItem) {
  MakeFourDays();
  EditObj(meetings, 0, {{"Phone", "5550100"}});
  EditObj(meetings, 2, {{"Held", "Yes"}, {"Phone", "5550199"}});
  const UserDialog window = OpenMember(0);
  window.Type(kDay, "3/8/2026");
  window.Type(kRoom, "Red");
  // The range takes in items 1 and 2, on 3/11 and 3/12. Item 0, the edited one, gets its new room
  // and day though it lies outside, and its day is not passed on. Its phone was not changed in the
  // window, so item 2 keeps its own.
  Save(Box("apply changes", "Many"), Range("today", "tomorrow"));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_THAT(All("Room"), ElementsAre("Red", "Red", "Red", "Blue"));
  EXPECT_THAT(All("Day"), ElementsAre(On("3/08"), On("3/11"), On("3/12"), On("3/13")));
  EXPECT_EQ(All("Held")[2], "Yes");
  EXPECT_THAT(All("Phone")[2], testing::EndsWith("555-0199"));
}

// An Excel Cell with one part empty reads back without its "!", which is no change of its value:
// saving a member asks nothing, and Many leaves each member's own cell.
TEST_F(SeriesTest, AnExcelCellWithOnePartIsNoChangeOfTheSeries) {
  MakeFourDays();
  // The last ! parts file from cell, so the first entry has a file named x!y.xls and no cell.
  // Column aa is 26 + 1 = 27, so aa10 reads back as R10C27.
  const char* const cells[] = {"x!y.xls!", "!aa10", "b.xls!", ""};
  for (ObjNum item = 0; const char* cell : cells) EditObj(meetings, item++, {{"Budget", cell}});
  const auto budgets = [&] {
    std::vector<std::string> parts;
    for (const ObjNum item : GetClassObjSet(meetings)->Items()) {
      const CellValue cell = GetObjFldCell(meetings, item, Fld(meetings, "Budget")).value();
      parts.push_back(cell.file + "|" + cell.cell);
    }
    return parts;
  };
  for (ObjNum item = 0; item < 4; ++item) {
    const UserDialog window = OpenMember(item);
    window.Type(kRoom, "Blue");
    Save();
    EXPECT_FALSE(window.IsOpen()) << item;
  }
  for (const ObjNum edited : {1, 3}) {
    OpenMember(edited).Type(kRoom, edited == 1 ? "Red" : "Green");
    Save(Box("apply changes", "Many"), Range("3/10/2026", "3/13/2026"));
    EXPECT_THAT(budgets(), ElementsAre("x!y.xls|", "|R10C27", "b.xls|", "|"));
  }
  EXPECT_THAT(All("Room"), testing::Each("Green"));
}

TEST_F(SeriesTest, OneOrANewDateAloneLeavesTheOthers) {
  MakeFourDays();
  // A new date alone concerns one member, so Save asks nothing.
  OpenMember(1).Type(kDay, "3/20/2026");
  Save();
  OpenMember(2).Type(kRoom, "Red");
  // Cancel saves nothing and keeps the window, so the next Save asks again.
  Save(Box("apply changes", "Cancel"));
  Save(Box("apply changes", "One"));
  EXPECT_THAT(All("Day")[1], On("3/20"));
  EXPECT_THAT(All("Room"), ElementsAre("Blue", "Blue", "Red", "Blue"));
}

TEST_F(SeriesTest, AFailedChangeOfManyCanBeTriedAgain) {
  MakeFourDays();
  OpenMember(1).Type(kRoom, "Red");
  {
    const FullDisk full("*.DTL");
    // Accepts the range as offered, which leaves out item 0 on 3/10, a day already past. The
    // failure keeps the window and the edit, so the second Save can do the whole again.
    Save(Box("apply changes", "Many"), Clicks("OK"), InfoBox(601));
  }
  Save(Box("apply changes", "Many"), Clicks("OK"));
  EXPECT_THAT(All("Room"), ElementsAre("Blue", "Red", "Red", "Red"));
}

TEST_F(SeriesTest, DeletesFromTodayOnUnlessToldOtherwise) {
  MakeFourDays();
  const UserDialog window = OpenMember(2);
  // The offered range starts today, 3/11, so item 0 on 3/10 is kept; left alone, it no longer
  // counts as recurring.
  user.Press(ui::CharKey('D'), ui::kCtrl, Box("delete only", "Many"), Clicks("OK"));
  EXPECT_THAT(All("Day"), ElementsAre(On("3/10")));
  EXPECT_FALSE(window.IsOpen());
  EXPECT_FALSE(IsRecurringObj({meetings, 0}));
}

}  // namespace
}  // namespace vantrell
