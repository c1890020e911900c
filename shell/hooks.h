// What the shell needs of the features above it. app/ fills these.
#pragma once

#include <optional>
#include <string>

#include "platform/os/hook.h"
#include "platform/os/program_state.h"
#include "shell/child_window.h"

namespace vantrell {

struct ShellHooks {
  // The definition of the saved or new view that a request names; nothing, after a message,
  // when there can be none.
  Hook<std::optional<ViewRec>(const ChildReq&)> loadViewRec;
  Hook<std::string(ViewNum)> viewName;
  Hook<void(ObjRef)> openObjDetailWnd;

  // The button of the agent at a position of the command bar, if one is there.
  Hook<std::optional<ui::ToolButton>(int position)> ruleBarButton;
  Hook<std::string(int agent)> ruleMenuHelp;
  Hook<void()> enableRuleMenuItems;  // The Agents menu is about to drop down.

  // Leaves the open database for a registered one that has been checked and locked.
  Hook<void(int number)> switchDatabase;
};

void DescribeHooks(auto& list, ShellHooks& hooks) {
  list("loadViewRec", hooks.loadViewRec);
  list("viewName", hooks.viewName);
  list("openObjDetailWnd", hooks.openObjDetailWnd);
  list("ruleBarButton", hooks.ruleBarButton);
  list("ruleMenuHelp", hooks.ruleMenuHelp);
  list("enableRuleMenuItems", hooks.enableRuleMenuItems);
  list("switchDatabase", hooks.switchDatabase);
}

inline ShellHooks shellHooks;
inline const HookSet shellHooksReset("shellHooks", shellHooks);

}  // namespace vantrell
