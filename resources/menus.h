// The menu bar, a child window's system menu and the accelerators.
#pragma once

#include <vector>

#include "platform/ui/main_window.h"
#include "resources/commands.h"

namespace vantrell::res {

// Describes the menus as trees of commands and lists the keys that give commands directly. An
// entry with items is a submenu, and one without is a command or a dividing line. Menus and keys
// are separate tables joined by the commands alone, so a command added to one does not appear in
// the other: kCmdToday, kCmdDiagDump, kCmdSystemMenu and kCmdPreviousWindow have a key but no
// place in either menu.
struct MenuEntry {
  // Not explicit, so that a bare command in the lists below turns into an entry without items,
  // while {kMenuExport, {...}} makes one with a submenu.
  MenuEntry(const Command& entry, std::vector<MenuEntry> inside = {})
      : command(entry), items(std::move(inside)) {}

  Command command;
  // A vector may hold the type that is still being defined, as long as the type is complete before
  // the vector's members are used; an array of entries could not stand here.
  std::vector<MenuEntry> items;
};

// The dividing line between groups of commands, told by its id 0, which no real command may
// therefore have. Being constexpr, it is ready before the menus that are built from it. Inside
// print_options the name means that namespace's radio button instead.
inline constexpr Command kLine{0, "", ""};

// clang-format off
inline const std::vector<MenuEntry> kMenuBar{
    {kMenuFile, {
        kCmdOpenDatabase, kCmdManageDatabase, kLine,
        kCmdImport, {kMenuExport, {kCmdExportByView, kCmdExportByCategory}}, kLine,
        kCmdPageSetup, kCmdPrint, kCmdPrinterSetup, kLine,
        kCmdExit}},
    {kMenuEdit, {
        kCmdCut, kCmdCopy, kCmdPaste, kCmdClear, kLine,
        kCmdCopyTo, kCmdPasteFrom, kLine,
        kCmdAddAnyItem, kCmdAddItem, kCmdEditItem, kCmdCopyItem, kCmdDeleteItem,
        kCmdDeleteAllItems}},
    {kMenuViews, {
        kCmdNewView, kCmdOpenView, kCmdSaveView, kCmdSaveViewAs, kCmdDeleteView, kLine,
        {kMenuViewAs, {kCmdViewAsReport, kCmdViewAsBook, kCmdViewAsCalendar, kCmdViewAsGantt}}}},
    {kMenuOptions, {
        kCmdNameLocation, kCmdAutoStart, kLine,
        kCmdClearFilter, kCmdSimpleFilter, kCmdMultipleFilters, kLine,
        kCmdLayout, kCmdSortOrder, kCmdPrintTitle, kCmdFieldSummary, kLine,
        kCmdColorCoding, kCmdShowLegend, kCmdStartTime,
        {kMenuCalTimeScale, {
            kCmdScale5Minutes, kCmdScale6Minutes, kCmdScale10Minutes, kCmdScale15Minutes,
            kCmdScale20Minutes, kCmdScale30Minutes, kCmdScale60Minutes}},
        {kMenuGanttTimeScale, {
            kCmdScaleDay, kCmdScaleWeek, kCmdScaleMonth, kCmdScaleQuarter, kCmdScaleYear,
            kCmdScaleAuto}},
        {kMenuDisplayMode, {kCmdDaily, kCmdWeekly, kCmdMonthly}}}},
    {kMenuCategory, {
        kCmdAddCategory, kCmdAddMergedCategory, kCmdEditCategory, kCmdCopyCategory,
        kCmdDeleteCategory, kLine,
        kCmdConnections, kCmdDetailForms, kCmdTimeConflict}},
    {kMenuAgents, {kCmdDefineAgents, kCmdAgentHistory}},
    {kMenuTools, {
        kCmdSpellCheck, kCmdDialPhone, kLine,
        kCmdCreateLetter, kCmdPrintLettersToAll, kCmdLetterTemplates, kLine,
        kCmdColorTemplates, kCmdStatusHistory, kLine,
        {kMenuPreferences, {
            kCmdCommandBar, kCmdStatusBar, kCmdViewBar, kLine,
            kCmdCalendarPrefs, kCmdLetterPrefs, kCmdLogPrefs, kCmdModemPrefs, kCmdOtherPrefs,
            kCmdPhonePrefs, kCmdViewPrefs}}}},
    {kMenuWindow, {kCmdTagWindow, kCmdShowTagged, kLine, kCmdTile, kCmdCascade, kCmdCloseAll}},
    {kMenuHelp, {
        kCmdHelpIndex, kCmdContextHelp, kCmdTutorial, kLine, kCmdSystemInfo, kCmdAbout}}};

// One flat list without submenus. Each command in it also has a key with Ctrl in kAccelerators,
// from Ctrl+F4 for Close to Ctrl+F10 for Maximize, so a change of command here calls for a look
// there.
inline const std::vector<MenuEntry> kSystemMenu{
    kCmdRestore, kCmdMove, kCmdSize, kCmdMaximize, kLine, kCmdClose, kLine, kCmdNextWindow};
// clang-format on

inline constexpr ui::Accelerator kAccelerators[]{
    {ui::Key::kF1, 0, kCmdHelpIndex},
    {ui::Key::kF1, ui::kShift, kCmdContextHelp},
    {ui::Key::kF2, ui::kCtrl, kCmdDiagDump},
    {ui::Key::kF4, ui::kCtrl, kCmdClose},
    {ui::Key::kF5, ui::kCtrl, kCmdRestore},
    {ui::Key::kF6, ui::kCtrl, kCmdNextWindow},
    {ui::Key::kF6, ui::kCtrl | ui::kShift, kCmdPreviousWindow},
    {ui::Key::kF7, ui::kCtrl, kCmdMove},
    {ui::Key::kF8, ui::kCtrl, kCmdSize},
    {ui::Key::kF10, ui::kCtrl, kCmdMaximize},
    {ui::CharKey('-'), ui::kAlt, kCmdSystemMenu},
    {ui::Key::kDelete, ui::kShift, kCmdCut},
    {ui::Key::kInsert, ui::kCtrl, kCmdCopy},
    {ui::Key::kInsert, ui::kShift, kCmdPaste},
    {ui::CharKey('X'), ui::kCtrl, kCmdCut},
    {ui::CharKey('C'), ui::kCtrl, kCmdCopy},
    {ui::CharKey('V'), ui::kCtrl, kCmdPaste},
    {ui::CharKey('A'), ui::kCtrl, kCmdAddItem},
    {ui::CharKey('D'), ui::kCtrl, kCmdDeleteItem},
    {ui::CharKey('F'), ui::kCtrl, kCmdMultipleFilters},
    {ui::CharKey('P'), ui::kCtrl, kCmdPrint},
    {ui::CharKey('T'), ui::kCtrl, kCmdToday},
};

}  // namespace vantrell::res
