/*
 * Runs two nested dialogs: a list of the stored agents, and an editor that works on an AgentDraft.
 * An agent is read from the store into a draft, its trigger, conditions and actions are edited
 * there one entry at a time, and saving checks the draft and then adds or updates the stored rule.
 * The saved name and number travel back in the draft, from which the list line is made anew.
 * Deleting and switching on or off go straight to the store, without a draft.
 */
#include "agents/dialogs/define_agents.h"

#include <algorithm>

#include "agents/dialogs/agent_draft.h"
#include "agents/dialogs/panel_checks.h"
#include "agents/dialogs/rule_text.h"
#include "agents/engine/rule_engine.h"
#include "agents/engine/rule_places.h"
#include "agents/store/rule_store.h"
#include "platform/ui/application.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/messages/schema.h"
#include "resources/pictures/agent_dialogs.h"
#include "resources/strings/agent_dialogs.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

constexpr int kEntryTextSize = 35;
constexpr int kHelpDeleteAgent = 1840;

// The entry controls are numbered in one run, conditions directly before actions and actions up to
// the end. EditEntry tells the kinds apart by these bounds, and RULEDLG connects the controls in a
// single loop, so a gap or another order would send a button to the wrong entry.
static_assert(res::edit_agent::kFirstActionEntry ==
                  res::edit_agent::kFirstConditionEntry + kRuleConditions &&
              res::edit_agent::kEntries == res::edit_agent::kFirstActionEntry + kRuleActions);

// Edit Agent.

void ShowSaveLabel(const Dialog& dlg, const AgentDraft& draft) {
  dlg.Button(kOk).SetText(draft.changed ? kStrAgentChanged : kStrAgentUnchanged);
}

void ShowEntryTexts(const Dialog& dlg, const AgentDraft& draft) {
  using namespace res::edit_agent;
  const RuleRec& rule = draft.rule.record;
  dlg.Label(kFirstText + kTriggerEntry).SetText(DescribeRuleTrig(rule.trigger, kEntryTextSize));
  for (int n = 0; n < kRuleConditions; ++n) {
    dlg.Label(kFirstText + kFirstConditionEntry + n)
        .SetText(DescribeRuleTrig(rule.conditions[n], kEntryTextSize));
  }
  for (int n = 0; n < kRuleActions; ++n) {
    dlg.Label(kFirstText + kFirstActionEntry + n)
        .SetText(DescribeRuleAction(rule, rule.actions[n], draft.rule.strings, kEntryTextSize));
  }
}

// A copied Command Bar Pick takes the first free position, or none when all are taken.
void PlaceCopiedButton(AgentDraft& draft) {
  auto* pick = std::get_if<CommandBarPickTrig>(&draft.rule.record.trigger.data);
  if (!pick) return;
  // The copied position still belongs to the agent it came from, so it is given up before the
  // search. With positions 0 and 1 taken the copy gets 2; with none free it keeps kNone, and
  // CheckAgentForSave refuses to save it until the trigger has a position.
  pick->position = kNone;
  for (int position = 0; position < CommandBarPickTrig::kPositions; ++position) {
    if (!IsBarPositionTaken(position)) {
      pick->position = position;
      break;
    }
  }
  draft.changed = true;
}

// Turns a control's number into a kind and an index within that kind: kFirstActionEntry + 1, for
// example, is the action with index 1. Conditions and actions can be opened only once there is a
// trigger.
void EditEntry(const Dialog& dlg, AgentDraft& draft, int entry) {
  using namespace res::edit_agent;
  if (entry != kTriggerEntry && !draft.rule.record.trigger.InUse()) {
    Refuse(dlg, kFirstEntry + kTriggerEntry, kMsgTriggerFirst);
    return;
  }
  EntryTarget target{.draft = draft};
  if (entry == kTriggerEntry) {
    target.kind = EntryKind::kTrigger;
  } else if (entry < kFirstActionEntry) {
    target.kind = EntryKind::kCondition;
    target.index = entry - kFirstConditionEntry;
  } else {
    target.kind = EntryKind::kAction;
    target.index = entry - kFirstActionEntry;
  }
  // The result is not needed. The entry dialog works on the draft itself and sets its changed mark
  // on OK, so drawing the texts and the label from the draft is right after either outcome.
  RunEntryDlg(target);
  ShowEntryTexts(dlg, draft);
  ShowSaveLabel(dlg, draft);
}

void ReportStoreError(const Dialog& dlg, RuleStoreError error) {
  using res::edit_agent::kName;
  switch (error) {
    case RuleStoreError::kFileError: ShowPimMsg(kMsgCannotSaveAgent); break;
    case RuleStoreError::kFull: ShowPimMsg(kMsgTooManyAgents); break;
    case RuleStoreError::kNameTaken: ShowPimMsg(kMsgAgentNameTaken); break;
  }
  dlg.Focus(kName);
}

// The checks give either a refusal, with the control to return to, or the trimmed name to store.
// Everything is then prepared in a copy of the rule, so a store error leaves the draft as it was
// and the dialog open for another try.
void SaveAgent(const Dialog& dlg, AgentDraft& draft) {
  using res::edit_agent::kName;
  const PanelResult<std::string> name =
      CheckAgentForSave(draft.rule.record, dlg.Edit(kName).Text());
  if (const auto* refusal = std::get_if<PanelRefusal>(&name)) {
    ShowNumberedMsg(refusal->number, refusal->text, ui::MessageBox::kWarning);
    return dlg.Focus(refusal->control);
  }
  Rule rule = draft.rule;
  rule.record.name = std::get<std::string>(name);
  const bool isNew = draft.agent == kNone;
  // A copied agent has no number either, so it starts active like a new one, whatever the state of
  // the agent it was made from. An update leaves the flag alone.
  if (isNew) rule.record.active = true;
  RuleStoreResult result;
  {
    const ui::WaitCursor wait;
    result = isNew ? AddRule(rule) : UpdateRule(draft.agent, rule);
  }
  if (result.error) {
    ReportStoreError(dlg, *result.error);
    return;
  }
  // RunEditAgent reads the name and the number from the draft after the dialog has closed, so both
  // must be in place before End.
  draft.rule = std::move(rule);
  draft.agent = result.agent;
  dlg.End(ui::kDialogAccepted);
}

void RULEDLG(Dialog& dlg, AgentDraft& draft) {
  using namespace res::edit_agent;
  // Covers new agents and copies alike. Neither is stored yet, so they count as changed from the
  // start.
  if (draft.agent == kNone) {
    dlg.SetText(kStrNewAgentCaption);
    draft.changed = true;
  }
  // Comes before the texts are shown, so that they describe the position the copy ends up with.
  if (draft.isCopy) PlaceCopiedButton(draft);
  dlg.Edit(kName).Set(draft.rule.record.name, kMaxRuleName);
  ShowEntryTexts(dlg, draft);
  ShowSaveLabel(dlg, draft);
  dlg.On(kName, [&dlg, &draft] {
    draft.changed = true;
    ShowSaveLabel(dlg, draft);
  });
  for (int entry = 0; entry < kEntries; ++entry) {
    dlg.On(kFirstEntry + entry, [&dlg, &draft, entry] { EditEntry(dlg, draft, entry); });
  }
  dlg.On(kOk, [&dlg, &draft] { SaveAgent(dlg, draft); });
}

// Define Agents.

bool IsArmed(int agent) {
  // The range is tested before the number is used as an index, so a number that belongs to no slot
  // simply counts as not armed.
  return agent >= 0 && agent < kMaxRules && RuleSlots()[agent].armed;
}

// The icon follows the armed state in RuleSlots(), not the active flag in the record. It has to be
// set again after each change of that state.
void ShowActiveMark(const ui::List& list, int index) {
  list.SetEntryIcon(index, IsArmed(list.DataAt(index)) ? kIconActiveAgent : kIconInactiveAgent);
}

int AddToList(const ui::List& list, const std::string& name, int agent) {
  const int index = list.Add(name, agent);
  ShowActiveMark(list, index);
  return index;
}

// Brings the buttons, the on/off choice and the description in line with the selected line. It is
// called again after each change of the list or its selection. An empty list disables the
// controls, and a rule that cannot be read leaves the description blank.
void ShowSelected(const Dialog& dlg) {
  using namespace res::define_agents;
  const ui::List list = dlg.List(kAgents);
  const bool any = list.Count() > 0;
  dlg.Enable({kStatus, kActive, kInactive, kEdit, kCopy, kDelete}, any);
  const int agent = list.SelectedData();
  dlg.Check(IsArmed(agent) ? kActive : kInactive);
  const std::optional<Rule> rule = agent == kNone ? std::nullopt : ReadRule(agent);
  dlg.Edit(kText).SetText(rule ? DescribeRule(rule->record, rule->strings) : "");
}

std::optional<AgentDraft> LoadSelected(const ui::List& list) {
  if (!RequireSelection(list)) return std::nullopt;
  const int agent = list.SelectedData();
  std::optional<Rule> rule = ReadRule(agent);
  if (!rule) return std::nullopt;
  return AgentDraft{.rule = std::move(*rule), .agent = agent};
}

// Runs Edit Agent, and puts the saved agent in the list in place of `replaced` (-1: none).
void RunEditAgent(const Dialog& dlg, AgentDraft draft, int replaced) {
  const ui::List list = dlg.List(res::define_agents::kAgents);
  if (DISPLAYDLGPARAM(res::edit_agent::kDialog, RULEDLG, draft) != ui::kDialogAccepted) return;
  // The old line is removed only after a successful save. The saved agent may have a new name and
  // so another place in the list, which is why the index that AddToList returns is selected and
  // not the old one.
  if (replaced >= 0) list.Remove(replaced);
  list.Select(AddToList(list, draft.rule.record.name, draft.agent));
  ShowSelected(dlg);
}

void CopyAgent(const Dialog& dlg) {
  std::optional<AgentDraft> draft = LoadSelected(dlg.List(res::define_agents::kAgents));
  if (!draft) return;
  // A copy of a menu agent would need a menu entry of its own, so a full menu is reported before
  // the editor opens.
  if (draft->rule.record.trigger.Type() == TrigType::kMenuPick && AgentMenuFull()) {
    return ShowPimMsg(kMsgAgentsMenuFull);
  }
  draft->rule.record.name.clear();
  draft->agent = kNone;
  draft->isCopy = true;
  RunEditAgent(dlg, std::move(*draft), -1);
}

void DeleteAgent(const Dialog& dlg) {
  const ui::List list = dlg.List(res::define_agents::kAgents);
  if (!RequireSelection(list)) return;
  const Question question{kAskDeleteNamed.id, kHelpDeleteAgent, kAskDeleteNamed.text};
  if (!AskYesNo(question, kStrAgentNoun.text, list.SelectedText())) return;
  if (!DeleteRule(list.SelectedData())) return ShowPimMsg(kMsgCannotDeleteAgent);
  const int position = list.Selected();
  list.Remove(position);
  // The next agent moves up into the selection. Deleting the last of three, at index 2, selects
  // index 1; deleting the only one gives -1, which selects nothing.
  list.Select(std::min(position, list.Count() - 1));
  ShowSelected(dlg);
}

void SetActive(const Dialog& dlg, bool active) {
  using namespace res::define_agents;
  const ui::List list = dlg.List(kAgents);
  const int agent = list.SelectedData();
  if (agent == kNone || IsArmed(agent) == active) return;
  bool done = false;
  {
    const ui::WaitCursor wait;
    done = SetRuleActive(agent, active);
  }
  if (done) return ShowActiveMark(list, list.Selected());
  // Switching off fails only when the file does.
  ShowPimMsg(active ? kMsgCannotActivateAgent : kMsgCannotSaveAgent);
  // The click has already moved the choice, so after a failure it is put back to the state the
  // agent still has.
  dlg.Check(active ? kInactive : kActive);
}

void RULETEMPLATESDLG(Dialog& dlg) {
  using namespace res::define_agents;
  const ui::List list = dlg.List(kAgents);
  // The description is only to be read, and lines up after the widest of its headings.
  dlg.Edit(kText).SetShowOnly();
  dlg.Edit(kText).HangAtTab(kStrDescConditions);
  for (int agent = 0; agent < kMaxRules; ++agent) {
    if (const std::optional<RuleRec> rule = ReadRuleRec(agent)) AddToList(list, rule->name, agent);
  }
  list.Select(0);
  list.SetFocus();
  ShowSelected(dlg);
  const auto edit = [&dlg, list] {
    if (std::optional<AgentDraft> draft = LoadSelected(list)) {
      RunEditAgent(dlg, std::move(*draft), list.Selected());
    }
  };
  dlg.On(kAgents, [&dlg] { ShowSelected(dlg); });
  dlg.OnDoubleClick(kAgents, edit);
  dlg.On(kEdit, edit);
  dlg.On(kAdd, [&dlg] { RunEditAgent(dlg, AgentDraft(), -1); });
  dlg.On(kCopy, [&dlg] { CopyAgent(dlg); });
  dlg.On(kDelete, [&dlg] { DeleteAgent(dlg); });
  dlg.On(kActive, [&dlg] { SetActive(dlg, true); });
  dlg.On(kInactive, [&dlg] { SetActive(dlg, false); });
}

}  // namespace

void RunDefineAgentsDlg() {
  DISPLAYDLGPARAM(res::define_agents::kDialog, RULETEMPLATESDLG);
}

}  // namespace vantrell
