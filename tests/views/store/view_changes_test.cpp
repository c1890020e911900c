/*
 * Runs view records and broadcast messages through AnswerBroadcast and compares the answer and
 * what is left of the record. The answer says whether a view follows one item, reloads, closes or
 * does nothing. AnswerBroadcast may also edit the record it is given, taking out fields and
 * connections that were deleted. The later tests load a view's items, keep their sorted order
 * current through SyncViewObj, and place book entries under letter tabs.
 */
#include "views/store/view_changes.h"

#include <gmock/gmock.h>

#include "engine/builder.h"
#include "engine/items/obj_names.h"
#include "engine/schema/link_life.h"
#include "engine/schema/merged_map.h"
#include "engine/values/intl.h"
#include "platform/os/scope_exit.h"
#include "tests/support/database.h"
#include "views/store/book_tabs.h"
#include "views/store/default_view.h"
#include "views/store/view_items.h"

namespace vantrell {
namespace {

using namespace testing;
using enum Change;
using enum ViewAnswer::Action;

class ViewChangesTest : public DatabaseTest {
 protected:
  static ViewRec Make(ClassNum category, QualCond cond = {}, ViewType type = ViewType::kReport,
                      ReportStyle style = ReportStyle::kNameOnly) {
    return std::get<ViewRec>(MakeDefaultViewRec(type, {category, {cond}}, style));
  }

  // Members are initialised in the order they stand in, so the classes must come before the links
  // that join them. A class's own fields are numbered from 3: Hours is 3, Due 4 and City 3.
  const ClassNum tasks =
      BuildClass("Tasks", {{"Hours", FldType::kNumber}, {"Due", FldType::kDate}});
  const ClassNum people = BuildClass("People", {{"City"}});
  const ClassNum firms = BuildClass("Firms");
  const LinkNum owner = BuildLink(tasks, "Owned by", people, "Owns");
  const LinkNum employer = BuildLink(people, "Works for", firms, "Employs");
};

TEST_F(ViewChangesTest, AnswersEachBroadcast) {
  const ClassNum both = BuildMergedClass("Both", {people, firms});
  // An item has one number in its own class and another in a merged class. The cases send firm 0
  // and expect firstFirm, then send firstFirm and expect 0.
  const ObjNum firstFirm = MemberToMergedObj(both, firms, 0);
  const ObjSet first{0};
  const ObjSet firstMerged{firstFirm};
  const ViewRec ofPerson = Make(tasks, {.link = owner, .item = 4});
  // The path runs from a task through its owner to firm 4. Person 4 merely lies on the way, so
  // deleting that person reloads the view, while deleting firm 4 closes it.
  const ViewRec ofFirm = Make(tasks, {.link = owner, .secondLink = employer, .item = 4});
  const ViewRec withOwners = Make(tasks, {}, ViewType::kReport, ReportStyle::kAllFields);
  const std::tuple<ViewRec, PimMsg, ViewAnswer> cases[] = {
      {Make(tasks), PIM_ITEMCHANGED{kAdded, tasks, 1}, {kFollowItem, kAdded, 1}},
      {Make(tasks), PIM_ITEMCHANGED{kChanged, people, 1}, {}},
      {withOwners, PIM_ITEMCHANGED{kChanged, people, 1}, {kReload}},
      {ofPerson, PIM_ITEMCHANGED{kDeleted, people, 4}, {kClose, kDeleted}},
      {ofPerson, PIM_ITEMCHANGED{kChanged, people, 4}, {}},
      {ofFirm, PIM_ITEMCHANGED{kDeleted, people, 4}, {kReload, kDeleted}},
      {ofFirm, PIM_ITEMCHANGED{kDeleted, firms, 4}, {kClose, kDeleted}},
      {ofPerson, PIM_LINKASSIGNED{owner, 2}, {kFollowItem, kChanged, 2}},
      {ofPerson, PIM_LINKASSIGNED{OtherEnd(owner), 4}, {kReload}},
      {ofPerson, PIM_LINKASSIGNED{OtherEnd(owner), 5}, {}},
      {ofFirm, PIM_LINKASSIGNED{employer, 5}, {kReload}},
      {Make(both), PIM_ITEMCHANGED{kChanged, firms, 0}, {kFollowItem, kChanged, firstFirm}},
      {Make(both), PIM_ITEMSADDED{firms, first}, {kReload, kAdded, firstFirm}},
      {Make(firms), PIM_ITEMSDELETED{both, firstMerged}, {kReload, kDeleted, 0}},
      {Make(both), PIM_CLASSSIZECHANGED{people, 40}, {kReload}},
      {Make(tasks), PIM_CLASSCHANGED{kDeleted, tasks}, {kClose}},
      {Make(tasks, {}, ViewType::kGantt), PIM_FIELDCHANGED{kDeleted, tasks, 4}, {kClose}},
  };
  // The view is copied out of the const table because AnswerBroadcast may change the record it is
  // given.
  for (int n = 0; auto [view, message, answer] : cases) {
    EXPECT_EQ(AnswerBroadcast(view, message), answer) << "case " << n++;
  }
}

TEST_F(ViewChangesTest, ForgetsADeletedFieldOrConnection) {
  ViewRec view = Make(people, {.field = 3}, ViewType::kReport, ReportStyle::kAllFields);
  view.filter.conds[1] = {.link = OtherEnd(owner), .item = 1};
  // Name, City and two connections make four columns; losing City and the connection to Tasks
  // leaves two.
  ASSERT_EQ(view.Report().cols.size(), 4);

  EXPECT_EQ(AnswerBroadcast(view, PIM_FIELDCHANGED{kDeleted, people, 3}).action, kReload);
  ASSERT_TRUE(DeleteLinkDef(owner));
  EXPECT_EQ(AnswerBroadcast(view, PIM_LINKCHANGED{kDeleted, owner}).action, kReload);
  EXPECT_EQ(view.filter, QualRec{people});
  EXPECT_EQ(view.Report().cols.size(), 2);
}

// A radio group's condition names its button by slot, which another button may take next.
TEST_F(ViewChangesTest, ForgetsADeletedRadioButton) {
  const ClassNum jobs = BuildClass("Jobs", {RadioGroup("State", {"Open", "Held", "Shut"})});
  const FldNum state = Fld(jobs, "State");
  // A radio condition holds the button's field number as a single character, not as written
  // digits.
  const auto asks = [&](const std::string& button) {
    return QualCond{.field = state,
                    .op = QualOp::kEqualTo,
                    .value = std::string(1, static_cast<char>(Fld(jobs, button)))};
  };
  ViewRec view = Make(jobs, asks("Held"));
  view.filter.conds[1] = asks("Shut");
  view.filter.connectors[0] = Connector::kOr;

  EXPECT_EQ(AnswerBroadcast(view, PIM_FIELDCHANGED{kDeleted, jobs, Fld(jobs, "Held")}).action,
            kReload);
  // The deleted button's condition is emptied where it stands, and the next one does not move up.
  EXPECT_EQ(view.filter.conds[0], QualCond{});
  EXPECT_EQ(view.filter.conds[1], asks("Shut"));
}

TEST_F(ViewChangesTest, FollowsAnItemToItsSortedPlace) {
  ViewRec view = Make(tasks, {.field = 3, .op = QualOp::kLessThan, .value = "10"});
  view.sortKeys[0] = {3, false};
  for (const char* hours : {"1", "5", "3", "20"}) BuildObj(tasks, hours, {{"Hours", hours}});
  ViewItems items = LoadViewItems(view);
  // False in the sort key means descending: items 1, 2 and 0 have 5, 3 and 1 hours, and item 3
  // with 20 fails the filter.
  EXPECT_THAT(items.order, ElementsAre(1, 2, 0));

  const auto change = [&](ObjNum item, const char* hours) {
    return SyncViewObj(items, view, kChanged, EditObj(tasks, item, {{"Hours", hours}}));
  };
  // The result is a place in the order, not an item number. With 4 hours item 3 lands between 5
  // and 3, at place 1. Item 2 drops out at 11 hours, and 3 is the place it had until then.
  EXPECT_EQ(change(3, "30"), kNone);
  EXPECT_EQ(change(3, "4"), 1);
  EXPECT_EQ(change(0, "9"), 0);
  EXPECT_EQ(change(2, "11"), 3);
  EXPECT_THAT(items.order, ElementsAre(0, 1, 3));
  EXPECT_EQ(items.set, (ObjSet{0, 1, 3}));
}

TEST_F(ViewChangesTest, ABookPutsEveryNameUnderItsTab) {
  for (const char* name : {"Zoe", "\xC9mile", "Eve", "~x", "1st", "\xC5sa", "\xD6rjan", "\xE5ke"}) {
    BuildObj(people, name);
  }
  const auto initials = [&](Alphabet alphabet) {
    // Both the sort order and the tab of a letter depend on the alphabet, so it must be set before
    // the names are loaded.
    const ScopedValue country(Intl.alphabet, alphabet);
    std::string tabs;
    for (const ObjNum item : LoadViewItems(Make(people, {}, ViewType::kBook)).order) {
      tabs += TabToChar(CharToTab(GetObjName(people, item).front()));
    }
    return tabs;
  };
  EXPECT_EQ(initials(Alphabet::kPlain), "AAEEOZ##");
  EXPECT_EQ(initials(Alphabet::kSwedish), "EEZ\xC5\xC5\xD6##");
  EXPECT_EQ(initials(Alphabet::kDanish), "EEOZ\xC5\xC5##");
}

TEST_F(ViewChangesTest, ABookTurnsPastEmptyTabs) {
  for (int n = 0; n < 7; ++n) BuildObj(people, "B" + std::to_string(n));
  BuildObj(people, "M");
  // One line for the name and two for the field make three lines an entry. Six such entries fill a
  // double page, so place 5 is on the first and place 6 opens the second.
  const BookLyt threeLines{{3, kNone, kNone, kNone}, {2}};
  const BookPages pages(people, LoadViewItems(Make(people, {}, ViewType::kBook)).order,
                        BookEntriesPerPage(threeLines));
  const BookSpread firstB{1, 0}, secondB{1, 1}, emptyD{3, 0}, onlyM{12, 0};

  EXPECT_EQ(pages.FindSpread(5), firstB);
  EXPECT_EQ(pages.FindSpread(6), secondB);
  EXPECT_EQ(pages.First(emptyD), kNone);
  // Turning wraps round: forward from M comes the first B page, and back from there comes M.
  for (const auto& [from, to] : {std::pair{firstB, secondB}, {secondB, onlyM}, {onlyM, firstB}}) {
    EXPECT_EQ(pages.Turn(from, true), to);
    EXPECT_EQ(pages.Turn(to, false), from);
  }
  EXPECT_EQ(pages.Turn(emptyD, true), onlyM);
  EXPECT_EQ(pages.Turn(emptyD, false), secondB);
}

}  // namespace
}  // namespace vantrell
