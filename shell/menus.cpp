/*
 * Turns the menu tables into items, fits a menu to the active window when it drops down, and finds
 * the help line of a command. PrepareMenu takes one snapshot of the active window and passes it to
 * the function for that menu, which enables, checks or shows items on PimMainWnd. The Agents menu
 * and the help of agents come through shellHooks. Views, agents and windows have ranges of command
 * ids, told apart by the range tests below.
 */
#include "shell/menus.h"

#include "engine/query/filter_text.h"
#include "engine/settings/prefs.h"
#include "engine/settings/run_state.h"
#include "platform/os/text.h"
#include "resources/menus.h"
#include "shell/child_windows.h"
#include "shell/help.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "shell/tags.h"

namespace vantrell {
namespace {

// Ids from kCmdFirstAgent up to kCmdFirstAgent + 99 belong to agents.
constexpr int kAgentCommands = 100;

std::vector<ui::MenuItem> ItemsOf(const std::vector<res::MenuEntry>& entries) {
  std::vector<ui::MenuItem> items;
  for (const auto& [command, inside] : entries) {
    items.push_back({command.id, std::string(command.text), ItemsOf(inside)});
  }
  return items;
}

std::string_view FindHelp(const std::vector<res::MenuEntry>& entries, CommandId id) {
  for (const auto& [command, inside] : entries) {
    // A match whose help is empty does not end the search, and what lies inside it is not
    // searched.
    const std::string_view help = command.id == id ? command.help : FindHelp(inside, id);
    if (!help.empty()) return help;
  }
  return {};
}

std::string HelpOf(CommandId id) {
  if (IsAgentCommand(id)) return shellHooks.ruleMenuHelp(id - kCmdFirstAgent);
  // Views share the help line of the first id of their range, and so do windows.
  if (IsViewCommand(id)) id = kCmdFirstView;
  if (IsWindowCommand(id)) id = kCmdFirstWindow;
  // Searched when the menu bar gives no help. The system menu hangs under a line entry so that
  // FindHelp descends into it.
  const std::vector<res::MenuEntry> unlisted{
      kCmdFirstView, kCmdFirstWindow, kCmdRun, {res::kLine, res::kSystemMenu}};
  const std::string_view help = FindHelp(res::kMenuBar, id);
  return std::string(help.empty() ? FindHelp(unlisted, id) : help);
}

// The active window, as far as the menus care.
struct Active {
  explicit Active(ChildSlot* active) : child(active) {
    // Without an active window the state keeps the defaults of ChildState, and the tests of kind
    // below give false.
    if (child) state = QueryChildState(*child);
  }
  bool Is(ChildKind kind) const { return child && child->kind == kind; }
  bool IsView() const { return child && IsViewKind(child->kind); }
  bool IsItem() const { return child && IsItemKind(child->kind); }

  ChildSlot* child;
  ChildState state;
};

void Enable(bool enabled, std::initializer_list<CommandId> ids) {
  for (const CommandId id : ids) PimMainWnd.EnableItem(id, enabled);
}

void CheckOneOf(CommandId first, CommandId last, CommandId checked) {
  // Needs the ids from first to last to be consecutive. A checked id outside them clears every
  // mark.
  for (CommandId id = first; id <= last; ++id) PimMainWnd.CheckItem(id, id == checked);
}

void PrepareFileMenu(const Active& active) {
  Enable(!TutorialMode, {kCmdOpenDatabase, kCmdManageDatabase});
  Enable(active.child, {kCmdExportByView});
  Enable(active.state.canPrint, {kCmdPrint});
}

void PrepareEditMenu(const Active& active) {
  const ChildState& state = active.state;
  Enable(state.canCut, {kCmdCut});
  Enable(state.canCopy, {kCmdCopy});
  Enable(state.canPaste, {kCmdPaste});
  Enable(state.canClear, {kCmdClear});
  Enable(state.canCopyToFile, {kCmdCopyTo});
  Enable(state.canPasteFromFile, {kCmdPasteFrom});
  Enable(state.canEditItem, {kCmdEditItem});
  Enable(state.canCopyItem, {kCmdCopyItem});
  Enable(state.canDeleteItem, {kCmdDeleteItem});
  Enable(state.canDeleteItem && active.IsView() && !active.Is(ChildKind::kCalendar),
         {kCmdDeleteAllItems});
}

void PrepareOptionsMenu(const Active& active) {
  const bool view = active.IsView();
  const bool report = active.Is(ChildKind::kReport);
  const bool gantt = active.Is(ChildKind::kGantt);
  const bool calendar = active.Is(ChildKind::kCalendar);
  // Without a view the filter counts as empty, so active.child is not read and kCmdClearFilter is
  // grey.
  const QualKind filter = view ? GetQualKind(active.child->view.filter) : QualKind::kEmpty;

  Enable(view, {kCmdNameLocation, kCmdAutoStart, kCmdMultipleFilters, kCmdPrintTitle});
  Enable(view || active.IsItem(), {kCmdLayout});
  Enable(filter != QualKind::kEmpty, {kCmdClearFilter});
  // The test for a view is needed here, because the kEmpty of no view would pass the second one.
  Enable(view && filter != QualKind::kMultiple, {kCmdSimpleFilter});
  Enable(report || gantt, {kCmdSortOrder});
  Enable(report, {kCmdFieldSummary});
  Enable(gantt || calendar, {kCmdColorCoding, kCmdShowLegend});
  Enable(calendar, {kCmdStartTime, kMenuCalTimeScale, kMenuDisplayMode});
  // One of the two time scale menus is shown at a time; outside a Gantt view it is the calendar's,
  // greyed unless a calendar is active.
  PimMainWnd.ShowItem(kMenuCalTimeScale, !gantt);
  PimMainWnd.ShowItem(kMenuGanttTimeScale, gantt);

  PimMainWnd.CheckItem(kCmdAutoStart, view && active.child->view.Has(kViewAutoStart));
  PimMainWnd.CheckItem(kCmdShowLegend, active.state.showsLegend);
  // One id is tried against both ranges of scales; a range that lacks it loses its mark.
  CheckOneOf(kCmdScale5Minutes, kCmdScale60Minutes, active.state.timeScale);
  CheckOneOf(kCmdScaleDay, kCmdScaleAuto, active.state.timeScale);
  CheckOneOf(kCmdDaily, kCmdMonthly, active.state.displayMode);
}

void PrepareCategoryMenu(const Active& active) {
  Enable(active.IsView() || active.IsItem(),
         {kCmdEditCategory, kCmdCopyCategory, kCmdDeleteCategory, kCmdConnections, kCmdDetailForms,
          kCmdTimeConflict});
}

void PrepareToolsMenu(const Active& active) {
  Enable(active.state.canSpell, {kCmdSpellCheck});
  Enable(active.state.canDial, {kCmdDialPhone});
  Enable(active.state.canCreateLetter, {kCmdCreateLetter});
  Enable(active.state.canPrintLetters, {kCmdPrintLettersToAll});
  PimMainWnd.CheckItem(kCmdCommandBar, Prefs.showCommandBar);
  PimMainWnd.CheckItem(kCmdStatusBar, Prefs.showStatusBar);
}

void PrepareWindowMenu(const Active& active) {
  Enable(active.state.canTag, {kCmdTagWindow});
  Enable(CountTaggedWnds() > 0, {kCmdShowTagged});
  Enable(active.child, {kCmdTile, kCmdCascade, kCmdCloseAll});
  for (const ChildSlot* child : OpenChildren()) {
    // The item's id is the first id plus the window's number: window 3 has kCmdFirstWindow + 3.
    PimMainWnd.CheckItem(kCmdFirstWindow + child->number, child == active.child);
  }
}

void PrepareHelpMenu() {
  PimMainWnd.CheckItem(kCmdContextHelp, InHelpMode());
  PimMainWnd.CheckItem(kCmdTutorial, TutorialMode);
}

}  // namespace

std::vector<ui::MenuItem> MenuBarItems() {
  return ItemsOf(res::kMenuBar);
}

std::vector<ui::MenuItem> SystemMenuItems() {
  return ItemsOf(res::kSystemMenu);
}

ui::ToolButton MakeToolButton(const Command& command, ui::Icon icon) {
  // "&Print...\tCtrl+P" is cut at the first dot to "&Print", and removing the & gives "Print".
  // Without a dot or tab the whole text stays.
  const std::string_view text = command.text.substr(0, command.text.find_first_of(".\t"));
  return {command, icon, ReplaceAll(text, "&", "")};
}

bool IsViewCommand(CommandId id) {
  return IsViewNum(id - kCmdFirstView);
}

bool IsAgentCommand(CommandId id) {
  return id >= kCmdFirstAgent && id < kCmdFirstAgent + kAgentCommands;
}

bool IsWindowCommand(CommandId id) {
  return id >= kCmdFirstWindow && id < kCmdFirstWindow + kMaxChildWnds;
}

void PrepareMenu(CommandId menu) {
  const Active active(ActiveChild());
  switch (menu) {
    case kMenuFile: return PrepareFileMenu(active);
    case kMenuEdit: return PrepareEditMenu(active);
    case kMenuViews: return Enable(active.IsView(), {kCmdSaveView, kCmdSaveViewAs, kMenuViewAs});
    case kMenuOptions: return PrepareOptionsMenu(active);
    case kMenuCategory: return PrepareCategoryMenu(active);
    case kMenuAgents: return shellHooks.enableRuleMenuItems();
    case kMenuTools: return PrepareToolsMenu(active);
    case kMenuWindow: return PrepareWindowMenu(active);
    case kMenuHelp: return PrepareHelpMenu();
    default: return;
  }
}

void EnableTopMenus() {
  // Kept apart from PrepareMenu, which works on a menu that drops down: a greyed menu does not, so
  // it could not enable itself there.
  Enable(ActiveChild(), {kMenuOptions});
  Enable(ActiveChild() || CountTaggedWnds() > 0, {kMenuWindow});
}

void ShowMenuHelp(CommandId id) {
  SetStatusMenuHelp(HelpOf(id));
}

}  // namespace vantrell
