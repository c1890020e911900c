/*
 * Opens topics of the guide in one viewer, which is made on request and reused. ShowHelpTopic ends
 * help mode, loads the guide if there is no viewer, and looks the topic up by message, then by
 * context. ExplainInstead leads a command there while help mode is on.
 */
#include "shell/help.h"

#include "engine/audit.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/messages/common.h"
#include "resources/strings/shell.h"
#include "shell/help_file.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/programs.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

bool helpMode = false;
HelpFile helpFile;
ui::HelpViewer viewer;
const StateReset reset = StateReset::ToStart(helpMode, helpFile, viewer);

bool OpenViewer() {
  const std::optional<Path> path = FindProgramFile(kHelpFileName);
  // A file that is missing or cannot be read is parsed as empty text, so the check for topics
  // covers these failures too.
  helpFile = ParseHelpFile(path ? os::ReadTextFile(*path).value_or("") : "");
  if (helpFile.topics.empty()) {
    ShowPimMsg(kMsgCannotReadFile, kHelpFileName);
    return false;
  }
  viewer = ui::HelpViewer::Create(kStrHelpCaption, helpFile.topics);
  return true;
}

}  // namespace

int HelpContextOf(int command) {
  constexpr int kSystemCommandShift = 0x2000;
  // Moves system commands to other numbers: 0xF060 + 0x2000 is 0x11060, and the mask leaves
  // 0x1060.
  if (command >= kFirstSystemCommand) return (command + kSystemCommandShift) & 0xFFFF;
  if (IsViewCommand(command)) return kCmdFirstView;
  if (IsAgentCommand(command)) return kCmdFirstAgent;
  return IsWindowCommand(command) ? kCmdFirstWindow : command;
}

bool InHelpMode() {
  return helpMode;
}

void SetHelpMode(bool on) {
  helpMode = on;
  ui::SetHelpCursor(on);
  SetHelpModeText(on ? kStrHelpModeText.text : "");
}

void ShowHelpTopic(int context, int message) {
  if (!HelpAvailable) return;
  SetHelpMode(false);
  if (!viewer && !OpenViewer()) return;
  // Number 0 means no message; a number that the guide does not list falls through to the context.
  if (const auto topic = helpFile.topicOfMessage.find(message);
      message != 0 && topic != helpFile.topicOfMessage.end()) {
    return viewer.ShowTopic(topic->second);
  }
  const auto topic = helpFile.topicOfContext.find(context);
  // An unknown context opens topic 0, which exists because OpenViewer refuses a guide without
  // topics.
  viewer.ShowTopic(topic == helpFile.topicOfContext.end() ? 0 : topic->second);
}

std::string ShownHelpTopic() {
  return viewer.ShownTopic() < 0 ? "" : helpFile.topics[viewer.ShownTopic()].title;
}

void CloseHelp() {
  SetHelpMode(false);
  viewer.Destroy();
}

bool ExplainInstead(int command) {
  if (!helpMode) return false;
  WriteAuditMsg(kStrAuditHelp);
  ShowHelpTopic(HelpContextOf(command));
  return true;
}

}  // namespace vantrell
