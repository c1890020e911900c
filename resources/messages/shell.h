// Messages of start-up, the main window and its commands.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the notices for starting the program, opening its database and using commands of the
// main window. Each pairs a number with a text, and the caller fills in the placeholders where a
// text has them. Many commands need two texts: one for when no window is open, such as
// kMsgNoWindowToSort, and one for when the window at hand does not support the command, such as
// kMsgNoSortingHere.
inline constexpr Message kMsgNoIconDir{
    317, "The Icon Directory does not exist.  Choose another under View Bar in the Preferences."};
inline constexpr Message kMsgCannotCopyItemHere{
    410, "Select an item in a view before choosing Copy Item."};
inline constexpr Message kMsgNoLetterHere{421, "Letters cannot be created from this window."};
inline constexpr Message kMsgNoWindowForLetter{422,
                                               "Open a view or an item before creating a letter."};
inline constexpr Message kMsgNoActiveDatabase{522,
                                              "No database was marked as active.  Vantrell has "
                                              "added the one that it last opened to the list."};
// %s names the database that was opened, not the one that was passed over.
inline constexpr Message kMsgDatabasesDisagreed{
    523, "The settings named two different databases.  Vantrell has opened the one in '%s'."};
inline constexpr Message kMsgNewDataVersion{
    525,
    "The data in this database was written by a newer version of Vantrell and cannot be opened."};
inline constexpr Message kMsgNoNumberToDial{532, "There is no telephone number to dial."};
inline constexpr Message kMsgNoFilterHere{533, "This window cannot be filtered."};
inline constexpr Message kMsgNoLayoutHere{534, "This window has no layout to change."};
inline constexpr Message kMsgNoSortingHere{535, "Only Report and Gantt views can be sorted."};
// The value opens the sentence, so it needs a capital letter: "Calendar" gives "Calendar windows
// cannot be printed." The same holds for kMsgKindNotTagged.
inline constexpr Message kMsgKindNotPrinted{536, "%s windows cannot be printed."};
inline constexpr Message kMsgKindNotTagged{537, "%s windows cannot be tagged."};
inline constexpr Message kMsgNoWindowToPrint{538, "There is no window to print."};
inline constexpr Message kMsgNoWindowToTag{539, "There is no window to tag."};
inline constexpr Message kMsgNoWindowToSort{540, "Open a view before setting a sort order."};
inline constexpr Message kMsgNoWindowToFilter{541, "Open a view before setting a filter."};
inline constexpr Message kMsgNoWindowForLayout{542,
                                               "Open a view or an item before changing a layout."};
inline constexpr Message kMsgCannotDeleteItemHere{
    543, "Select an item in a view before choosing Delete Item."};
inline constexpr Message kMsgNothingToTile{544, "There are no windows to tile."};
inline constexpr Message kMsgNothingToCascade{545, "There are no windows to cascade."};
inline constexpr Message kMsgAlreadyRunning{546, "Vantrell is already running."};
inline constexpr Message kMsgTooManyWindows{575,
                                            "Close a window.  There are too many open windows."};
inline constexpr Message kMsgConfigNotWritten{594, "Vantrell cannot write its configuration file."};
// %s takes the file that holds the 'data' entry, not the missing directory, so that the user knows
// what to edit.
inline constexpr Message kMsgNoDataDir{
    595, "Vantrell cannot find its database.  Check the 'data' entry in '%s'."};
inline constexpr Message kMsgDiskFullAtFirstStart{
    641,
    "Vantrell cannot set up its files in '%s' because the disk is full.  Make room on the disk and "
    "start Vantrell again."};
// Covers a missing component as well as the file itself, so the file named in %s may well be on
// the disk.
inline constexpr Message kMsgProgramNotFound{
    644,
    "Vantrell cannot load the file '%s'.  It or one of its components was not found on the disk."};
inline constexpr Message kMsgProgramNotLoaded{
    645, "Vantrell cannot load the program '%s'.  Be sure that it is installed correctly."};
// Both placeholders take text, so the number of free kilobytes has to be turned into text first.
// The amount comes before the path: "512" and "/home" give "No more than 512 K bytes are free on
// the disk of '/home'."
inline constexpr Message kMsgLowDiskSpace{
    647, "No more than %s K bytes are free on the disk of '%s'.  Make room before you add data."};

}  // namespace vantrell
