/*
 * Drives the agents' rule store and checks what follows on the menu, the command bar, in the log
 * and in the armed slots. Tests build Rule values with the fixture's helpers, store them and keep
 * the slot number that comes back. They then change the rules themselves, or delete a class, link,
 * field, view or form, and read the rules again from the store, since the local Rule is a copy
 * that no deletion reaches. A rule that cannot do without the deleted thing is expected to vanish;
 * one that can stays and has just that reference set to kNone.
 */
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "engine/broadcast.h"
#include "engine/builder.h"
#include "engine/hooks.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_life.h"
#include "platform/os/format.h"
#include "print/options/print_opts.h"
#include "resources/commands.h"
#include "schema/forms/form_file.h"
#include "shell/main_window.h"
#include "tests/agents/agent_test.h"
#include "tests/support/database.h"
#include "views/store/default_view.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::Not;

class AgentStoreTest : public AgentTest {
 protected:
  static TrigRec MenuPick(const std::string& text) {
    TrigRec trigger;
    trigger.data = MenuPickTrig{.text = text, .help = "Rings home."};
    return trigger;
  }

  // The category goes into the trigger and into its filter alike. With kNone neither names a
  // category, which lets a test tie the trigger to a view alone.
  static TrigRec SaveItemIn(ClassNum category) {
    TrigRec trigger;
    trigger.category = category;
    trigger.filter.category = category;
    trigger.data = SaveItemTrig{.onAdd = true};
    return trigger;
  }
};

TEST_F(AgentStoreTest, RefusesATakenNameAndAFullFile) {
  Add(StatusRule("Tea", DailyAt(600), "Tea"));
  EXPECT_EQ(AddRule(StatusRule("Tea", DailyAt(600), "Tea")).error, RuleStoreError::kNameTaken);
  // Names are compared with letter case, so TEA is free although Tea is taken.
  EXPECT_TRUE(AddRule(StatusRule("TEA", DailyAt(600), "Tea")).ok());
  // Tea and TEA hold slots 0 and 1, so counting from 2 adds kMaxRules - 2 rules and fills the file
  // exactly.
  for (int n = 2; n < kMaxRules; ++n) Add(StatusRule("Tea " + std::to_string(n), DailyAt(600), ""));
  EXPECT_EQ(AddRule(StatusRule("One more", DailyAt(600), "")).error, RuleStoreError::kFull);
  // Slot 1 may not take the name of slot 0, but slot 0 may be updated under its own name: a rule
  // does not clash with itself.
  EXPECT_EQ(UpdateRule(1, StatusRule("Tea", DailyAt(600), "")).error, RuleStoreError::kNameTaken);
  EXPECT_TRUE(UpdateRule(0, StatusRule("Tea", DailyAt(700), "")).ok());
}

TEST_F(AgentStoreTest, AgentsAreOnTheMenuAndTheBarAfterARestart) {
  Add(StatusRule("Home", MenuPick("Call &Mum"), "Calling"));
  TrigRec button;
  button.data = CommandBarPickTrig{.picture = 3, .position = 2, .help = "Beeps."};
  const int bar = Add(StatusRule("Beep", button, "Beeping"));
  // After the restart the menu and the bar can come only from the stored rules.
  Restart();
  EXPECT_THAT(user.MenuItems("Agents"), Contains("1 Call &Mum"));
  user.Menu("Agents", "1 Call &Mum");
  EXPECT_EQ(user.StatusText(), "Calling");
  // The command number is counted from the rule's slot, not from the button's position 2.
  user.BarButton(kCmdFirstAgent + bar);
  EXPECT_EQ(user.StatusText(), "Beeping");
}

// An agent's button stands one and a half pitches after the button before it, and an empty
// position leaves half a pitch more.
TEST_F(AgentStoreTest, AgentButtonsFollowTheFixedOnesByHalfPitches) {
  // Position 1 stays empty, so that the second button shows the effect of a gap.
  for (const int position : {0, 2}) {
    TrigRec button;
    button.data = CommandBarPickTrig{.picture = 3, .position = position};
    Add(StatusRule("At " + std::to_string(position), button, ""));
  }
  constexpr int kPitch = 34;  // A button of the large bar and the pixel after it.
  constexpr int kTop = 3;
  const int lastFixed = kPitch * 20 / 2;
  const ui::Pane bar = PimMainWnd.CommandBar();
  // The left edges are 340 + 51 = 391 and 340 + 102 = 442. Multiplying before dividing keeps the
  // half pitches whole.
  for (const int left : {lastFixed + kPitch * 3 / 2, lastFixed + kPitch * 6 / 2}) {
    // The corner pixel has the colour of the face and its neighbours to the right and below are
    // black. The three together fix the button's edge to the pixel.
    EXPECT_EQ(user.ColorAt(bar, {left, kTop}), ui::SystemColor(ui::Role::kFace)) << left;
    EXPECT_EQ(user.ColorAt(bar, {left + 1, kTop}), ui::kBlack) << left;
    EXPECT_EQ(user.ColorAt(bar, {left, kTop + 1}), ui::kBlack) << left;
  }
}

TEST_F(AgentStoreTest, SavedItemsFireTheirAgents) {
  const ClassNum calls = BuildClass("Calls");
  Add(StatusRule("Saved", SaveItemIn(calls), "Saved one"));
  const ObjNum ann = BuildObj(calls, "Ann");
  // The trigger asks for onAdd alone, so a change to the same item must not fire it.
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, calls, ann});
  EXPECT_EQ(Firings("Saved"), 0);
  BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, calls, ann});
  EXPECT_EQ(Firings("Saved"), 1);
  const ObjSet added{BuildObj(calls, "Bob"), BuildObj(calls, "Cid")};
  // One message carries two new items. Answering Yes fires the agent for each, which takes the
  // count from 1 to 3.
  Expecting({Box("once for each new item", "Yes")}, [&] {
    BroadcastPimMsg(PIM_ITEMSADDED{calls, added});
  });
  EXPECT_EQ(Firings("Saved"), 3);
}

TEST_F(AgentStoreTest, AgentsFollowWhatTheyReferTo) {
  const ClassNum calls = BuildClass("Calls", {{"Note", FldType::kText}});
  const int saved = Add(StatusRule("Saved", SaveItemIn(calls), ""));
  const int timer = Add(StatusRule("Tea", DailyAt(600), ""));
  Rule adding = StatusRule("Adder", DailyAt(700), "");
  AddItemAct add{.category = calls};
  EXPECT_TRUE(SetRuleStr(add.values[kFirstUserFld], adding.strings, "Ring back"));
  adding.record.actions[1].data = add;
  const int adder = Add(adding);

  // A new field in the slot of a deleted one does not inherit its value.
  engineHooks.purgeRuleRefsOfFld(calls, kFirstUserFld);
  const std::optional<Rule> stored = ReadRule(adder);
  ASSERT_TRUE(stored);
  // The purge clears the one value and leaves the rule in place.
  EXPECT_EQ(std::get<AddItemAct>(stored->record.actions[1].data).values[kFirstUserFld], kNone);

  ViewRec view = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, {calls}));
  view.name = "All calls";
  // The view is all that this trigger names, so deleting the view has to take the rule, while
  // Saved, which names no view, stays.
  TrigRec onView = SaveItemIn(kNone);
  onView.view = AddViewRec(view);
  const int viewing = Add(StatusRule("Viewing", onView, ""));
  ASSERT_TRUE(DeleteViewRec(onView.view));
  EXPECT_FALSE(ReadRuleRec(viewing));
  EXPECT_TRUE(ReadRuleRec(saved));

  // Saved names the class in its trigger, Adder only as the target of its action; both must go.
  // Tea names no class and stays.
  ASSERT_TRUE(DeleteClass(calls));
  EXPECT_FALSE(ReadRuleRec(saved));
  EXPECT_FALSE(ReadRuleRec(adder));
  EXPECT_TRUE(ReadRuleRec(timer));
  // The slot in memory has to be disarmed along with the loss of the stored record.
  EXPECT_FALSE(RuleSlots()[saved].armed);
}

TEST_F(AgentStoreTest, TheAgentsMenuKeepsSixteenInOrder) {
  // Letter case does not count in the order.
  const std::string texts[]{"b", "C", "a", "D", "e", "F", "g", "H",
                            "i", "J", "k", "L", "m", "N", "o", "P"};
  for (const std::string& text : texts) Add(StatusRule("Pick " + text, MenuPick(text), ""));
  std::vector<std::string> items = user.MenuItems("Agents");
  ASSERT_GE(items.size(), 16);
  // The agents' picks stand last in the menu, so the entries before them are dropped. The size
  // check above keeps end() - 16 inside the list.
  items.erase(items.begin(), items.end() - 16);
  EXPECT_EQ(items.front(), "1 a");
  // Sorted without regard to case the list runs a, b, C; by character codes the capitals would
  // come first.
  EXPECT_EQ(items[2], "3 C");
  EXPECT_EQ(items.back(), "16 P");

  Add(StatusRule("One more", MenuPick("z"), ""));
  // This must be the only record, so the sixteen picks before it logged nothing.
  EXPECT_THAT(ReadAgentLog(),
              ElementsAre(Field(&AgentLogRec::text,
                                "Agent menu full.  Cannot add menu pick for this agent.")));
  EXPECT_THAT(user.MenuItems("Agents"), Not(Contains("17 z")));
  Rule resting = StatusRule("Resting", MenuPick("y"), "");
  // An inactive agent claims no place on the menu; the full menu matters only when it is switched
  // on.
  resting.record.active = false;
  const int rests = Add(resting);
  EXPECT_FALSE(SetRuleActive(rests, true));
  EXPECT_EQ(ReadAgentLog().back().text,
            "Command Bar position is already in use or Agents Menu is full.");

  ASSERT_TRUE(DeleteRule(2));  // "a": the others move up.
  EXPECT_THAT(user.MenuItems("Agents"), Contains("1 b"));
  // Fifteen picks are left, so there is room for one, and y sorts after P as number 16.
  EXPECT_TRUE(SetRuleActive(rests, true));
  EXPECT_THAT(user.MenuItems("Agents"), Contains("16 y"));
}

// A new field in the slot of a deleted one must not receive the value of the old.
TEST_F(AgentStoreTest, EditingAgentsForgetTheValuesOfDeletedFields) {
  const ClassNum calls = BuildClass("Calls", {{"Note", FldType::kText}});
  const ClassNum firms = BuildClass("Firms");
  const LinkNum madeBy = BuildLink(calls, "Made by", firms, "Made");
  // Both field numbers are looked up now, because the names can no longer be found once the fields
  // are deleted. The link appears in Calls as a field named from its label and the other class.
  const FldNum note = Fld(calls, "Note");
  const FldNum firm = Fld(calls, "Made by Firms");
  Rule editing = StatusRule("Editor", SaveItemIn(calls), "");
  EditItemAct edit;
  EXPECT_TRUE(SetRuleStr(edit.values[note], editing.strings, "Seen"));
  EXPECT_TRUE(SetRuleStr(edit.values[firm], editing.strings, "Acme"));
  editing.record.actions[1] = {.source = ActSource::kTrigger, .data = edit};
  const int editor = Add(editing);
  // Each call reads the rule from the store again, so every check sees the state after the latest
  // deletion.
  const auto values = [&] {
    return std::get<EditItemAct>(ReadRule(editor)->record.actions[1].data).values;
  };

  // Deleting the link must clear the value of its field and leave the one for Note alone.
  ASSERT_TRUE(DeleteLinkDef(madeBy));
  EXPECT_EQ(values()[firm], kNone);
  EXPECT_NE(values()[note], kNone);
  engineHooks.purgeRuleRefsOfFld(calls, note);
  EXPECT_EQ(values()[note], kNone);
  EXPECT_TRUE(ReadRuleRec(editor));
}

// An alarm and a field summary watch fields outside their filters.
TEST_F(AgentStoreTest, AgentsGoWithTheFieldsTheyWatch) {
  const ClassNum calls = BuildClass("Calls", {{"Day", FldType::kDate},
                                              {"At", FldType::kTime},
                                              {"Minutes", FldType::kNumber},
                                              {"Note", FldType::kText}});
  Add(StatusRule("Alarm", AlarmOn(calls, Fld(calls, "Day"), Fld(calls, "At"), 15, false), ""));
  Rule summing = StatusRule("Summary", DailyAt(600), "");
  summing.record.conditions[0] = {.category = calls,
                                  .filter = {calls},
                                  .data = FieldSummaryTrig{.field = Fld(calls, "Minutes")}};
  Add(summing);
  Add(StatusRule("Saved", SaveItemIn(calls), ""));
  // The slots are read in ascending order, so the names come in the order in which the rules were
  // added.
  const auto names = [] {
    std::vector<std::string> found;
    for (int agent = 0; agent < kMaxRules; ++agent) {
      if (const std::optional<RuleRec> record = ReadRuleRec(agent)) found.push_back(record->name);
    }
    return found;
  };

  // The deletions build on one another: Note is watched by no agent, At takes Alarm away, and
  // Minutes then takes Summary.
  const std::pair<std::string, std::vector<std::string>> deletions[] = {
      {"Note", {"Alarm", "Summary", "Saved"}},
      {"At", {"Summary", "Saved"}},
      {"Minutes", {"Saved"}}};
  for (const auto& [field, left] : deletions) {
    // The table is fetched anew in each round, so that it no longer holds the fields deleted
    // before.
    FldTable fields = GetClassFlds(calls);
    FldChanges changes{};
    // Fld looks in the stored class, not in this local table, so the next line still finds the
    // same number after the entry is blanked.
    fields[Fld(calls, field)] = {};
    changes[Fld(calls, field)] = kFldDeleted;
    ASSERT_TRUE(SaveClassFldTable(calls, fields, changes));
    EXPECT_EQ(names(), left) << field;
  }
}

// An agent that adds items with a deleted form goes; one that prints with it keeps printing, each
// item with its own form, and not with whatever form takes the slot next.
TEST_F(AgentStoreTest, AgentsFollowTheDeletionOfAForm) {
  const ClassNum calls = BuildClass("Calls");
  const ClassNum firms = BuildClass("Firms");
  const FormNum second = AllocFormSlot(calls).value();
  DetailForm form = ReadForm(calls, 0).value();
  form.header.name = "Second";
  ASSERT_TRUE(WriteForm(calls, second, form));

  const auto printingWith = [&](ClassNum category, FormNum detailForm) {
    ViewRec view = std::get<ViewRec>(MakeDefaultViewRec(ViewType::kReport, {category}));
    PrintOpts opts = DefaultPrtOptions(view);
    opts.printAs = PrintAs::kDetailOnly;
    opts.detailForm = detailForm;
    PrintItemsAct print;
    // The action keeps its print options as encoded bytes, and printedWith decodes them again. The
    // encoded record has to fit into print.options, as the copy checks no bounds.
    std::ranges::copy(EncodeRecord(opts), print.options.begin());
    // Category and form number make each name different, since the store refuses a name that is
    // taken.
    Rule rule = StatusRule(Format("Print %d %d", category, detailForm), DailyAt(600), "");
    rule.record.actions[1].view = ListViews(category).at(0);
    rule.record.actions[1].data = print;
    return Add(rule);
  };
  const auto printedWith = [](int agent) {
    const Rule rule = ReadRule(agent).value();
    const auto& print = std::get<PrintItemsAct>(rule.record.actions[1].data);
    return DecodeRecord<PrintOpts>(print.options).value().detailForm;
  };
  const int printer = printingWith(calls, second);
  const int firstForm = printingWith(calls, 0);
  // Form numbers count within a category. This rule has the same number under Firms, so the
  // deletion must match the category as well as the number.
  const int otherCategory = printingWith(firms, second);
  Rule adding = StatusRule("Adder", DailyAt(700), "");
  adding.record.actions[1].data = AddItemAct{.category = calls, .form = second};
  const int adder = Add(adding);

  ASSERT_TRUE(DeleteForm(calls, second));
  EXPECT_FALSE(ReadRuleRec(adder));
  EXPECT_EQ(printedWith(printer), kNone);
  EXPECT_EQ(printedWith(firstForm), 0);
  EXPECT_EQ(printedWith(otherCategory), second);
}

}  // namespace
}  // namespace vantrell
