// What the DDE topics ask of windows, letters and agents. app/ fills these.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/types.h"
#include "platform/os/hook.h"
#include "platform/os/program_state.h"

namespace vantrell {

// What a window shows, or what a letter was made for. Any part may be absent; without a category
// the request fails.
struct DdeSource {
  std::string viewName;
  std::string kindName;  // Of the window.
  ClassNum category = kNone;
  ObjNum item = kNone;
  FldNum field = kNone;
};

struct DdeHooks {
  Hook<std::optional<DdeSource>()> activeSource;
  Hook<std::optional<DdeSource>()> letterSource;  // Nothing before the first letter.

  Hook<bool()> agentsSuspended;
  // Fires the Receive DDE agents that wait for this message; false when there is none.
  Hook<bool(const std::string& message)> fireDdeRules;
  Hook<std::vector<std::string>()> listDdeRuleNames;  // Their messages.
};

void DescribeHooks(auto& list, DdeHooks& hooks) {
  list("activeSource", hooks.activeSource);
  list("letterSource", hooks.letterSource);
  list("agentsSuspended", hooks.agentsSuspended);
  list("fireDdeRules", hooks.fireDdeRules);
  list("listDdeRuleNames", hooks.listDdeRuleNames);
}

inline DdeHooks ddeHooks;
inline const HookSet ddeHooksReset("ddeHooks", ddeHooks);

}  // namespace vantrell
