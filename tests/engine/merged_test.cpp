/*
 * Merges two categories, calls and tasks, whose fields differ in type and letter case, and reads,
 * changes and deletes through the result. Merged numbers run through the members in turn, each
 * starting at a multiple of 8: calls has capacity 20 and takes up 24 numbers, so task 0 is merged
 * item 24. That start moves when calls grows or goes, and the later tests check that names, texts
 * and filters move with it.
 */
#include "engine/items/link_sets.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/query/filter.h"
#include "engine/query/member_cond.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_life.h"
#include "engine/schema/merged_map.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum FldType;
using testing::ElementsAre;

class MergedTest : public DatabaseTest {
 protected:
  MergedTest() {
    BuildLink(calls, "With", people, "Called");
    BuildLink(tasks, "with", people, "Does");
    // Brings tasks to 100, which takes up 104 numbers when merged; with the 24 of calls that makes
    // the capacity of 128 expected below.
    GrowClassCapacity(tasks, 80);
    BuildObj(people, "Ann");
    BuildObj(calls, "Ring", {{"Code", "1200"}, {"Kind", "Out"}, {"With People", "Ann"}});
    BuildObj(tasks, "Mend", {{"code", "x"}, {"Kind", "Home"}, {"with People", "Ann"}});
  }

  MergedDraft Draft(MergeChoice choice) const {
    MergedDraft draft{.def = EmptyMergeDef()};
    // The definition has four places for members, and unused ones hold kNone.
    draft.def.members = {calls, tasks, kNone, kNone};
    EXPECT_TRUE(BuildMergedFields(draft, choice));
    return draft;
  }

  const ClassNum people = BuildClass("People");
  const ClassNum calls =
      BuildClass("Calls", {{"Code", kNumber}, RadioGroup("Kind", {"In", "Out"}), {"Pic", kImage}});
  const ClassNum tasks = BuildClass("Tasks", {{"Pic"}, {"code"}, RadioGroup("Kind", {"Home"})});
};

TEST_F(MergedTest, MatchesFieldsByName) {
  const MergedDraft draft = Draft(MergeChoice::kCommonNames);
  std::vector<std::string> names;
  for (FldNum field : ListFlds(draft.fields)) names.push_back(draft.fields[field].name);
  // Code and code match whatever their case, take the first member's spelling and, being number
  // and text, become text. The choices of both Kind groups are joined. Pic is an image in one and
  // a text in the other, so it is left out here and counts twice under kAllFields.
  EXPECT_THAT(names, ElementsAre("Name", "Code", "Kind", "In", "Out", "Home"));
  EXPECT_EQ(draft.fields[kFirstUserFld].type, kText);
  EXPECT_EQ(draft.newLinks.size(), 1);
  EXPECT_EQ(ListFlds(Draft(MergeChoice::kAllFields).fields).size(), names.size() + 2);
}

TEST_F(MergedTest, ReadsAndDeletesThroughItsMembers) {
  const ClassNum all = BuildMergedClass("All", {calls, tasks});
  Reopen();
  EXPECT_EQ(GetClassEntry(all).capacity, 128);
  // Numbers 20 to 23 are the gap between the capacity of calls and the start of tasks, and belong
  // to no item.
  EXPECT_EQ(MergedObjToMember(all, 20), std::nullopt);
  EXPECT_EQ(MergedObjToMember(all, 24), (ObjRef{tasks, 0}));
  EXPECT_EQ(TextOf(all, 0, "Code"), "1,200");
  EXPECT_EQ(TextOf(all, 24, "With People"), "Ann");
  EXPECT_EQ(GetObjRadioChoice(all, 24, Fld(all, "Kind")), Fld(all, "Home"));
  EXPECT_EQ(ReadQualBlock(OtherEnd(FindLink("With", all, people)), 0), (ObjSet{0, 24}));
  EXPECT_EQ(BuildObj(all, "Refused"), kNone);

  EXPECT_THAT(NamesOf(all), ElementsAre("Mend", "Ring"));
  BuildObj(calls, "Ask");
  ASSERT_TRUE(DeleteObj(all, 24));
  EXPECT_THAT(NamesOf(all), ElementsAre("Ask", "Ring"));
}

TEST_F(MergedTest, FiltersFollowTheItemThatTheyName) {
  const ClassNum all = BuildMergedClass("All", {calls, tasks});
  const QualCond mend{.link = OtherEnd(FindLink("With", all, people)), .item = 24};
  QualRec filter{people, {mend}};
  // Call 0 is merged item 0, which the filter does not name; task 0 is 24, which it does.
  EXPECT_FALSE(ClearQualObjSetRef(filter, calls, {0}));
  EXPECT_TRUE(ClearQualObjSetRef(filter, tasks, {0}));

  // Growing calls to 40 moves the tasks from 24 to 40, so a plain 24 would then name a slot in
  // calls. The pinned condition names the task within its own category and still finds Ann.
  filter = {people, {PinnedToMember(mend)}};
  ASSERT_TRUE(GrowClassCapacity(calls, 20));
  EXPECT_EQ(BuildQualSet(filter), ObjSet{0});
  EXPECT_EQ(PinnedToMember(filter.conds[0]), filter.conds[0]);
  EXPECT_TRUE(ClearQualObjSetRef(filter, all, {MemberToMergedObj(all, tasks, 0)}));
}

TEST_F(MergedTest, CapacityFollowsTheMembers) {
  const ClassNum all = BuildMergedClass("All", {calls});
  MergedDraft draft{GetClassSpec(all).merge, GetClassFlds(all)};
  draft.def.members[1] = tasks;
  ASSERT_TRUE(ChangeMergedClass(all, GetClassEntry(all), draft, {}));
  EXPECT_THAT(NamesOf(all), ElementsAre("Mend", "Ring"));
  // The draft kept the field table made for calls alone, so Code has no counterpart in tasks,
  // although the task has an "x" there.
  EXPECT_EQ(TextOf(all, 24, "Code"), "");

  // One more than 7896 would be rounded up to 7904, and with the 104 of tasks would pass the limit
  // of 8000 that 7896 + 104 just reaches.
  EXPECT_FALSE(GrowClassCapacity(calls, 7896 - 20 + 1));
  ASSERT_TRUE(GrowClassCapacity(calls, 7896 - 20));
  EXPECT_EQ(GetClassEntry(all).capacity, kMaxObjs);
  EXPECT_EQ(TextOf(all, 7896, "Name"), "Mend");
  EXPECT_EQ(BuildMergedClass("Too large", {calls, tasks, people}), kNone);
  EXPECT_THAT(messages, ElementsAre(368));
}

TEST_F(MergedTest, ShrinksWithItsMembersAndEndsWithTheLast) {
  const ClassNum all = BuildMergedClass("All", {calls, tasks});
  const ClassNum other = BuildMergedClass("Other", {people, tasks});
  ASSERT_TRUE(DeleteClass(other));
  // tasks is still in All, so it keeps the mark that people loses.
  EXPECT_FALSE(GetClassSpec(people).Has(kSpecMember));
  EXPECT_TRUE(GetClassSpec(tasks).Has(kSpecMember));

  ASSERT_TRUE(DeleteClass(calls));
  EXPECT_EQ(FindFldByName(all, "Out"), kNone);
  // With calls gone, tasks starts at 0 and Mend moves there from 24.
  EXPECT_EQ(TextOf(all, 0, "With People"), "Ann");
  ASSERT_TRUE(DeleteClass(tasks));
  Reopen();
  EXPECT_THAT(ListClasses(), ElementsAre(people));
  EXPECT_EQ(CountFreeLinks(), 100);
}

}  // namespace
}  // namespace vantrell
