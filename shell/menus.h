// The menus: their items, what is enabled when one drops down, and their lines of help.
#pragma once

#include <vector>

#include "platform/ui/main_window.h"
#include "resources/command.h"

namespace vantrell {

std::vector<ui::MenuItem> MenuBarItems();
std::vector<ui::MenuItem> SystemMenuItems();
ui::ToolButton MakeToolButton(const Command& command, ui::Icon icon);

bool IsViewCommand(CommandId id);
bool IsAgentCommand(CommandId id);
bool IsWindowCommand(CommandId id);

// Enables and checks the items of a menu by the active window. Nothing else ever greys an item.
void PrepareMenu(CommandId menu);
// The Options and Window menus are grey while they have nothing to offer.
void EnableTopMenus();
void ShowMenuHelp(CommandId id);

}  // namespace vantrell
