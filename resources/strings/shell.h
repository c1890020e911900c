// Strings of start-up, the main window, its bars and the audit trace.
#pragma once

#include <array>

#include "resources/text.h"

namespace vantrell {

// Supplies the wording of the program's frame: splash screen, help hints, standard buttons, colour
// names, kinds of window and the lines of the audit trace. Most of it is fixed text, but the trace
// lines are templates whose placeholders must match the type and number of the arguments given.
// Two help context numbers stand at the end. The colour names form an array, where position
// matters instead of a constant's name.
inline constexpr String kStrSplashTitle{275, "Personal Information Manager"};
inline constexpr String kStrSplashRelease{276, "Version 3.0 RC1"};
inline constexpr String kStrSplashMotto{279, "Your categories, your connections, your way."};
// The equals sign belongs to the switch, so the value starts right after it.
inline constexpr String kStrNameSwitch{294, "NAME="};
inline constexpr String kStrTutorialTitle{816, "Vantrell - Tutorial"};
inline constexpr String kStrHelpModeText{
    6150, "Select a command to display help information about that command."};
inline constexpr String kStrHelpCaption{0, "Vantrell Help"};
// Starts with a space so that it can follow a number: "512 K Bytes".
inline constexpr String kStrKBytes{400, " K Bytes"};
inline constexpr String kStrHelpHint{0, "For help, press F1."};
inline constexpr String kStrAgentAtWork{0, "Agent"};
inline constexpr String kStrUnsavedViewTitle{0, "New View"};

inline constexpr String kStrOkButton{0, "OK"};
// Y and N are the access keys here, while OK and Cancel have none.
inline constexpr String kStrYesButton{0, "&Yes"};
inline constexpr String kStrNoButton{0, "&No"};
inline constexpr String kStrCancelButton{0, "Cancel"};

// A colour's number is its position: White is 0, Light Gray 8 and Navy 15. Inserting or reordering
// names gives existing numbers another name. A seventeenth name does not compile, but a dropped
// one leaves an empty name at the end.
inline constexpr std::array<std::string_view, 16> kPaletteNames{
    "White",      "Green", "Yellow", "Blue",   "Red",    "Cyan", "Magenta",    "Black",
    "Light Gray", "Gray",  "Olive",  "Purple", "Maroon", "Teal", "Dark Green", "Navy"};

inline constexpr String kStrKindBook{0, "Book"};
inline constexpr String kStrKindReport{0, "Report"};
inline constexpr String kStrKindGantt{0, "Gantt Chart"};
inline constexpr String kStrKindCalendar{0, "Calendar"};
inline constexpr String kStrKindAddItem{0, "Add Item"};
inline constexpr String kStrKindItemDetail{0, "Item Detail"};
inline constexpr String kStrKindTaggedWindows{0, "Tagged Windows"};
inline constexpr String kStrKindLetterTemplate{0, "Letter Template"};

inline constexpr String kStrAuditSwitch{5500, "AUDIT"};
inline constexpr String kStrAuditEnabled{0, "Audit Mode Enabled"};
inline constexpr String kStrAuditTitle{5501, "Vantrell Audit Mode"};
// Prints the command's number twice, so it has to be passed twice: 320 gives "320(0x0140)".
inline constexpr String kStrAuditCommand{5506, "PIMCOMMAND: Menu Command Entered - %d(0x%04x)"};
inline constexpr String kStrAuditHelp{5507, "PIMCOMMAND: Context Sensitive Help Request"};
// Start and end lines come in pairs, so a start without its end shows in the trace which window
// was still being displayed.
inline constexpr String kStrAuditChildStart{
    5509, "DISPLAYCHILDWINDOW: Start display of child window - %d"};
inline constexpr String kStrAuditChildEnd{5510,
                                          "DISPLAYCHILDWINDOW: Display child window complete"};
inline constexpr String kStrAuditBoxStart{5512, "PIMMESSAGEBOX: Start display of pim message box"};
inline constexpr String kStrAuditBoxEnd{5513, "PIMMESSAGEBOX: Display of pim message box complete"};
// The precision cuts the message after 80 characters, which keeps a long one from flooding the
// trace.
inline constexpr String kStrAuditBoxText{5514, "...MSG - %.80s"};
inline constexpr String kStrAuditDialogStart{5515,
                                             "DISPLAYDLGPARAM: Start display of dialog box - %d"};
inline constexpr String kStrAuditDialogEnd{5516, "DISPLAYDLGPARAM: Display of dialog complete"};

// Help contexts that are neither a command's nor a dialog's.
inline constexpr int kHelpFlexBox = 1565;
// A number for the help system, not a text, hence a plain int.
inline constexpr int kHelpNumberedMessage = 1805;

}  // namespace vantrell
