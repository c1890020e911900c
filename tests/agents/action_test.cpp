/*
 * Builds a small database of firms and people for tests of agent actions, and records item
 * broadcasts as lines of text. A test makes a rule with NewRule, adds texts and conditions to it,
 * stores it, and then calls Fire and looks at the log, the broadcasts or the items. The broadcast
 * hook is wrapped in SetUp and unwrapped in effect by TearDown.
 */
#include "tests/agents/action_test.h"

#include "agents/log/agent_log.h"
#include "engine/schema/class_table.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

std::string Describe(std::string_view what, ClassNum category, const ObjSet& items) {
  std::string text = Format("%s %s", what, GetClassEntry(category).name);
  for (const ObjNum item : items.Items()) text += Format(" %d", item);
  return text;
}

}  // namespace

void ActionTest::SetUp() {
  AgentTest::SetUp();
  firms = BuildClass("Firms", {{"Town"}});
  people = BuildClass("People", {{.name = "City", .attrText = "Paris"},
                                 {"Age", FldType::kNumber},
                                 {"Member", FldType::kCheckBox},
                                 RadioGroup("Kind", {"Friend", "Client"})});
  // The link appears as the field "Works for Firms" when Baker is built below, so it and Acme must
  // exist before her.
  employer = BuildLink(people, "Works for", firms, "Employs");
  acme = BuildObj(firms, "Acme", {{"Town", "Leeds"}});
  zenith = BuildObj(firms, "Zenith", {{"Town", "York"}});
  baker = BuildObj(people, "Baker, Ann", {{"Age", "41"}, {"Works for Firms", "Acme"}});
  // Hooked after the items are built, so broadcasts starts without them.
  broadcast_ = engineHooks.broadcast;
  engineHooks.broadcast = [this](const PimMsg& message) {
    if (const auto* one = std::get_if<PIM_ITEMCHANGED>(&message)) {
      // Any change but an addition, a deletion included, is recorded as "changed".
      const char* what = one->change == Change::kAdded ? "added" : "changed";
      broadcasts.push_back(Describe(what, one->category, {one->item}));
    } else if (const auto* added = std::get_if<PIM_ITEMSADDED>(&message)) {
      broadcasts.push_back(Describe("added", added->category, added->items));
    } else if (const auto* changed = std::get_if<PIM_ITEMSCHANGED>(&message)) {
      broadcasts.push_back(Describe("changed", changed->category, changed->items));
    }
    // Passed on, so the program still reacts as usual.
    broadcast_(message);
  };
}

void ActionTest::TearDown() {
  // Stops the recording but keeps forwarding while the base class shuts down.
  engineHooks.broadcast = [this](const PimMsg& message) { broadcast_(message); };
  AgentTest::TearDown();
}

Rule ActionTest::NewRule(const std::vector<ActRec>& actions, const std::string& name) {
  Rule rule;
  rule.record.name = name;
  rule.record.active = true;
  rule.record.trigger.data = ReceiveDdeTrig{.message = name};
  // The copy does not check the size: there must be no more actions than the record has places.
  std::ranges::copy(actions, rule.record.actions.begin());
  return rule;
}

// The reference counts within this rule's own string table, so use it in an action of the same
// rule.
StrRef ActionTest::Str(Rule& rule, const std::string& text) {
  StrRef ref = kNone;
  EXPECT_TRUE(SetRuleStr(ref, rule.strings, text));
  return ref;
}

void ActionTest::FindAll(Rule& rule, ClassNum category) {
  // Index 0 is condition 1. It holds when the category has at least one item.
  rule.record.conditions[0] = {
      .category = category,
      .filter = {.category = category},
      .data = ItemCountTrig{.compare = TrigCompare::kMoreThan, .count = 0}};
}

void ActionTest::Fire(int agent, ObjRef item) {
  FireRule(agent, item.category, item.item);
  Settle();
}

std::vector<std::string> ActionTest::Logged() {
  std::vector<std::string> texts;
  for (const AgentLogRec& entry : ReadAgentLog()) {
    if (entry.text != "Fired.") texts.push_back(entry.text);
  }
  return texts;
}

}  // namespace vantrell
