#include "shell/help.h"

#include "engine/audit.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/strings/shell.h"
#include "shell/hooks.h"
#include "shell/menus.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

bool helpMode = false;

int ContextOf(CommandId command) {
  constexpr int kSystemCommandShift = 0x2000;
  if (command >= kCmdSize) return (command + kSystemCommandShift) & 0xFFFF;
  if (IsViewCommand(command)) return kCmdFirstView;
  return IsAgentCommand(command) || IsWindowCommand(command) ? kCmdFirstWindow : command;
}

}  // namespace

bool InHelpMode() {
  return helpMode;
}

void SetHelpMode(bool on) {
  helpMode = on;
  ui::SetHelpCursor(on);
  SetHelpModeText(on ? kStrHelpModeText.text : "");
}

void ShowHelpTopic(int context) {
  if (!HelpAvailable) return;
  SetHelpMode(false);
  shellHooks.showHelp(context);
}

bool ExplainInstead(int command) {
  if (!helpMode) return false;
  WriteAuditMsg(kStrAuditHelp);
  ShowHelpTopic(ContextOf(command));
  return true;
}

}  // namespace vantrell
