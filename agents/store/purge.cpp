// Agents follow the deletion of what they refer to: an agent that would work on a deleted
// category, connection, item, field, form or view is deleted with it. The value texts that Add
// Item and Edit Item actions keep for a deleted field are forgotten, so that a new field in the
// same slot does not receive them; likewise a Print Items action that printed the details with a
// deleted form prints each item with its own.
#include <algorithm>

#include "agents/engine/rule_engine.h"
#include "agents/store/rule_store.h"
#include "engine/query/filter.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/propagation.h"
#include "print/options/print_opts.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

using Kind = RulePurge::Kind;

// The two ends of a connection are numbered as a pair: 6 and 7 both halve to 3, so naming either
// end matches both. An unset end never matches.
bool IsDeletedLink(const RulePurge& purge, LinkNum end) {
  // Either end of the connection.
  return purge.kind == Kind::kConnection && end != kNone && end / 2 == purge.link / 2;
}

// A view without a directory entry counts as deleted whatever the purge is for, so an agent whose
// view has already gone is also caught by, say, a category purge. Callers rule out kNone first.
bool IsDeletedView(const RulePurge& purge, ViewNum view) {
  return (purge.kind == Kind::kView && view == purge.view) || !FindViewDirEntry(view);
}

// Links are tested first because a condition can reach another category through them. The item and
// field tests then use the category that the condition really tests, which need not be the
// filter's own.
bool CondRefers(const RulePurge& purge, const QualCond& cond, ClassNum own) {
  if (IsDeletedLink(purge, cond.link) || IsDeletedLink(purge, cond.secondLink)) return true;
  const ClassNum far = TestedClass(cond, own);
  switch (purge.kind) {
    case Kind::kItems:
      // An item number counts only within the purged category; the same number elsewhere is
      // another item.
      return cond.item != kNone && far == purge.category && purge.items.Has(cond.item);
    case Kind::kField: return CondNamesFld(cond, far, purge.category, purge.field);
    default: return false;
  }
}

// One condition that refers to the deleted thing is enough; a filter without conditions refers to
// nothing.
bool FilterRefers(const RulePurge& purge, const QualRec& filter) {
  return std::ranges::any_of(
      filter.conds, [&](const QualCond& cond) { return CondRefers(purge, cond, filter.category); });
}

bool NamesDeletedClass(const RulePurge& purge, ClassNum category) {
  return purge.kind == Kind::kCategory && category != kNone && category == purge.category;
}

// An alarm's date or time field, or the field that a summary adds up.
bool TrigWatchesDeletedFld(const RulePurge& purge, const TrigRec& entry) {
  // A trigger without a category yields an empty optional, which differs from every category, so
  // it leaves here too.
  if (purge.kind != Kind::kField || GetRuleTrigClass(entry) != purge.category) return false;
  if (const auto* alarm = std::get_if<ItemAlarmTrig>(&entry.data)) {
    return alarm->dateField == purge.field || alarm->timeField == purge.field;
  }
  const auto* summary = std::get_if<FieldSummaryTrig>(&entry.data);
  return summary && summary->field == purge.field;
}

// Decides whether a trigger or condition condemns its agent. Watched fields and counted
// connections are checked first, because the view test below returns a final answer and would hide
// them.
bool TrigGoes(const RulePurge& purge, const TrigRec& entry) {
  const TrigType type = entry.Type();
  if (type == TrigType::kEmpty) return false;
  if (TrigWatchesDeletedFld(purge, entry)) return true;
  if (const auto* count = std::get_if<ConnectionCountTrig>(&entry.data)) {
    // The connection goes with either of its ends, and also with the category at its far end.
    if (IsDeletedLink(purge, count->link) || NamesDeletedClass(purge, FarClass(count->link))) {
      return true;
    }
  }
  // For these four types the view number is not consulted, and the test falls through to the
  // category and filter.
  const bool usesViews = type != TrigType::kMenuPick && type != TrigType::kReceiveDde &&
                         type != TrigType::kTimer && type != TrigType::kCommandBarPick;
  // When a view applies, it alone decides: the entry's category and filter are not looked at.
  if (entry.view != kNone && usesViews) return IsDeletedView(purge, entry.view);
  if (entry.category == kNone) return false;
  return NamesDeletedClass(purge, entry.category) || FilterRefers(purge, entry.filter);
}

// Declared ahead because the two functions call each other: a message box button can hold an
// action, which may itself be a message box.
bool ActionGoes(const RulePurge& purge, const ActRec& action, const StrTable& strings);

bool ButtonActionsGo(const RulePurge& purge, const MessageBoxAct& box, const StrTable& strings) {
  return std::ranges::any_of(box.buttonActions, [&](StrRef ref) {
    if (ref == kNone) return false;
    // A button's action is kept as an encoded record in the agent's string table. One that cannot
    // be decoded does not condemn the agent.
    const std::optional<ActRec> button = DecodeRecord<ActRec>(strings.GetStrEntry(ref));
    return button && ActionGoes(purge, *button, strings);
  });
}

bool ActionGoes(const RulePurge& purge, const ActRec& action, const StrTable& strings) {
  if (!action.InUse()) return false;
  // Only an action without a source picks its own items, by view or by category and filter. One
  // with a source works on the items of a trigger or condition, which TrigGoes() judges for
  // itself.
  if (action.source == ActSource::kNoSource) {
    if (action.view != kNone) {
      if (IsDeletedView(purge, action.view)) return true;
    } else if (NamesDeletedClass(purge, action.category) ||
               (action.category != kNone && FilterRefers(purge, action.filter))) {
      return true;
    }
  } else if (action.Type() == ActType::kPrintItems && action.view != kNone &&
             IsDeletedView(purge, action.view)) {
    return true;  // Its layout is gone.
  }
  if (const auto* box = std::get_if<MessageBoxAct>(&action.data)) {
    return ButtonActionsGo(purge, *box, strings);
  }
  if (const auto* add = std::get_if<AddItemAct>(&action.data)) {
    // A form is compared together with its category, since the purge names both. An action with no
    // form set is not affected by a form purge.
    return NamesDeletedClass(purge, add->category) ||
           (purge.kind == Kind::kForm && add->category == purge.category && add->form != kNone &&
            add->form == purge.form);
  }
  return false;
}

// The category whose fields an action's value texts fill.
ClassNum ValuesClass(const RuleRec& record, const ActRec& action) {
  // An Add Item action fills the category it adds to, whatever its source is, so this comes before
  // the source is considered.
  if (const auto* add = std::get_if<AddItemAct>(&action.data)) return add->category;
  if (action.source == ActSource::kNoSource) return kNone;
  // Source 0 is the trigger and source 2 is conditions[1]. kNoSource has already returned, as it
  // names no entry to index.
  const int entry = static_cast<int>(action.source);
  const TrigRec& source = entry == 0 ? record.trigger : record.conditions[entry - 1];
  return GetRuleTrigClass(source).value_or(kNone);
}

// Serves field and connection purges only. For a connection it reads the field's current
// descriptor, so the value is found only while that descriptor still names the connection.
bool IsDeletedFld(const RulePurge& purge, ClassNum category, FldNum field) {
  if (purge.kind == Kind::kField) return category == purge.category && field == purge.field;
  const FldDesc& desc = GetFldDesc(category, field);
  return desc.Is(FldType::kConnection) && IsDeletedLink(purge, desc.link);
}

// True when a value text was forgotten.
bool ForgetValues(const RulePurge& purge, Rule& rule) {
  if (purge.kind != Kind::kField && purge.kind != Kind::kConnection) return false;
  bool changed = false;
  for (ActRec& action : rule.record.actions) {
    const ClassNum category = ValuesClass(rule.record, action);
    if (category == kNone) continue;
    const auto forget = [&](std::array<StrRef, kFldSlots>& values) {
      for (FldNum field = 0; field < kFldSlots; ++field) {
        // Unset slots are passed over before the field is looked up.
        if (values[field] == kNone || !IsDeletedFld(purge, category, field)) continue;
        // Removes the text from the string table and sets the slot to kNone in one step, so the
        // action keeps no reference to a removed entry.
        DelRuleStr(values[field], rule.strings);
        changed = true;
      }
    };
    if (auto* add = std::get_if<AddItemAct>(&action.data)) forget(add->values);
    if (auto* edit = std::get_if<EditItemAct>(&action.data)) forget(edit->values);
  }
  return changed;
}

// True when a print's detail form was forgotten.
bool ForgetPrintForm(const RulePurge& purge, Rule& rule) {
  if (purge.kind != Kind::kForm) return false;
  bool changed = false;
  for (ActRec& action : rule.record.actions) {
    auto* print = std::get_if<PrintItemsAct>(&action.data);
    if (!print) continue;
    // The print options lie encoded inside the action, so they are decoded, changed and encoded
    // back over the same bytes. Options that do not decode are left as they are.
    std::optional<PrintOpts> opts = DecodeRecord<PrintOpts>(print->options);
    if (!opts || opts->category != purge.category || opts->detailForm != purge.form) continue;
    opts->detailForm = kNone;
    std::ranges::copy(EncodeRecord(*opts), print->options.begin());
    changed = true;
  }
  return changed;
}

}  // namespace

// Visits each agent number, active or not. An agent is first tested for deletion as a whole; only
// one that stays has its value texts and print forms cleaned and is written back if something
// changed.
void PurgeRuleRefs(const RulePurge& purge) {
  for (int agent = 0; agent < kMaxRules; ++agent) {
    std::optional<Rule> rule = ReadRule(agent);
    if (!rule) continue;
    const RuleRec& record = rule->record;
    const bool goes =
        TrigGoes(purge, record.trigger) ||
        std::ranges::any_of(record.conditions,
                            [&](const TrigRec& entry) { return TrigGoes(purge, entry); }) ||
        std::ranges::any_of(record.actions, [&](const ActRec& action) {
          return ActionGoes(purge, action, rule->strings);
        });
    if (goes) {
      (void)DeleteRule(agent);
      continue;
    }
    const bool forgotValues = ForgetValues(purge, *rule);
    // The call stands on the left of || so that it runs even when values were forgotten; the other
    // way round it would be skipped. One write then stores both changes, and no slot is touched.
    if (ForgetPrintForm(purge, *rule) || forgotValues) (void)WriteRule(agent, *rule);
  }
}

}  // namespace vantrell
