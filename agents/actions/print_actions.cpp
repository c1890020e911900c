// The Print Items and Print Letter actions. Agents wait while they print.
#include "agents/actions/action_call.h"
#include "agents/actions/action_source.h"
#include "agents/log/agent_log.h"
#include "platform/os/scope_exit.h"
#include "print/letters/agent_letters.h"
#include "print/letters/store/template_store.h"
#include "print/print_view.h"
#include "resources/strings/agent_actions.h"
#include "shell/main_window.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

// What an action was made for may have been deleted since, and its slot given to another.
ActionResult RefuseStale(const ActionCall& call) {
  LogRuleMsg(call.agent, kStrLogActionError);
  return ActionResult::kFailed;
}

}  // namespace

ActionResult DoPrintItems(const ActionCall& call) {
  const auto& act = std::get<PrintItemsAct>(call.action.data);
  std::optional<ViewRec> view = ReadSavedView(call.action.view);
  const RuleFireEntry* entry = SourceEntry(call.action, call.context);
  if (!view || (entry && entry->valid && entry->category != view->category())) {
    return RefuseStale(call);
  }
  const std::optional<QualRec> qual = GetActionQual(call.action, call.context);
  if (!qual) return ActionResult::kFailed;
  const std::optional<ObjSet> items = GetActionObjSet(call.action, call.context);
  const std::optional<PrintOpts> opts = DecodeRecord<PrintOpts>(act.options);
  if (!items || !opts) {
    LogRuleMsg(call.agent, kStrLogNoActionMemory);
    return ActionResult::kFailed;
  }
  view->filter = *qual;
  PrintViewItems(*view, *items, *opts);
  return ActionResult::kDone;
}

ActionResult DoPrintLetter(const ActionCall& call) {
  const auto& act = std::get<PrintLetterAct>(call.action.data);
  const std::optional<QualRec> qual = GetActionQual(call.action, call.context);
  if (!qual) return ActionResult::kFailed;
  const std::optional<LtrTmpl> tmpl = GetLtrTmpl(act.letterTemplate);
  if (!tmpl || tmpl->category != qual->category) return RefuseStale(call);
  const std::optional<ObjSet> items = GetActionObjSet(call.action, call.context);
  if (!items) {
    LogRuleMsg(call.agent, kStrLogNoActionMemory);
    return ActionResult::kFailed;
  }

  const ObjRef source = GetActionObj(call.action, call.context);
  const std::optional<std::string> logName =
      ExpandActionText(call, source, call.Text(act.logItemName), PrintLetterAct::kMaxLogItemName);
  std::optional<std::string> outputFile;
  if (!act.toPrinter) {
    outputFile =
        ExpandActionText(call, source, call.Text(act.outputFile), PrintLetterAct::kMaxOutputFile,
                         ValueUse::kPathPart, CutText::kRefused);
  }
  if (!logName || (!act.toPrinter && !outputFile)) return ActionResult::kFailed;

  const ScopedValue busy(AgentsBusy, true);
  const Path output = outputFile ? os::PathFromText(*outputFile) : Path();
  return PrintLtrByAgent(qual->category, items->Items(), act, *logName, output)
             ? ActionResult::kDone
             : ActionResult::kFailed;
}

}  // namespace vantrell
