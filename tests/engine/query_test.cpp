
/*
 * Runs filters and sorts over a few people and compares the outcome as a string of initials.
 * Select and Sort do each job in two ways, over the whole category and item by item, and the two
 * must agree; most tests go through them. Conditions are tried singly, in combination, through
 * connections and on merged categories, and large sorts are tried with long texts and with
 * cancelling.
 */
#include "engine/items/link_sets.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/filter.h"
#include "engine/query/filter_text.h"
#include "engine/query/sort.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"
#include "tests/support/database.h"

namespace vantrell {
namespace {

using enum QualOp;

// Four people whose names begin with A to D, so that a result reads as their initials.
class QueryTest : public DatabaseTest {
 protected:
  QueryTest() {
    // The numbers are Di 0, Al 1, Cy 2 and Bo 3, unlike the order of names, so a result left in
    // number order shows up. Several fields are left empty on purpose of the cases below: Di and
    // Cy have no pay, Di and Bo no date of birth, and Cy no time.
    BuildObj(people, "Di", {{"City", "smyth"}, {"Age", "-4"}, {"At", "12:00 AM"}, {"Size", "S"}});
    BuildObj(people, "Al",
             {{"City", "Smith"},
              {"Age", "30"},
              {"Pay", "1.50"},
              {"Born", "1/2/2001"},
              {"At", "9:00 AM"},
              {"Done", "Yes"},
              {"Size", "L"},
              {"Notes", "one\r\nxabcx"}});
    BuildObj(people, "Cy", {{"City", "SMITH"}, {"Age", "7"}, {"Born", "1/2/1960"}, {"Size", "L"}});
    BuildObj(people, "Bo",
             {{"City", "Ayr"},
              {"Age", "30"},
              {"Pay", "20"},
              {"At", "3:00 PM"},
              {"Size", "S"},
              {"Notes", "ca"}});
  }

  QualCond On(const std::string& field, QualOp op, const std::string& value = {}) const {
    return {.field = Fld(people, field), .op = op, .value = value};
  }
  std::string Initials(ClassNum category, const std::vector<ObjNum>& items) const {
    std::string initials;
    for (const ObjNum item : items) initials += GetObjName(category, item).front();
    return initials;
  }
  // Also checks that each item alone gets the same answer.
  std::string Select(const QualRec& qual) const {
    const ObjSet set = BuildQualSet(qual).value();
    for (const ObjNum item : GetObjsInOrder(qual.category)) {
      EXPECT_EQ(TestQual(qual, item), set.Has(item)) << MakeQualDesc(qual);
    }
    return Initials(qual.category, GetObjsInOrder(qual.category, set));
  }
  // Also checks that inserting the items one by one gives the same order.
  std::string Sort(ClassNum category, const SortKeys& keys) const {
    const ObjSet all = *GetClassObjSet(category);
    const SortedObjs sorted = SortObjs(category, keys, all);
    std::vector<ObjNum> inserted;
    for (const ObjNum item : all.Items()) InsertSortedObj(category, keys, inserted, item);
    // Inserting an item that is already in the list must move it, not add it twice.
    InsertSortedObj(category, keys, inserted, all.Next(kNone));
    EXPECT_EQ(inserted, sorted.items);
    return sorted.status == SortStatus::kSorted ? Initials(category, sorted.items) : "failed";
  }
  SortKey Up(const std::string& field) const { return {Fld(people, field)}; }
  SortKey Down(const std::string& field) const { return {Fld(people, field), true}; }

  const ClassNum people = BuildClass("People", {{"City"},
                                                {"Age", FldType::kNumber},
                                                {"Pay", FldType::kCurrency},
                                                {"Born", FldType::kDate},
                                                {"At", FldType::kTime},
                                                {"Done", FldType::kCheckBox},
                                                RadioGroup("Size", {"S", "L"}),
                                                LongText("Notes"),
                                                Calculation("Twice", "[Pay]*2"),
                                                {"Photo", FldType::kImage}});
};

TEST_F(QueryTest, TestsEveryKindOfField) {
  // The value of a radio condition is one character whose code is the field number of the choice.
  const std::string large(1, static_cast<char>(Fld(people, "L")));
  // Case is ignored unless the operator says otherwise, and ? and * are wildcards. Numbers compare
  // by value: as texts, 30 would come before 7 and be selected too. An empty date is not before
  // 2001, while a date that cannot be read lets every filled one count as after it. Bo's note "ca"
  // has both letters of a*c in the wrong order.
  const std::pair<QualCond, std::string> cases[] = {
      {On("City", kEqualTo, "smith"), "AC"},
      {On("City", kEqualTo, "Sm?th"), "ACD"},
      {On("City", kEqualToMatchCase, "Sm?th"), "A"},
      {On("City", kContainsMatchCase, "th"), "AD"},
      {On("City", kLessThan, "x"), "ABCD"},
      {On("Notes", kContains, "A*C"), "A"},
      {On("Notes", kDoesNotContain, "a*c"), "BCD"},
      {On("Age", kLessThan, "7"), "D"},
      {On("Age", kNotEqualTo, "30"), "CD"},
      {On("Pay", kGreaterThan, "$1.49"), "AB"},
      {On("Twice", kEqualTo, "3"), "A"},
      {On("Born", kBefore, "1/2/2001"), "C"},
      {On("Born", kAfter, "nonsense"), "AC"},
      {On("At", kAt, "noon"), ""},
      {On("At", kAfter, "9:00 AM"), "B"},
      {On("Done", kNotChecked), "BCD"},
      {On("Size", kEqualTo, large), "AC"},
  };
  for (const auto& [cond, expected] : cases) {
    EXPECT_EQ(Select({people, {cond}}), expected) << DescribeQualCond(people, cond);
  }
  // Calls BuildQualSet directly, so TestQual is not compared here. Cy, who has no time, is in the
  // set, and Di at 12:00 AM is not.
  EXPECT_EQ(BuildQualSet({people, {On("At", kBefore, "midnight")}}), (ObjSet{1, 2, 3}));
  EXPECT_EQ(MakeQualDesc({people, {On("Size", kEqualTo, large)}}), "People (Size - Equal To - L)");
}

TEST_F(QueryTest, CombinesConditionsInPairs) {
  using enum Connector;
  const QualCond ab = On("Age", kEqualTo, "30");
  const QualCond ac = On("City", kEqualTo, "smith");
  QualCond notA = On("Done", kChecked);
  notA.negated = true;
  const QualCond d = On("Name", kEqualTo, "Di");
  // The first two conditions form one pair and the last two another, and the middle connector
  // joins the pairs. An empty condition holds for every item: here A, B, C meet B, C, D.
  EXPECT_EQ(Select({people, {ab, ac, notA, {}}, {kOr, kAnd, kAnd}}), "BC");
  // A from the first pair or D from the second. Taken from left to right, the result would be D
  // alone.
  EXPECT_EQ(Select({people, {ab, ac, notA, d}, {kAnd, kOr, kAnd}}), "AD");
  // The empty condition makes the first pair hold for all four, so the second, C and A or D,
  // decides.
  EXPECT_EQ(Select({people, {ab, {}, ac, d}, {kOr, kAnd, kOr}}), "ACD");
  EXPECT_EQ(MakeQualDesc({people}), "People (All Items)");
  // An empty condition is not counted, so the one real condition is spelled out.
  EXPECT_EQ(MakeQualDesc({people, {QualCond(), notA}}), "People (Not - Done - Checked)");
  EXPECT_EQ(MakeQualDesc({people, {ab, ac}}), "People (Multiple Filters)");
}

TEST_F(QueryTest, FiltersAndSortsThroughConnections) {
  const ClassNum pets = BuildClass("Pets");
  const LinkNum owner = BuildLink(pets, "Owner", people, "Owns");
  const LinkNum knows = BuildLink(people, "Knows", people);
  BuildObj(pets, "Rex", {{"Owner People", "Cy"}});
  // Tom has two owners, Di and Bo, and Wolf has none.
  BuildObj(pets, "Tom", {{"Owner People", "Di"}, {"Owner People", "Bo"}});
  BuildObj(pets, "Wolf");
  ASSERT_TRUE(ConnectObjs(knows, 1, 2));

  const QualCond notCy{.negated = true, .link = owner, .item = 2};
  QualCond thirty = On("Age", kEqualTo, "30");
  thirty.link = owner;
  // Wolf passes too, since having no owner means not having Cy.
  EXPECT_EQ(Select({pets, {notCy}}), "TW");
  // One matching owner is enough: Bo is 30, Di is not.
  EXPECT_EQ(Select({pets, {thirty}}), "T");
  // Goes over two connections: Al, item 1, knows Cy, and Cy owns Rex.
  EXPECT_EQ(Select({pets, {QualCond{.link = owner, .secondLink = knows, .item = 1}}}), "R");
  EXPECT_EQ(MakeQualDesc({pets, {notCy}}), "Pets (Not - Owner - Cy)");
  // No owner sorts first. Tom goes by Bo, the first of his owners by name, and so comes before Rex
  // with Cy.
  EXPECT_EQ(Sort(pets, {{{Fld(pets, "Owner People")}}}), "WTR");
}

TEST_F(QueryTest, SortsKeyByKeyWithTiesInNameOrder) {
  EXPECT_EQ(Sort(people, {}), "ABCD");
  // Al and Cy tie on Smith and stay in name order even though the key is descending.
  EXPECT_EQ(Sort(people, {Down("City")}), "DACB");
  EXPECT_EQ(Sort(people, {Up("City"), Down("Name")}), "BCAD");
  // Al and Bo are both 30; twice their pay is 3 and 40, so the second key puts Bo first.
  EXPECT_EQ(Sort(people, {Up("Age"), Down("Twice")}), "DCBA");
  // Di and Bo have no date and come first, the later time leading.
  EXPECT_EQ(Sort(people, {Up("Born"), Down("At")}), "BDCA");
  // Choices sort by their place in the group, S before L, not by their letters.
  EXPECT_EQ(Sort(people, {Up("Size"), Up("Done"), Up("Notes")}), "DBCA");
  EXPECT_EQ(Sort(people, {Up("Photo")}), "failed");
}

TEST_F(QueryTest, SortsManyTextsWholeAndInDictionaryOrder) {
  const ClassNum words = BuildClass("Words", {{"Word"}});
  const std::string letters = "aE\xE9z -1";
  std::vector<std::string> expected;
  for (size_t n = 0; n < 300; ++n) {
    // The shared start of 20 characters puts every difference behind it, so comparing just the
    // beginning of the texts would not do.
    std::string word(20, 'x');
    // Writes n * 7 % 250 in base 7 with the letters as digits: n = 1 gives 7 and so "aE". From n =
    // 250 on the first 50 words come again, which adds equal texts.
    for (size_t rest = n * 7 % 250; rest > 0; rest /= 7) word += letters[rest % 7];
    const ObjNum item = BuildObj(words, std::to_string(1000 + n), {{"Word", word}});
    // Reads the text back, so that both lists hold it as the database returns it.
    expected.push_back(TextOf(words, item, "Word"));
  }
  std::ranges::stable_sort(expected, [](auto& a, auto& b) { return CollateNoCase(a, b) > 0; });
  std::vector<std::string> sorted;
  for (const ObjNum item :
       SortObjs(words, {{{kFirstUserFld, true}}}, *GetClassObjSet(words)).items) {
    sorted.push_back(TextOf(words, item, "Word"));
  }
  EXPECT_EQ(sorted, expected);
}

TEST_F(QueryTest, WorksOnMergedCategories) {
  const ClassNum firms = BuildClass("Firms", {{"Age", FldType::kNumber}});
  BuildObj(firms, "Eco", {{"Age", "10"}});
  const ClassNum all = BuildMergedClass("All", {firms, people});
  const QualCond old{.field = Fld(all, "Age"), .op = kGreaterThan, .value = "8"};
  const QualCond noSmith{.field = Fld(all, "City"), .op = kDoesNotContain, .value = "smith"};
  // Eco's category has no City, which counts as not containing smith. Cy fails on age with 7.
  EXPECT_EQ(Select({all, {old, noSmith}}), "BE");
  EXPECT_EQ(Sort(all, {{{Fld(all, "Age")}}}), "DCEAB");
}

TEST_F(QueryTest, ALargeSortShowsProgressAndCanBeCancelled) {
  // The hooks are shared by the whole program and must be reset however the test ends.
  const ScopeExit unhook([] { sortHooks = {}; });
  // The work gets a progress callback that asks to cancel each time it is called.
  sortHooks.runWithProgress = [](const auto& work) { work([](int) { return false; }); };
  const auto sort = [&] {
    return SortObjs(people, {Up("Notes")}, *GetClassObjSet(people), SortMode::kWithProgress);
  };
  // Makes 126 items, which are sorted without being cancelled; with the 127th the callback takes
  // effect.
  for (int n = 4; n < 126; ++n) BuildObj(people, std::to_string(n));
  EXPECT_EQ(sort().status, SortStatus::kSorted);
  BuildObj(people, "One more");
  EXPECT_EQ(sort().status, SortStatus::kCancelled);
  // A cancelled sort still gives back all items, in name order.
  EXPECT_EQ(sort().items, GetObjsInOrder(people));
}

}  // namespace
}  // namespace vantrell
