// The working state of the agent dialogs: the copy of the agent being edited, and what Add
// Trigger/Action is asked to edit in it. Nothing reaches rule.pim before Edit Agent's OK.
#pragma once

#include "engine/files/rule_file.h"
#include "shell/dialogs.h"

namespace vantrell {

struct AgentDraft {
  Rule rule;
  int agent = kNone;  // The stored agent; kNone for a new one or a copy.
  bool isCopy = false;
  bool changed = false;  // Then Edit Agent's OK reads "&Save".
};

enum class EntryKind { kTrigger, kCondition, kAction, kButtonAction };

// One entry of the draft. A button action is a temporary action whose texts live in the
// Message Box's working table.
struct EntryTarget {
  EntryKind kind = EntryKind::kTrigger;
  AgentDraft& draft;
  int index = 0;  // Of the condition (from 0) or the action.
  ActRec* buttonAction = nullptr;
  StrTable* buttonStrings = nullptr;

  bool IsTrig() const { return kind == EntryKind::kTrigger || kind == EntryKind::kCondition; }
  TrigRec& Trig() const {
    return kind == EntryKind::kTrigger ? draft.rule.record.trigger
                                       : draft.rule.record.conditions[index];
  }
  ActRec& Act() const {
    return kind == EntryKind::kButtonAction ? *buttonAction : draft.rule.record.actions[index];
  }
  StrTable& Strings() const {
    return kind == EntryKind::kButtonAction ? *buttonStrings : draft.rule.strings;
  }
};

// Add Trigger/Action; 1 when the entry was stored.
int RunEntryDlg(EntryTarget& target);

// Message Box Actions, on working copies of a Message Box action's buttons and of its table;
// they change only on OK.
bool EditButtonActions(AgentDraft& draft, MessageBoxAct& box, StrTable& strings);

// Field Values, on working copies of an action's value texts; they change only on OK.
bool EditFieldValues(ClassNum category, ClassNum source, std::array<StrRef, kFldSlots>& values,
                     StrTable& strings);

}  // namespace vantrell
