// What every action type is given, and what it gives back. Used by the actions alone.
#pragma once

#include <optional>
#include <string>

#include "agents/actions/action_text.h"
#include "agents/engine/fire_queue.h"
#include "engine/files/rule_file.h"
#include "engine/files/str_table.h"
#include "engine/records/act_rec.h"

namespace vantrell {

enum class ActionResult {
  kDone,
  kFailed,
  kSkipRest,  // The agent's remaining actions are not run.
  kWaiting,   // For the user's answer to a message box; the remaining actions run after it.
};

struct ActionCall {
  int agent = kNone;
  int index = kNone;  // Of the action among the agent's; kNone for a message-box button's.
  const ActRec& action;
  const RuleFireCtx& context;
  const StrTable& strings;  // The agent's.

  std::string Text(StrRef ref) const { return GetRuleStr(ref, strings); }
};

// Whether a text that reached its size limit is taken as cut, or refused.
enum class CutText { kTaken, kRefused };

// A text of the action with its codes expanded against `source`, at most `maxLength` characters.
// Nothing after logging why: a value could not be read, or the text was refused.
std::optional<std::string> ExpandActionText(const ActionCall& call, ObjRef source,
                                            std::string_view text, size_t maxLength,
                                            ValueUse use = ValueUse::kText,
                                            CutText cut = CutText::kTaken);

// One action of any type.
ActionResult DoRuleAction(const ActionCall& call);

// The types, each in the file of its subject.
ActionResult DoAddItem(const ActionCall& call);
ActionResult DoEditItem(const ActionCall& call);
ActionResult DoPrintItems(const ActionCall& call);
ActionResult DoPrintLetter(const ActionCall& call);
ActionResult DoApplicationLaunch(const ActionCall& call);
ActionResult DoSendDde(const ActionCall& call);

}  // namespace vantrell
