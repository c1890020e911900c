#include "agents/actions/rule_actions.h"

#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/values/merge_codes.h"
#include "resources/strings/agents.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

constexpr size_t kMaxStatusMessage = 80;

// The item whose fields the codes of an action's texts use.
ObjRef ActionSourceItem(const ActRec& action, const RuleFireCtx& context) {
  if (action.source == ActSource::kNoSource) return {};
  const RuleFireEntry& entry = context.entries[static_cast<int>(action.source)];
  if (!entry.valid) return {};
  return {entry.category, entry.item};
}

void ShowStatusBarMessage(const ActRec& action, const StatusBarMessageAct& data,
                          const StrTable& strings, const RuleFireCtx& context) {
  if (data.audible) SoundRuleAlarm();
  const ObjRef source = ActionSourceItem(action, context);
  const std::optional<MergedText> text =
      ExpandMergeCodes(source.category, source.item, GetRuleStr(data.message, strings),
                       {.maxLength = kMaxStatusMessage});
  if (text) SetStatusMsg(text->text);
}

}  // namespace

bool RunRuleActions(int agent, int firstAction, const RuleFireCtx& context) {
  const std::optional<Rule> rule = ReadRule(agent);
  if (!rule) return false;
  ShowAgentBusy();
  if (firstAction == 0) LogRuleMsg(agent, kStrAgentFired);
  for (int index = firstAction; index < kRuleActions; ++index) {
    const ActRec& action = rule->record.actions[index];
    if (const auto* data = std::get_if<StatusBarMessageAct>(&action.data)) {
      ShowStatusBarMessage(action, *data, rule->strings, context);
    }
  }
  std::optional<RuleRec> record = ReadRuleRec(agent);
  bool active = record && record->active;
  if (record && record->active && record->firesOnce) {
    record->active = false;
    active = !UpdateRuleRec(agent, *record);
  } else if (active) {
    RuleSlots()[agent].armed = true;
  }
  EndAgentBusy();
  return active;
}

}  // namespace vantrell
