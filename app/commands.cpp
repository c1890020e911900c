/*
 * Routes each command number to the code that carries it out. PIMCOMMAND() looks first in a table
 * of fixed commands, then in the number ranges for views, agents and windows, and hands what is
 * left to the active child window. Table entries take no arguments, so small wrappers supply fixed
 * arguments or find the active window, and do nothing when it is missing or of the wrong kind.
 */
#include "app/commands.h"

#include <map>

#include "agents/dialogs/define_agents.h"
#include "agents/engine/rule_engine.h"
#include "agents/log/agent_log.h"
#include "app/diag_dump.h"
#include "app/forwarding.h"
#include "app/run.h"
#include "app/tutorial.h"
#include "detail/dialing/dial_prefs.h"
#include "detail/form/form_dialogs.h"
#include "detail/item_commands.h"
#include "engine/audit.h"
#include "exchange/databases/database_dialogs.h"
#include "exchange/templates/template_list.h"
#include "platform/os/scope_exit.h"
#include "print/letters/prefs_dialog.h"
#include "print/letters/template_dialogs.h"
#include "print/setup/setup_dialogs.h"
#include "resources/commands.h"
#include "resources/dialogs/dialing.h"
#include "resources/dialogs/preferences.h"
#include "resources/dialogs/shell.h"
#include "resources/messages/shell.h"
#include "resources/strings/shell.h"
#include "schema/commands.h"
#include "shell/about.h"
#include "shell/child_windows.h"
#include "shell/command_bar.h"
#include "shell/help.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/prefs/pref_dialogs.h"
#include "shell/status_bar.h"
#include "views/bar/view_bar.h"
#include "views/color/color_dialogs.h"
#include "views/dialogs/date_layout.h"
#include "views/dialogs/save_view.h"
#include "views/dialogs/view_list.h"
#include "views/dialogs/view_save_prefs.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

// Exports through the filter of the active view. Without an active child, or with one that is not
// a view, it does nothing.
void ExportByViewCmd() {
  const ChildSlot* child = ActiveChild();
  if (child && IsViewKind(child->kind)) RunImpExpDlg(Direction::kExport, child->view.filter);
}

// Asks first and closes afterwards, so that a refusal leaves the whole set of windows open.
void CloseAllCmd() {
  if (QueryCloseChildren()) CloseAllChildren();
}

// Makes a table entry from a function that needs a ChildSlot. The function is a template argument,
// so each use yields its own plain function without parameters, which fits the table's pointer
// type. With no active view the command is dropped without a message.
template <auto kCommand>
void OnActiveView() {
  if (ChildSlot* child = ActiveChild(); child && IsViewKind(child->kind)) kCommand(*child);
}

// What is not listed here belongs to the active child window.
const std::map<CommandId, void (*)()> kCommands{
    // File
    {kCmdOpenDatabase, RunOpenDbDlg},
    {kCmdManageDatabase, RunManageDbDlg},
    {kCmdImport, [] { RunImpExpDlg(Direction::kImport); }},
    {kCmdExportByView, ExportByViewCmd},
    {kCmdExportByCategory, [] { RunImpExpDlg(Direction::kExport); }},
    {kCmdPageSetup, PageSetupCmd},
    {kCmdPrinterSetup, PrinterSetupCmd},
    {kCmdExit, CloseMainWindow},

    // Edit
    {kCmdAddAnyItem, [] { AddObjCmd(false); }},
    {kCmdAddItem, [] { AddObjCmd(true); }},

    // Views
    {kCmdNewView, NewViewCmd},
    {kCmdOpenView, OpenViewCmd},
    {kCmdSaveView, OnActiveView<SaveView>},
    {kCmdSaveViewAs, OnActiveView<SaveViewAs>},
    {kCmdDeleteView, DeleteViewCmd},

    // Options
    {kCmdNameLocation, OnActiveView<EditViewNameLoc>},
    {kCmdAutoStart, OnActiveView<ToggleAutoStart>},
    {kCmdPrintTitle, OnActiveView<EditPrintTitle>},

    // Category
    {kCmdAddCategory, AddClassCmd},
    {kCmdAddMergedCategory, AddMergedClassCmd},
    {kCmdEditCategory, EditClassCmd},
    {kCmdCopyCategory, CopyClassCmd},
    {kCmdDeleteCategory, DeleteClassCmd},
    {kCmdConnections, ConnectionsCmd},
    {kCmdDetailForms, DetailFormsCmd},
    {kCmdTimeConflict, EditTimeConflictLayout},

    // Agents
    // No agent fires while agents are being changed; what would have set one off is lost.
    {kCmdDefineAgents,
     [] {
       // Has to stand before the dialog call: the value holds until the end of this scope, which
       // is when the dialog has returned.
       const ScopedValue off(AgentsEnabled, false);
       RunDefineAgentsDlg();
     }},
    {kCmdAgentHistory, AgentHistoryCmd},

    // Tools
    {kCmdLetterTemplates, RunLetterTemplatesDlg},
    {kCmdLetterPrefs, RunLetterPrefsDlg},
    {kCmdColorTemplates, RunColorTemplatesDlg},
    {kCmdStatusHistory, [] { DISPLAYDLGPARAM(res::status_log::kDialog, STATUSLOGDLG); }},
    {kCmdCommandBar, ToggleCmdBar},
    {kCmdStatusBar, ToggleStatusBar},
    {kCmdCalendarPrefs, [] { DISPLAYDLGPARAM(res::calendar_prefs::kDialog, CUSTOMCALDLG); }},
    {kCmdLogPrefs, [] { DISPLAYDLGPARAM(res::log_prefs::kDialog, SELECTLOGDLG); }},
    {kCmdModemPrefs, [] { DISPLAYDLGPARAM(res::modem_prefs::kDialog, CUSTOMDIALDLG); }},
    {kCmdOtherPrefs, [] { DISPLAYDLGPARAM(res::other_prefs::kDialog, CUSTOMMISCDLG); }},
    {kCmdPhonePrefs, [] { DISPLAYDLGPARAM(res::phone_prefs::kDialog, CUSTOMPHONEDLG); }},
    {kCmdViewPrefs, [] { DISPLAYDLGPARAM(res::view_save_prefs::kDialog, VIEWSAVEPREFDLG); }},
    {kCmdViewBar, ViewBarPrefsCmd},

    // Window
    {kCmdShowTagged, [] { DISPLAYCHILDWINDOW({.kind = ChildKind::kTaggedWindows}); }},
    {kCmdTile, [] { ActiveChild() ? TileChildren() : ShowPimMsg(kMsgNothingToTile); }},
    {kCmdCascade, [] { ActiveChild() ? CascadeChildren() : ShowPimMsg(kMsgNothingToCascade); }},
    {kCmdCloseAll, CloseAllCmd},
    {kCmdNextWindow, ActivateNextChild},
    {kCmdPreviousWindow, ActivatePrevChild},

    // Help
    {kCmdHelpIndex, [] { ShowHelpTopic(kCmdHelpIndex); }},
    {kCmdContextHelp, [] { SetHelpMode(true); }},
    {kCmdTutorial, TutorialCmd},
    {kCmdSystemInfo, [] { DISPLAYDLGPARAM(res::system_info::kDialog, SYSTEMINFODLG); }},
    {kCmdAbout, [] { DISPLAYDLGPARAM(res::about::kDialog, PIMABOUTDLG); }},
    {kCmdDiagDump, [] { WriteDiagDump(); }},
    {kCmdRun, RunUtilityCmd},
};

}  // namespace

// The single entry for a command number. The order of the steps matters: help mode can swallow the
// command, and the audit entry is written before the command runs.
void PIMCOMMAND(CommandId id) {
  // Clears the menu help in the status bar even if the command is then only explained.
  SetStatusMenuHelp({});
  // A command that is explained instead is neither audited nor carried out.
  if (ExplainInstead(id)) return;
  WriteAuditMsg(kStrAuditCommand, id, id);
  // The table comes before the ranges, so a listed number wins. If a number were listed twice, the
  // map would keep the first row.
  if (const auto row = kCommands.find(id); row != kCommands.end()) {
    row->second();
  } else if (IsViewNum(id - kCmdFirstView)) {
    // The distance from the first number is the view: kCmdFirstView + 3 opens view 3. Agent and
    // window numbers below work the same way.
    OpenView(id - kCmdFirstView);
  } else if (IsAgentCommand(id)) {
    RunRuleMenuPick(id - kCmdFirstAgent);
  } else if (IsWindowCommand(id)) {
    // A number whose slot has no window is dropped here and not passed on to the active child.
    if (ChildSlot* child = ChildAtSlot(id - kCmdFirstWindow)) ActivateChildWnd(*child);
  } else {
    // Numbers that belong to a child window, and unknown ones, end up here.
    ForwardToActiveChild(id);
  }
}

}  // namespace vantrell
