#include "shell/command_bar.h"

#include "engine/settings/prefs.h"
#include "platform/ui/application.h"
#include "resources/commands.h"
#include "resources/pictures/shell.h"
#include "shell/help.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace vantrell {

void BuildCmdBar() {
  const ui::ToolButton gap;
  std::vector<ui::ToolButton> buttons{MakeToolButton(kCmdPrint, kIconPrint),
                                      gap,
                                      MakeToolButton(kCmdLayout, kIconLayout),
                                      MakeToolButton(kCmdSortOrder, kIconSortOrder),
                                      MakeToolButton(kCmdMultipleFilters, kIconFilter),
                                      gap,
                                      MakeToolButton(kCmdAddAnyItem, kIconAddAnyItem),
                                      MakeToolButton(kCmdAddItem, kIconAddItem),
                                      MakeToolButton(kCmdDeleteItem, kIconDeleteItem),
                                      gap,
                                      MakeToolButton(kCmdDialPhone, kIconDial),
                                      MakeToolButton(kCmdCreateLetter, kIconLetter),
                                      gap};
  for (int position = 0; position < kAgentBarPositions; ++position) {
    buttons.push_back(shellHooks.ruleBarButton(position).value_or(gap));
  }
  while (buttons.back().command == 0) buttons.pop_back();
  PimMainWnd.SetToolButtons(buttons);
}

void PressCmdBar(int command, ui::MouseButton button) {
  if (InHelpMode()) {
    ShowMenuHelp(0);
    if (command != 0) return void(ExplainInstead(command));
    return SetHelpMode(false);
  }
  if (button == ui::MouseButton::kLeft) ui::Beep();
}

void ShowCmdBarAtStart() {
  PimMainWnd.ToolBar().Show(Prefs.showCommandBar);
}

void ToggleCmdBar() {
  Prefs.showCommandBar = !Prefs.showCommandBar;
  ShowCmdBarAtStart();
  SavePrefs(true);
}

}  // namespace vantrell
