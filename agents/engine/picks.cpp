// Menu Pick and Command Bar Pick agents: what their menu items and buttons show and do.
#include "agents/engine/rule_engine.h"
#include "agents/engine/rule_places.h"
#include "agents/log/agent_log.h"
#include "agents/store/rule_store.h"
#include "engine/schema/class_table.h"
#include "resources/commands.h"
#include "resources/messages/agents.h"
#include "resources/messages/calendar.h"
#include "resources/pictures/agents.h"
#include "resources/strings/agents.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// Null for a number out of range, a slot that is off or one without a trigger. The pointer leads
// into the slot itself, so it is good only until that trigger changes.
const TrigRec* ArmedTrigger(int agent) {
  if (agent < 0 || agent >= kMaxRules) return nullptr;
  const RuleSlot& slot = RuleSlots()[agent];
  return slot.armed && slot.trigger ? &*slot.trigger : nullptr;
}

// The category of the window that the agent would work on, if it has one.
std::optional<ClassNum> ActiveCategory() {
  const ChildSlot* child = ActiveChild();
  if (!child || !(IsViewKind(child->kind) || IsItemKind(child->kind))) return std::nullopt;
  return child->Category();
}

}  // namespace

// Fires with the active window's category and item when that window suits the agent. An agent
// without a category of its own fires with neither when no such window is active; one with a
// category asks the user to highlight an item first.
void RunRuleMenuPick(int agent) {
  if (!AgentsEnabled) return;
  const TrigRec* trigger = ArmedTrigger(agent);
  if (!trigger) return LogRuleMsg(agent, kStrLogTriggerError);
  // Copied here, so that nothing after the message to the child window has to read through the
  // trigger pointer.
  const ClassNum wanted = trigger->category;
  ChildSlot* child = ActiveChild();
  const bool onView = child && IsViewKind(child->kind);
  const bool onItem = child && child->kind == ChildKind::kItemDetail;
  if ((onView || onItem) && (wanted == kNone || wanted == child->Category())) {
    ObjNum item = QueryChildState(*child).item;
    if (child->kind == ChildKind::kCalendar) {
      // In a calendar without a selected item, an agent that wants a category stops with a
      // message, while one that takes any category goes on and fires with the category alone.
      if (item == kNone && wanted != kNone) return ShowPimMsg(kMsgSelectCalItem);
      if (item != kNone) {
        SendToChild(*child, PIM_CHOOSEITEM{item});  // Of several in the row, the user picks one.
        if (item == kNone) return;                  // Or cancels.
      }
    }
    FireRule(agent, child->Category(), item);
  } else if (wanted == kNone) {
    FireRule(agent, kNone, kNone);
  } else {
    ShowPimMsg(kMsgHighlightItemFirst, GetClassEntry(wanted).name);
  }
}

void EnableRuleMenuItems() {
  const std::optional<ClassNum> active = ActiveCategory();
  for (int agent = 0; agent < kMaxRules; ++agent) {
    if (!AgentOnMenu(agent)) continue;
    const ClassNum wanted = ArmedTrigger(agent)->category;
    // An empty active category equals no wanted one, so without a view or item window only the
    // agents that take any category stay enabled.
    PimMainWnd.EnableItem(kCmdFirstAgent + agent, wanted == kNone || active == wanted);
  }
}

std::string RuleMenuHelp(int agent) {
  const TrigRec* trigger = ArmedTrigger(agent);
  if (!trigger) return {};
  if (const auto* pick = std::get_if<MenuPickTrig>(&trigger->data)) return pick->help;
  if (const auto* pick = std::get_if<CommandBarPickTrig>(&trigger->data)) return pick->help;
  return {};
}

// Goes through the agents by number, so the lowest armed one at the position is found.
std::optional<int> RuleAtBarPosition(int position) {
  for (int agent = 0; agent < kMaxRules; ++agent) {
    const TrigRec* trigger = ArmedTrigger(agent);
    const auto* pick = trigger ? std::get_if<CommandBarPickTrig>(&trigger->data) : nullptr;
    if (pick && pick->position == position) return agent;
  }
  return std::nullopt;
}

std::optional<ui::ToolButton> RuleBarButton(int position) {
  const std::optional<int> agent = RuleAtBarPosition(position);
  if (!agent) return std::nullopt;
  // RuleAtBarPosition gives only armed agents with a Command Bar Pick trigger, so neither the
  // pointer nor the variant needs another test.
  const auto& pick = std::get<CommandBarPickTrig>(ArmedTrigger(*agent)->data);
  // Pictures count from 1: picture 1 is the icon at index 0. Zero or a number past the table gives
  // a button with its caption and no picture.
  const bool hasPicture = pick.picture >= 1 && pick.picture <= std::ssize(kAgentButtonIcons);
  // The caption is the tool tip of a button with a picture.
  std::string caption = pick.caption;
  if (hasPicture) {
    const std::optional<RuleRec> record = ReadRuleRec(*agent);
    // The help text goes first, then the agent's name; the tip stays empty when the record cannot
    // be read.
    caption = !pick.help.empty() ? pick.help : record ? record->name : std::string();
  }
  return ui::ToolButton{
      .command = kCmdFirstAgent + *agent,
      .icon = hasPicture ? kAgentButtonIcons[pick.picture - 1] : ui::Icon{},
      .caption = caption,
  };
}

}  // namespace vantrell
