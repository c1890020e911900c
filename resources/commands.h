// Every command of the menus, the command bar and the keyboard. kCmdFirstView, kCmdFirstAgent and
// kCmdFirstWindow each begin a run of numbers: one for each view, agent and window.
#pragma once

#include "resources/command.h"

namespace vantrell {

// Menus. Their numbers are ours alone; they name the menus and select their lines of help.
inline constexpr Command kMenuFile{20, "&File", ""};
// A string_view does not own its characters, so these texts have to stay literals, which live as
// long as the program. The letter after & picks an entry from the keyboard, and entries of one
// menu need different ones; those from &File to &Help all differ.
inline constexpr Command kMenuEdit{21, "&Edit", ""};
inline constexpr Command kMenuViews{22, "&Views", ""};
inline constexpr Command kMenuOptions{23, "&Options", ""};
inline constexpr Command kMenuCategory{24, "&Category", ""};
inline constexpr Command kMenuAgents{25, "&Agents", ""};
inline constexpr Command kMenuTools{26, "&Tools", ""};
inline constexpr Command kMenuWindow{27, "&Window", ""};
inline constexpr Command kMenuHelp{28, "&Help", ""};
// Uses the E of &Edit again, as &View As uses the V of &Views, so neither can stand beside those
// menus without a clash of letters.
inline constexpr Command kMenuExport{30, "&Export", "Writes items to a file for another program."};
inline constexpr Command kMenuViewAs{31, "&View As",
                                     "Shows the same items in another kind of view."};
// Has the same text and help as kMenuGanttTimeScale. Only the number tells the two apart, so code
// must not look a menu up by its text.
inline constexpr Command kMenuCalTimeScale{32, "&Time Scale", "Sets the time scale for this view."};
inline constexpr Command kMenuGanttTimeScale{33, "&Time Scale",
                                             "Sets the time scale for this view."};
inline constexpr Command kMenuDisplayMode{34, "Displa&y Mode", "Shows a day, a week or a month."};
inline constexpr Command kMenuPreferences{35, "&Preferences",
                                          "Changes how Vantrell looks and behaves."};

// File
inline constexpr Command kCmdManageDatabase{
    100, "&Manage Database...", "Adds, renames, deletes, backs up and restores databases."};
inline constexpr Command kCmdImport{101, "&Import...",
                                    "Reads items from a file made by another program."};
// The text reads on from the &Export of kMenuExport, and so does that of kCmdExportByCategory.
// Elsewhere they would need a fuller wording.
inline constexpr Command kCmdExportByView{102, "By &View...",
                                          "Exports the items of the current view."};
inline constexpr Command kCmdExportByCategory{103, "By &Category...",
                                              "Exports the items of a category."};
inline constexpr Command kCmdOpenDatabase{105, "&Open Database...",
                                          "Switches to another database."};
inline constexpr Command kCmdPageSetup{108, "Page &Setup...", "Sets the margins of printed pages."};
// The key after \t is part of the menu text, so whoever changes the key has to change it here too.
inline constexpr Command kCmdPrint{109, "&Print...\tCtrl+P",
                                   "Prints the information in the current window."};
// P and S belong to Print and Page Setup, so the letter here is R. The ten letters of the File
// commands and &Export are all different.
inline constexpr Command kCmdPrinterSetup{110, "Printe&r Setup...",
                                          "Chooses the printer and its settings."};
inline constexpr Command kCmdExit{111, "E&xit", "Closes all windows and ends Vantrell."};

// Edit
inline constexpr Command kCmdCut{120, "Cu&t\tCtrl+X", "Moves the selection to the clipboard."};
inline constexpr Command kCmdCopy{121, "&Copy\tCtrl+C", "Copies the selection to the clipboard."};
inline constexpr Command kCmdPaste{122, "&Paste\tCtrl+V", "Inserts the contents of the clipboard."};
// Del, like the F1 of kCmdHelpIndex, is a shortcut without Ctrl or Shift.
inline constexpr Command kCmdClear{123, "C&lear\tDel", "Deletes the selection."};
inline constexpr Command kCmdCopyTo{124, "C&opy To...", "Copies the selection to a file."};
inline constexpr Command kCmdPasteFrom{125, "Paste &From...", "Inserts the contents of a file."};
// Not bound to a category, whereas kCmdAddItem adds to the current one.
inline constexpr Command kCmdAddAnyItem{126, "Add ? Ite&m...", "Adds a new item to any category."};
// From 768 to 1056 the numbers go in steps of 16 and are spread over several sections; 896 and
// 1008 are free. Look through the whole range before giving a new command a number there.
inline constexpr Command kCmdEditItem{784, "&Edit Item...", "Opens the selected item."};
inline constexpr Command kCmdAddItem{816, "&Add Item...\tCtrl+A",
                                     "Adds a new item to this category."};
inline constexpr Command kCmdDeleteItem{832, "&Delete Item...\tCtrl+D",
                                        "Deletes the selected item."};
// D is the letter of Delete Item, so this one is picked with I.
inline constexpr Command kCmdDeleteAllItems{848, "Delete All &Items...",
                                            "Deletes every item that this view shows."};
inline constexpr Command kCmdCopyItem{864, "Cop&y Item...",
                                      "Adds a new item that starts as a copy of the selected one."};

// Views
inline constexpr Command kCmdNewView{140, "&New View...", "Opens a new view of a category."};
inline constexpr Command kCmdOpenView{141, "&Open View...", "Opens a saved view."};
inline constexpr Command kCmdSaveView{142, "&Save View...", "Saves the current view."};
inline constexpr Command kCmdSaveViewAs{143, "Save View &As...",
                                        "Saves the current view under another name."};
inline constexpr Command kCmdDeleteView{144, "&Delete View...", "Deletes a saved view."};
// The four kinds of view have the numbers 145 to 148 and the letters R, B, C and G. C and the
// others only have to differ among themselves if the four have a menu of their own.
inline constexpr Command kCmdViewAsReport{145, "&Report", "Shows these items as a report."};
inline constexpr Command kCmdViewAsBook{146, "&Book", "Shows these items as a book."};
inline constexpr Command kCmdViewAsCalendar{147, "&Calendar", "Shows these items in a calendar."};
inline constexpr Command kCmdViewAsGantt{148, "&Gantt", "Shows these items as a Gantt chart."};
// Adding to it gives a plain number, without text or help: kCmdFirstView + 2 is 402, the third of
// the run. The run can hold 200 views before it meets kCmdFirstAgent at 600.
inline constexpr Command kCmdFirstView{400, "", "Opens this view."};

// Options
inline constexpr Command kCmdNameLocation{
    160, "&Name/Location...", "Names this view and puts it on the Views menu or the view bar."};
inline constexpr Command kCmdAutoStart{161, "&Auto Start",
                                       "Opens this view whenever the database is opened."};
inline constexpr Command kCmdLayout{162, "&Layout...", "Sets the layout for this view."};
inline constexpr Command kCmdSortOrder{163, "&Sort Order...", "Sets the sort order for this view."};
// Uses R, because C is the letter of Color Coding and L that of Layout.
inline constexpr Command kCmdClearFilter{164, "Clea&r Filter", "Shows all items of the category."};
// The numbers of this section have gaps, such as 165 and 166. A number is also a help context, so
// closing the gaps would part commands from their help.
inline constexpr Command kCmdPrintTitle{167, "&Print Title...",
                                        "Sets the title that is printed above this view."};
inline constexpr Command kCmdShowLegend{169, "Sho&w Legend",
                                        "Shows or hides what the colors mean."};
inline constexpr Command kCmdStartTime{171, "Start Tim&e...",
                                       "Sets the time of day at which the calendar opens."};
// The numbers 280 to 286 follow the order of the intervals and do not contain the minutes: 283
// means 15. Code that needs the interval has to map each command to it.
inline constexpr Command kCmdScale5Minutes{280, "&5 Minutes",
                                           "Sets the time interval to 5 minutes."};
inline constexpr Command kCmdScale6Minutes{281, "&6 Minutes",
                                           "Sets the time interval to 6 minutes."};
inline constexpr Command kCmdScale10Minutes{282, "&10 Minutes",
                                            "Sets the time interval to 10 minutes."};
// The 1 is taken by 10 Minutes and the 5 by 5 Minutes, which leaves the M.
inline constexpr Command kCmdScale15Minutes{283, "15 &Minutes",
                                            "Sets the time interval to 15 minutes."};
inline constexpr Command kCmdScale20Minutes{284, "&20 Minutes",
                                            "Sets the time interval to 20 minutes."};
inline constexpr Command kCmdScale30Minutes{285, "&30 Minutes",
                                            "Sets the time interval to 30 minutes."};
// The 0 is marked, since the 6 picks 6 Minutes.
inline constexpr Command kCmdScale60Minutes{286, "6&0 Minutes",
                                            "Sets the time interval to 60 minutes."};
// From here to kCmdScaleAuto the letters are D, W, M, Q, Y and A. The first three return in
// kCmdDaily, kCmdWeekly and kCmdMonthly, so the two groups need separate menus.
inline constexpr Command kCmdScaleDay{290, "&Day", "Sets the time scale to days."};
inline constexpr Command kCmdScaleWeek{291, "&Week", "Sets the time scale to weeks."};
inline constexpr Command kCmdScaleMonth{292, "&Month", "Sets the time scale to months."};
inline constexpr Command kCmdScaleQuarter{293, "&Quarter", "Sets the time scale to quarters."};
inline constexpr Command kCmdScaleYear{294, "&Year", "Sets the time scale to years."};
// Unlike the five before it, this names no unit; the scale depends on the items.
inline constexpr Command kCmdScaleAuto{295, "&Auto", "Chooses the time scale that fits all items."};
inline constexpr Command kCmdDaily{300, "&Daily", "Shows one day."};
inline constexpr Command kCmdWeekly{301, "&Weekly", "Shows one week."};
inline constexpr Command kCmdMonthly{302, "&Monthly", "Shows one month."};
inline constexpr Command kCmdMultipleFilters{800, "&Multiple Filters...\tCtrl+F",
                                             "Sets a multiple filter for this window."};
// F is the letter here, although Ctrl+F belongs to Multiple Filters. Letter and shortcut are
// independent of each other.
inline constexpr Command kCmdSimpleFilter{880, "Simple &Filter...",
                                          "Sets a filter of one condition for this window."};
inline constexpr Command kCmdColorCoding{928, "&Color Coding...",
                                         "Colors the items of this view by a template."};
// S and F are used by Sort Order and Simple Filter, hence the U.
inline constexpr Command kCmdFieldSummary{960, "Field S&ummary...",
                                          "Shows the total and the average of a field."};
// Has no & and so brings no letter that could clash with another entry.
inline constexpr Command kCmdToday{992, "Today", "Returns to today's date."};

// Category
inline constexpr Command kCmdAddCategory{180, "&Add Category...",
                                         "Defines a new category and its fields."};
inline constexpr Command kCmdEditCategory{181, "&Edit Category...",
                                          "Changes the fields of this category."};
// Y is the letter here as in Copy Item, because C picks Connections.
inline constexpr Command kCmdCopyCategory{182, "Cop&y Category...",
                                          "Defines a new category with the fields of this one."};
inline constexpr Command kCmdDeleteCategory{183, "&Delete Category...",
                                            "Deletes this category with all its items."};
inline constexpr Command kCmdConnections{184, "&Connections...",
                                         "Defines connections between categories."};
inline constexpr Command kCmdDetailForms{185, "Detail &Forms...",
                                         "Designs the forms in which items are shown."};
inline constexpr Command kCmdTimeConflict{186, "&Time Conflict...",
                                          "Sets whether overlapping items are pointed out."};
// A picks Add Category, so the M of Merged is marked.
inline constexpr Command kCmdAddMergedCategory{
    187, "Add &Merged Category...", "Defines a category that shows the items of several others."};

// Agents
inline constexpr Command kCmdDefineAgents{200, "&Define Agents...",
                                          "Adds, changes and deletes agents."};
inline constexpr Command kCmdAgentHistory{201, "Agent &History...",
                                          "Shows what the agents have done."};
// Text and help are both empty, as one constant stands for the whole run. The run has room for 100
// agents before kCmdFirstWindow at 700.
inline constexpr Command kCmdFirstAgent{600, "", ""};

// Tools
inline constexpr Command kCmdLetterTemplates{224, "Letter &Templates...",
                                             "Adds, changes and deletes letter templates."};
inline constexpr Command kCmdColorTemplates{225, "&Color Templates...",
                                            "Adds, changes and deletes color templates."};
inline constexpr Command kCmdStatusHistory{226, "Status &History...",
                                           "Shows the latest messages of the status bar."};
// From here to kCmdViewPrefs the letters are C, S, V, R, T, L, M, O, P and W, all different. C, S,
// T and L are also used by other Tools commands, so the two groups cannot share one menu without a
// clash.
inline constexpr Command kCmdCommandBar{227, "&Command Bar", "Shows or hides the command bar."};
inline constexpr Command kCmdStatusBar{228, "&Status Bar", "Shows or hides the status bar."};
inline constexpr Command kCmdViewBar{229, "&View Bar...", "Sets how the view bar is shown."};
// C is the letter of Command Bar, so the final r is marked.
inline constexpr Command kCmdCalendarPrefs{230, "Calenda&r...",
                                           "Sets the first day of the week and the to-do list."};
inline constexpr Command kCmdLetterPrefs{231, "Le&tter...",
                                         "Sets the programs and the directory for letters."};
inline constexpr Command kCmdLogPrefs{232, "&Log...",
                                      "Sets the categories in which calls and letters are logged."};
inline constexpr Command kCmdModemPrefs{233, "&Modem...",
                                        "Sets the port and the settings of the modem."};
inline constexpr Command kCmdOtherPrefs{234, "&Other...",
                                        "Sets how items are entered and deleted, and more."};
inline constexpr Command kCmdPhonePrefs{
    235, "&Phone...", "Sets the format of telephone numbers and the dialing codes."};
// The V is that of View Bar, so the w is marked.
inline constexpr Command kCmdViewPrefs{236, "Vie&w...", "Sets when changed views are saved."};
// Stands among the Tools commands, but its number ends the run of windows that begins at 700. A
// smaller number for it would shorten that run.
inline constexpr Command kCmdSpellCheck{768, "&Spell Check...",
                                        "Checks the spelling of the current field."};
inline constexpr Command kCmdDialPhone{912, "&Dial Phone...",
                                       "Dials the selected telephone number."};
inline constexpr Command kCmdCreateLetter{944, "Create &Letter...",
                                          "Creates a letter for the selected item."};
// Works on every item of the view, while kCmdCreateLetter takes the selected one.
inline constexpr Command kCmdPrintLettersToAll{976, "Print Letters To &All...",
                                               "Prints a letter for every item of this view."};

// Window
inline constexpr Command kCmdTagWindow{240, "Tag &Window",
                                       "Marks this window so that it is easy to come back to."};
inline constexpr Command kCmdShowTagged{241, "&Show Tagged Windows...",
                                        "Lists the tagged windows."};
inline constexpr Command kCmdTile{242, "&Tile", "Arranges the windows side by side."};
inline constexpr Command kCmdCascade{243, "&Cascade", "Arranges the windows one over another."};
inline constexpr Command kCmdCloseAll{244, "Close &All", "Closes all windows."};
// The next fixed number is kCmdSpellCheck at 768, which leaves 68 numbers for windows. A window
// beyond them would be taken for another command.
inline constexpr Command kCmdFirstWindow{700, "", "Switches to this window."};
// Ctrl+F6 fills the gap in the keys of the system menu below, which uses Ctrl with F4, F5, F7, F8
// and F10.
inline constexpr Command kCmdNextWindow{1040, "Nex&t\tCtrl+F6", "Switches to the next window."};
// Without a text there is nothing to show in a menu, but the help line still describes the
// command. kCmdDiagDump is built in the same way.
inline constexpr Command kCmdPreviousWindow{1056, "", "Switches to the previous window."};

// Help
inline constexpr Command kCmdHelpIndex{260, "&Index\tF1", "Opens the user's guide."};
// Shift+F1 explains a command, F1 alone opens the guide, so the two keys must not be confused when
// they are bound.
inline constexpr Command kCmdContextHelp{261, "&Context Sensitive\tShift+F1",
                                         "Explains the next command that you choose."};
inline constexpr Command kCmdSystemInfo{262, "&System Information...",
                                        "Shows facts about this computer."};
inline constexpr Command kCmdTutorial{263, "&Tutorial...",
                                      "Switches to the tutorial database and back."};
inline constexpr Command kCmdAbout{264, "&About...", "Shows the version of Vantrell."};
inline constexpr Command kCmdDiagDump{265, "",
                                      "Writes a diagnostic file into the database directory."};
inline constexpr Command kCmdRun{1024, "R&un...", "Starts a utility program of the desktop."};

// A child window's system menu. Its commands are the only ones from kFirstSystemCommand on, and
// they go to the window's frame.
inline constexpr CommandId kFirstSystemCommand = 61440;
// Equal to kFirstSystemCommand, so a test for system commands has to include the bound: with > in
// place of >=, Size would not be sent to the frame. These numbers are above 32767 and do not fit a
// signed 16-bit variable.
inline constexpr Command kCmdSize{61440, "&Size\tCtrl+F8", "Changes the size of the window."};
inline constexpr Command kCmdMove{61456, "&Move\tCtrl+F7", "Moves the window."};
// M picks Move, so the x is marked. The letters of the system commands are S, M, X, C and R.
inline constexpr Command kCmdMaximize{61488, "Ma&ximize\tCtrl+F10",
                                      "Lets the window fill the work area."};
// Closes the one window, whereas kCmdCloseAll closes them all.
inline constexpr Command kCmdClose{61536, "&Close\tCtrl+F4", "Closes the window."};
// Has neither text nor help, so code that shows either must cope with an empty string.
inline constexpr Command kCmdSystemMenu{61696, "", ""};
inline constexpr Command kCmdRestore{61728, "&Restore\tCtrl+F5",
                                     "Gives the window its former size."};

}  // namespace vantrell
