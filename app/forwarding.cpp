/*
 * Checks a command against the active child window and then passes it on. kForwardings says which
 * kinds of window a command suits and which message to show otherwise; a command without a row
 * there goes through unchecked.
 */
#include "app/forwarding.h"

#include "platform/os/scope_exit.h"
#include "resources/commands.h"
#include "resources/messages/common.h"
#include "resources/messages/shell.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// Gives each kind a bit of its own, so that a set of kinds is a plain mask.
constexpr unsigned Bit(ChildKind kind) {
  return 1U << static_cast<int>(kind);
}

constexpr unsigned kAnyKind = ~0U;
constexpr unsigned kLists = Bit(ChildKind::kBook) | Bit(ChildKind::kReport);
constexpr unsigned kSortable = Bit(ChildKind::kReport) | Bit(ChildKind::kGantt);
constexpr unsigned kViews = kLists | Bit(ChildKind::kGantt) | Bit(ChildKind::kCalendar);
constexpr unsigned kDetail = Bit(ChildKind::kItemDetail);
constexpr unsigned kItems = kDetail | Bit(ChildKind::kAddItem);

struct Forwarding {
  CommandId command;
  unsigned kinds;
  Message wrongKind;
  Message noWindow;
};

// Where any kind will do, the wrongKind message cannot come up, and kMsgInternalError fills the
// place.
constexpr Forwarding kForwardings[]{
    {kCmdPrint, kAnyKind, kMsgInternalError, kMsgNoWindowToPrint},
    {kCmdTagWindow, kAnyKind, kMsgInternalError, kMsgNoWindowToTag},
    {kCmdDeleteItem, kViews | kDetail, kMsgCannotDeleteItemHere, kMsgCannotDeleteItemHere},
    {kCmdCopyItem, kViews | kDetail, kMsgCannotCopyItemHere, kMsgCannotCopyItemHere},
    {kCmdLayout, kViews | kItems, kMsgNoLayoutHere, kMsgNoWindowForLayout},
    {kCmdSortOrder, kSortable, kMsgNoSortingHere, kMsgNoWindowToSort},
    {kCmdStartTime, Bit(ChildKind::kCalendar), kMsgInternalError, kMsgInternalError},
    {kCmdMultipleFilters, kViews, kMsgNoFilterHere, kMsgNoWindowToFilter},
    {kCmdDialPhone, kLists | kItems, kMsgNoNumberToDial, kMsgNoNumberToDial},
    {kCmdCreateLetter, kLists | kDetail, kMsgNoLetterHere, kMsgNoWindowForLetter},
};

}  // namespace

void ForwardToActiveChild(CommandId id) {
  ChildSlot* const child = ActiveChild();
  for (const Forwarding& rule : kForwardings) {
    if (rule.command != id) continue;
    if (!child) return ShowPimMsg(rule.noWindow);
    // Sorting in a book window, for example, stops here: kSortable holds only the report and Gantt
    // bits, so kMsgNoSortingHere is shown.
    if (!(rule.kinds & Bit(child->kind))) return ShowPimMsg(rule.wrongKind);
  }
  // Reached without a window only by commands that have no row, which then do nothing and say
  // nothing.
  if (!child) return;
  if (id >= kFirstSystemCommand) return RunFrameCommand(*child, id);
  // Agents are held off while the layout command runs. If they were held already they stay so, and
  // the earlier value returns at the end of the scope.
  const ScopedValue holdAgents(AgentsBusy, AgentsBusy || id == kCmdLayout);
  SendToChild(*child, PIM_COMMAND{id});
}

}  // namespace vantrell
