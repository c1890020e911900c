/*
 * Runs Add Item and Edit Item actions on stored items and checks the fields, the links, the
 * broadcasts and the agent log. Each test puts texts into an action, adds the rule and fires it;
 * codes such as (%Name%) are filled in from the item that the action's source supplies, either the
 * trigger's item or each one found by condition 1. The texts live in the rule, so the action must
 * go into the same rule that they were stored in.
 */
#include "engine/items/link_sets.h"
#include "engine/items/obj_names.h"
#include "engine/schema/fields.h"
#include "platform/os/format.h"
#include "shell/child_windows.h"
#include "tests/agents/action_test.h"

namespace vantrell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ItemActionTest : public ActionTest {
 protected:
  template <typename Act>
  void SetValues(Rule& rule, Act& act, ClassNum category, const std::vector<NamedText>& texts) {
    // Fields not named keep what the action had, and a second call for the same field replaces its
    // text.
    for (const auto& [field, text] : texts) act.values[Fld(category, field)] = Str(rule, text);
  }

  ObjSet LinksOf(ObjNum person) { return ReadQualBlock(employer, person).value(); }
};

TEST_F(ItemActionTest, AddsAnItemFromTheTriggersItem) {
  Rule rule = NewRule({});
  AddItemAct add{.category = people};
  // A value that can't be read is logged and left out without stopping the action: "4x" leaves Age
  // at 0 and the item is still added. "client" finds the choice "Client" whatever its case, and
  // the last code follows Baker's link to get the name Acme.
  SetValues(rule, add, people,
            {{"Name", "(%Name%) Jr"},
             {"Age", "4x"},
             {"Member", "Yes"},
             {"Kind", "client"},
             {"Works for Firms", "(%Works for%%Firms%%Name%)"}});
  rule.record.actions[0] = Action(add);
  const int agent = Add(rule);

  Fire(agent, {people, baker});
  const ObjNum junior = FindObjByName(people, "Baker, Ann Jr");
  ASSERT_NE(junior, kNone);
  EXPECT_EQ(TextOf(people, junior, "City"), "Paris");  // Its default.
  EXPECT_EQ(TextOf(people, junior, "Age"), "0");
  EXPECT_EQ(TextOf(people, junior, "Member"), "Yes");
  EXPECT_EQ(TextOf(people, junior, "Kind"), "Client");
  EXPECT_EQ(LinksOf(junior), ObjSet{acme});
  EXPECT_THAT(broadcasts, ElementsAre(Format("added People %d", junior)));
  EXPECT_THAT(Logged(), ElementsAre("Unknown number value for Add/Edit Item action: '4x'."));

  // Without an item the codes are empty, and an item needs a name.
  Rule blank = NewRule({}, "Blank");
  AddItemAct nameless{.category = people};
  SetValues(blank, nameless, people, {{"Name", "(%Name%)"}});
  blank.record.actions[0] = Action(nameless);
  Fire(Add(blank));
  EXPECT_EQ(Logged().back(), "Can't Add Item: Item Name is blank.");
  // Still the one broadcast of the first agent, as nothing was added.
  EXPECT_EQ(broadcasts.size(), 1);
}

TEST_F(ItemActionTest, AddsOneItemForEachFoundAndTellsOfTheNewOnes) {
  Rule rule = NewRule({});
  FindAll(rule, firms);
  // With connect set, each new item is linked to the firm it was made from, although no value for
  // the link is given.
  AddItemAct add{.connect = true, .category = people};
  SetValues(rule, add, people, {{"Name", "Staff of (%Name%)"}, {"City", "(%Town%)"}});
  rule.record.actions[0] = Action(add, ActSource::kCondition1);
  Fire(Add(rule));

  const ObjNum ofAcme = FindObjByName(people, "Staff of Acme");
  const ObjNum ofZenith = FindObjByName(people, "Staff of Zenith");
  EXPECT_EQ(TextOf(people, ofZenith, "City"), "York");
  EXPECT_EQ(LinksOf(ofAcme), ObjSet{acme});
  EXPECT_EQ(LinksOf(ofZenith), ObjSet{zenith});
  // One broadcast names both new items, instead of one for each.
  EXPECT_THAT(broadcasts, ElementsAre(Format("added People %d %d", ofAcme, ofZenith)));
}

TEST_F(ItemActionTest, OpensTheNewItemFilledIn) {
  Rule rule = NewRule({});
  // With display set the item is only shown in a window for the user to finish, so nothing is
  // broadcast yet.
  AddItemAct add{.display = true, .category = people};
  SetValues(rule, add, people, {{"Name", "Moss, (%City%)"}});
  rule.record.actions[0] = Action(add);
  Fire(Add(rule), {people, baker});
  ASSERT_EQ(ActiveChild()->kind, ChildKind::kAddItem);
  EXPECT_EQ(Window().Text(Fld(people, "Name")), "Moss, Paris");
  EXPECT_THAT(broadcasts, IsEmpty());
}

TEST_F(ItemActionTest, EditsOnlyWhatChangesAndAddsConnections) {
  const ObjNum brown = BuildObj(people, "Brown, Bob", {{"Age", "30"}});
  Rule rule = NewRule({});
  FindAll(rule, people);
  EditItemAct edit;
  SetValues(rule, edit, people,
            {{"Age", "41"}, {"Member", "maybe"}, {"Works for Firms", "Zenith"}});
  rule.record.actions[0] = Action(edit, ActSource::kCondition1);
  const int agent = Add(rule);

  Fire(agent);
  EXPECT_EQ(TextOf(people, brown, "Age"), "41");
  EXPECT_EQ(LinksOf(baker), (ObjSet{acme, zenith}));  // Added to what it had.
  EXPECT_EQ(LinksOf(brown), ObjSet{zenith});
  EXPECT_THAT(broadcasts, ElementsAre(Format("changed People %d %d", baker, brown)));
  // The bad value is logged once for each of the two items, and their other values are changed all
  // the same.
  EXPECT_THAT(Logged(), ElementsAre("Unknown check box value for Add/Edit Item action: 'maybe'.",
                                    "Unknown check box value for Add/Edit Item action: 'maybe'."));

  // Once they are so, nothing more is stored or told, and no agent fires again on it.
  broadcasts.clear();
  Fire(agent);
  EXPECT_THAT(broadcasts, IsEmpty());

  // An action of the trigger needs an item.
  rule.record.actions[0].source = ActSource::kTrigger;
  ASSERT_TRUE(UpdateRule(agent, rule).ok());
  Fire(agent);
  // Fired without an item, the action has nothing to edit and says so in the log.
  EXPECT_EQ(Logged().back(), "Can't Edit Item: no item to edit.");
}

TEST_F(ItemActionTest, ReadsTheWordsOfACheckBox) {
  // The expected answers alternate, so from the second word on each one has to change the box; a
  // word that was ignored would leave the wrong answer of the round before.
  const struct {
    std::string word;
    std::string shown;
  } kCases[]{{"1", "Yes"},    {"off", "No"}, {"yes", "Yes"}, {"0 or so", "No"},
             {"TRUE", "Yes"}, {"No", "No"},  {"on", "Yes"},  {"FALSE", "No"}};
  Rule rule = NewRule({});
  rule.record.actions[0] = Action(EditItemAct{});
  const int agent = Add(rule);
  for (const auto& [word, shown] : kCases) {
    // A reference into the rule, so that the new word is in the record when UpdateRule stores it.
    auto& edit = std::get<EditItemAct>(rule.record.actions[0].data);
    SetValues(rule, edit, people, {{"Member", word}});
    ASSERT_TRUE(UpdateRule(agent, rule).ok());
    Fire(agent, {people, baker});
    EXPECT_EQ(TextOf(people, baker, "Member"), shown) << word;
  }
  EXPECT_THAT(Logged(), IsEmpty());
}

}  // namespace
}  // namespace vantrell
