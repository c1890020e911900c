/*
 * Runs the actions of an agent in order and settles the agent's state afterwards. RunRuleActions
 * reads the agent once, passes each action in use to DoRuleAction, which picks the handler by
 * type, and ends with FinishRuleRun, which switches off an agent that fires once or arms one that
 * stays active. ExpandActionText is the shared step that turns a stored text into its final form
 * and enforces its length limit. The handlers report through ActionResult, and that result decides
 * whether the next action runs.
 */
#include "agents/actions/rule_actions.h"

#include "agents/actions/action_call.h"
#include "agents/actions/action_source.h"
#include "agents/actions/msg_box.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "platform/os/text.h"
#include "resources/strings/agent_actions.h"
#include "resources/strings/agents.h"
#include "shell/status_bar.h"
#include "views/store/view_directory.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

ActionResult Outcome(bool done) {
  return done ? ActionResult::kDone : ActionResult::kFailed;
}

ActionResult ShowStatusMsg(const ActionCall& call, const StatusBarMessageAct& act) {
  // The alarm comes before the text is expanded, so it sounds even when the expansion fails and
  // the status bar keeps its former text.
  if (act.audible) SoundRuleAlarm();
  const std::optional<std::string> text =
      ExpandActionText(call, GetActionObj(call.action, call.context), call.Text(act.message),
                       StatusBarMessageAct::kMaxMessage);
  if (text) SetStatusMsg(*text);
  return Outcome(text.has_value());
}

ActionResult ModifyIcon(const ActionCall& call, const IconModificationAct& act) {
  if (act.audible) SoundRuleAlarm();
  SetViewHighlight(call.action.view, act.alert);
  return ActionResult::kDone;
}

ViewType TypeOfKind(NewViewAct::Kind kind) {
  switch (kind) {
    case NewViewAct::Kind::kBook: return ViewType::kBook;
    case NewViewAct::Kind::kGantt: return ViewType::kGantt;
    case NewViewAct::Kind::kCalendar: return ViewType::kCalendar;
    // Reports come here too, along with a value that matches none of the kinds.
    default: return ViewType::kReport;
  }
}

ActionResult OpenNewViewOf(const ActionCall& call, const NewViewAct& act) {
  const std::optional<QualRec> qual = GetActionQual(call.action, call.context);
  if (!qual) return ActionResult::kFailed;
  const ReportStyle style = act.allFields ? ReportStyle::kAllFields : ReportStyle::kNameOnly;
  return Outcome(OpenNewView(TypeOfKind(act.kind), *qual, style) != nullptr);
}

// The agent may have been deleted since the action was made, and its number given to another.
ActionResult SetAgentStatus(const ActionCall& call, const SetAgentStatusAct& act) {
  if (!ReadRuleRec(act.agent)) {
    LogRuleMsg(call.agent, kStrLogActionError);
    return ActionResult::kFailed;
  }
  return Outcome(SetRuleActive(act.agent, act.active));
}

// After the actions: an agent that fires once is switched off.
bool FinishRuleRun(int agent) {
  // The record is read again, not taken from the run, because an action may have changed it: Set
  // Agent Status can name the very agent that is running.
  std::optional<RuleRec> record = ReadRuleRec(agent);
  if (!record) return false;
  if (record->firesOnce && record->active) {
    record->active = false;
    if (!UpdateRuleRec(agent, *record)) LogRuleMsg(agent, kStrLogActionError);
    return false;
  }
  if (record->active) RuleSlots()[agent].armed = true;
  return record->active;
}

}  // namespace

// The std::get calls rely on Type() naming the alternative that `data` holds; a mismatch would
// throw. An empty action, or a type without a case, falls out of the switch and is logged as
// unknown.
ActionResult DoRuleAction(const ActionCall& call) {
  const auto& data = call.action.data;
  switch (call.action.Type()) {
    case ActType::kStatusBarMessage:
      return ShowStatusMsg(call, std::get<StatusBarMessageAct>(data));
    case ActType::kIconModification: return ModifyIcon(call, std::get<IconModificationAct>(data));
    case ActType::kMessageBox: return QueueRuleMsgBox(call);
    case ActType::kNewView: return OpenNewViewOf(call, std::get<NewViewAct>(data));
    case ActType::kOpenView: return Outcome(OpenView(call.action.view) != nullptr);
    case ActType::kAddItem: return DoAddItem(call);
    case ActType::kEditItem: return DoEditItem(call);
    case ActType::kPrintItems: return DoPrintItems(call);
    case ActType::kApplicationLaunch: return DoApplicationLaunch(call);
    case ActType::kSendDde: return DoSendDde(call);
    case ActType::kSetAgentStatus: return SetAgentStatus(call, std::get<SetAgentStatusAct>(data));
    case ActType::kPrintLetter: return DoPrintLetter(call);
    case ActType::kEmpty: break;
  }
  LogRuleMsg(call.agent, kStrLogUnknownAction);
  return ActionResult::kFailed;
}

std::optional<std::string> ExpandActionText(const ActionCall& call, ObjRef source,
                                            std::string_view text, size_t maxLength, ValueUse use,
                                            CutText cut) {
  std::optional<std::string> expanded = ExpandCodes(source, text, use);
  if (!expanded) {
    LogRuleMsg(call.agent, kStrLogActionError);
    return std::nullopt;
  }
  // The length is tested after expansion, since codes can make a short text long. If 5 characters
  // become 40 and the limit is 30, kRefused logs the unexpanded text and returns nothing;
  // otherwise the first 30 are kept.
  if (expanded->size() > maxLength && cut == CutText::kRefused) {
    LogRuleMsgStr(call.agent, kStrLogTextTooLong, text);
    return std::nullopt;
  }
  return Left(*expanded, maxLength);
}

bool RunRuleActions(int agent, int firstAction, const RuleFireCtx& context) {
  const std::optional<Rule> rule = ReadRule(agent);
  if (!rule) {
    LogRuleMsg(agent, kStrLogActionError);
    return false;
  }
  // The object needs its name: a temporary would be destroyed at once, while this one lives until
  // the function returns, after FinishRuleRun and EndAgentBusy.
  const HeldRuleBoxes held(agent);
  ShowAgentBusy();
  if (firstAction == 0) LogRuleMsg(agent, kStrAgentFired);
  for (int index = firstAction; index < kRuleActions; ++index) {
    // The actions come from the copy read above, so a change that one of them makes to the stored
    // agent doesn't alter the rest of this run.
    const ActRec& action = rule->record.actions[index];
    if (!action.InUse()) continue;
    const ActionResult result = DoRuleAction({agent, index, action, context, rule->strings});
    // A failed action doesn't stop the ones after it. Both results that do stop the loop still
    // lead to FinishRuleRun and to EndAgentBusy, which must follow ShowAgentBusy on each path.
    if (result == ActionResult::kSkipRest || result == ActionResult::kWaiting) break;
  }
  const bool active = FinishRuleRun(agent);
  EndAgentBusy();
  return active;
}

}  // namespace vantrell
