/*
 * Keeps the agents of the menu as a sorted list of numbers and the command bar as one flag for
 * each position. A change of the list rebuilds the whole menu, so the numbers in front of the
 * items follow their order. The flags are bookkeeping alone and redraw nothing. TakeBarPosition
 * does not refuse a taken position; asking IsBarPositionTaken first is up to the caller.
 */
#include "agents/engine/rule_places.h"

#include <algorithm>
#include <array>
#include <vector>

#include "agents/engine/rule_engine.h"
#include "agents/store/rule_store.h"
#include "engine/captions.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"
#include "resources/commands.h"
#include "shell/command_bar.h"
#include "shell/main_window.h"

namespace vantrell {
namespace {

// The agents on the Agents menu, in the order of their items.
std::vector<int> menuAgents;
std::array<bool, kAgentBarPositions> barPositions{};
const StateReset reset = StateReset::ToStart(menuAgents, barPositions);

std::string MenuText(int agent) {
  const std::optional<TrigRec>& trigger = RuleSlots()[agent].trigger;
  const auto* pick = trigger ? std::get_if<MenuPickTrig>(&trigger->data) : nullptr;
  return pick ? pick->text : std::string();
}

void ShowRuleMenu() {
  std::vector<ui::MenuItem> items;
  for (int number = 1; const int agent : menuAgents) {
    // The command comes from the agent's number and not from its place, so it stays the same when
    // other items come or go.
    items.push_back({kCmdFirstAgent + agent, MakeNumberedMenuText(number++, MenuText(agent))});
  }
  if (PimMainWnd) PimMainWnd.SetMenuList(kMenuAgents, items);
}

bool IsPosition(int position) {
  return position >= 0 && position < kAgentBarPositions;
}

}  // namespace

bool AddRuleMenuItem(int agent) {
  if (std::ssize(menuAgents) >= kAgentMenuPlaces) return false;
  const std::string text = MenuText(agent);
  // Finds the first text that sorts after the new one, so equal texts keep the order in which they
  // came. "Mail" goes between "Backup" and "Print".
  const auto after = std::ranges::find_if(
      menuAgents, [&](int other) { return CollateNoCase(MenuText(other), text) > 0; });
  menuAgents.insert(after, agent);
  ShowRuleMenu();
  return true;
}

void RemoveRuleMenuItem(int agent) {
  if (std::erase(menuAgents, agent) > 0) ShowRuleMenu();
}

void ClearRuleMenu() {
  menuAgents.clear();
  ShowRuleMenu();
}

bool AgentMenuFull() {
  return std::ssize(menuAgents) >= kAgentMenuPlaces;
}

bool AgentOnMenu(int agent) {
  return std::ranges::find(menuAgents, agent) != menuAgents.end();
}

bool IsBarPositionTaken(int position) {
  // A position outside the bar counts as not taken, and taking or freeing it does nothing.
  return IsPosition(position) && barPositions[position];
}

void TakeBarPosition(int position) {
  if (IsPosition(position)) barPositions[position] = true;
}

void FreeBarPosition(int position) {
  if (IsPosition(position)) barPositions[position] = false;
}

void ClearBarPositions() {
  barPositions.fill(false);
}

}  // namespace vantrell
