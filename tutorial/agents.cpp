// A few agents, each showing another kind of trigger. None interrupts the lessons unasked.
#include "engine/files/rule_file.h"
#include "tutorial/tutorial.h"

namespace vantrell::tutorial {
namespace {

constexpr int kReminderMinutes = 15;

// Puts the text among the rule's own strings and returns the reference that SetRuleStr fills in.
// The reference means something only together with that rule, so a rule has to exist before the
// actions that quote its texts.
StrRef Text(Rule& rule, std::string_view text) {
  StrRef ref = kNone;
  Require(SetRuleStr(ref, rule.strings, text), text);
  return ref;
}

// Names the category twice, so that the filter's conditions read the fields of the category that
// sets off the trigger. The caller still fills in the data.
TrigRec TriggerOn(std::string_view categoryName) {
  const ClassNum category = CategoryNamed(categoryName);
  return {.category = category, .filter = {.category = category}};
}

Rule NewRule(std::string name, TrigRec trigger) {
  return {.record = {.name = std::move(name), .active = true, .trigger = std::move(trigger)}};
}

Rule AppointmentReminder() {
  TrigRec trigger = TriggerOn("Appointment");
  trigger.data = ItemAlarmTrig{.dateField = FieldNamed(trigger.category, "Date"),
                               .timeField = FieldNamed(trigger.category, "Start Time"),
                               .leadMinutes = kReminderMinutes};
  // A radio button is a field of its own, and the value is one character holding its number: were
  // Site Visit field 9, the value would be "\x09", not the digit "9".
  trigger.filter.conds[0] = {
      .field = FieldNamed(trigger.category, "Kind"),
      .op = QualOp::kEqualTo,
      .value = {static_cast<char>(FieldNamed(trigger.category, "Site Visit"))}};
  // NewRule takes the trigger by value, so the filter must be complete by now.
  Rule rule = NewRule("Site Visit Reminder", trigger);
  rule.record.actions[0] = {
      .source = ActSource::kTrigger,
      .data = StatusBarMessageAct{Text(rule, "Time to leave: (%Name%) at (%Start Time%)")}};
  return rule;
}

Rule WelcomeNewPerson() {
  TrigRec trigger = TriggerOn("Person");
  trigger.data = SaveItemTrig{.onAdd = true};
  Rule rule = NewRule("Welcome New Person", trigger);
  AddItemAct add{.connect = true, .category = CategoryNamed("To-do")};
  // Values are indexed by the field numbers of the category being added to, To-do, not of Person.
  add.values[kNameFld] = Text(rule, "Welcome (%Name%)");
  add.values[FieldNamed(add.category, "Due Date")] = Text(rule, "tomorrow");
  rule.record.actions[0] = {.source = ActSource::kTrigger, .data = add};
  rule.record.actions[1] = {
      .source = ActSource::kTrigger,
      .data = StatusBarMessageAct{Text(rule, "Added a to-do: send (%Name%) a welcome letter.")}};
  return rule;
}

Rule BudgetWatch() {
  TrigRec trigger = TriggerOn("Project");
  trigger.data = SaveItemTrig{.onAdd = true, .onEdit = true};
  // With a budget of 500, spending 500 leaves 0 and does not match; spending 501 leaves -1 and
  // does.
  trigger.filter.conds[0] = {
      .field = FieldNamed(trigger.category, "Remaining"), .op = QualOp::kLessThan, .value = "0"};
  Rule rule = NewRule("Budget Watch", trigger);
  // The box has its own OK; a captioned button would need an action of its own.
  MessageBoxAct box{.message = Text(rule, "(%Name%) has spent (%Spent%) of (%Budget%).")};
  rule.record.actions[0] = {.source = ActSource::kTrigger, .data = box};
  return rule;
}

Rule PlanMyDay() {
  Rule rule = NewRule("Plan My Day",
                      {.data = MenuPickTrig{"Plan My Day", "Open the to-do list and the day."}});
  rule.record.actions[0] = {.view = ViewNamed("Open To-dos"), .data = OpenViewAct()};
  rule.record.actions[1] = {.view = ViewNamed("My Day"), .data = OpenViewAct()};
  return rule;
}

}  // namespace

// Fills slots 0 to 3 in list order. The rules look up categories, fields and views by name, so
// those must exist first.
void AddAgents() {
  int slot = 0;
  for (const Rule& rule : {AppointmentReminder(), WelcomeNewPerson(), BudgetWatch(), PlanMyDay()}) {
    Require(WriteRuleRecs(slot++, rule), rule.record.name);
  }
}

}  // namespace vantrell::tutorial
