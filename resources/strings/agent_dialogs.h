// Texts of the dialogs that define agents: the names and descriptions of every kind of entry,
// and the patterns that describe an agent in one line an entry.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the wording for defining agents: captions, type names with their descriptions, one-line
// summaries and labels for the panels. A type number picks a name and a description from two
// arrays that run in parallel. A summary starts from a pattern, and other short strings here, such
// as kStrDescLessThan, can fill its placeholders. Many strings have the number 0, so that number
// cannot identify a text; refer to those by their constants.
inline constexpr String kStrAgentNoun{996, "Agent"};
inline constexpr String kStrNewAgentCaption{4270, "New Agent"};
// Goes with kStrAgentChanged: "OK" while there is nothing to save, "&Save" once there is. The &
// marks the S as the access key.
inline constexpr String kStrAgentUnchanged{0, "OK"};
inline constexpr String kStrAgentChanged{0, "&Save"};
// Builds a command from a command name and a quoted argument. "FireTrigger" and "Backup" give
// [FireTrigger("Backup")]. The brackets and quotes are part of the command, so they must stay.
inline constexpr String kStrFireTriggerCmd{6257, "[%s(\"%s\")]"};
inline constexpr String kStrFireTrigger{4026, "FireTrigger"};

// By trigger type, from 1; the gaps are types that are never offered.
inline constexpr String kStrTrigTypeNames[] = {
    {4200, "Timer"},
    {4201, ""},
    {4202, "Item Alarm"},
    {4203, "Item Count"},
    {4204, "Connection Count"},
    {4205, "Menu Pick"},
    {4206, "Save Item"},
    {4207, "Field Summary"},
    {4208, ""},
    {4209, ""},
    {4210, "Time Interval"},
    {4211, "Command Bar Pick"},
    {4212, "Receive DDE"},
};
// Runs in step with kStrTrigTypeNames, entry for entry. Type 6 is index 5 in both: 4205, "Menu
// Pick", and 7345, its description. Leaving out an entry in one array would shift the later
// descriptions to the wrong types.
inline constexpr String kStrTrigTypeTexts[] = {
    {7340, "Fires at predefined times."},
    {7341, ""},
    {7342, "Fires at a time set by the date and time of an item, less a lead time."},
    {7343, "True when the number of items in a view or category is as given."},
    {7344, "True when the number of connected items is as given."},
    {7345, "Fires when its item on the Agents menu is chosen."},
    {7346, "Fires when an item is added to or edited in a view or category."},
    {7347, "True when the total or average of a field's values is as given."},
    {7348, ""},
    {7349, ""},
    {7350, "True on the days and at the times given."},
    {7351, "Fires when its button on the Command Bar is pressed."},
    {7352, "Fires when another program sends its message by DDE."},
};

// By action type, from 1.
inline constexpr String kStrActTypeNames[] = {
    {4230, "Status Bar Message"}, {4231, "Icon Modification"}, {4232, "Message Box"},
    {4233, "New View"},           {4234, "Open View"},         {4235, "Add Item"},
    {4236, "Edit Item"},          {4237, "Print Items"},       {4238, "Application Launch"},
    {4239, "Send DDE"},           {4240, "Set Agent Status"},  {4241, "Print Letter"},
};
// Must keep the order and length of kStrActTypeNames. Type 8 is index 7 in both: 4237, "Print
// Items", and 7367, its description.
inline constexpr String kStrActTypeTexts[] = {
    {7360, "Shows a message on the status bar."},
    {7361, "Changes the icon of a view on the view bar."},
    {7362, "Displays a message box."},
    {7363, "Opens a new view of a category."},
    {7364, "Opens a saved view."},
    {7365, "Adds items to a category."},
    {7366, "Changes fields of the items found."},
    {7367, "Prints items with the layout of a saved view."},
    {7368, "Starts another program."},
    {7369, "Sends commands to another program by DDE."},
    {7370, "Makes an agent active or inactive."},
    {7371, "Prints a letter to the items found."},
};

// The titles of Add Trigger/Action, by the kind of entry.
inline constexpr String kStrAddTrigger{0, "Add Trigger"};
inline constexpr String kStrEditTrigger{0, "Edit Trigger"};
// The & before the y makes Y the access key. The labels for conditions, actions and message box
// actions use the same letter, so the key stays the same whichever kind of entry is being defined.
inline constexpr String kStrTriggerType{0, "Trigger T&ype:"};
inline constexpr String kStrAddCondition{0, "Add Condition"};
inline constexpr String kStrEditCondition{0, "Edit Condition"};
inline constexpr String kStrConditionType{0, "Condition T&ype:"};
inline constexpr String kStrAddAction{0, "Add Action"};
inline constexpr String kStrEditAction{0, "Edit Action"};
inline constexpr String kStrActionType{0, "Action T&ype:"};
// Message box actions have their own titles, since these actions belong to a button of a message
// box and not directly to the agent.
inline constexpr String kStrAddButtonAction{0, "Add Message Box Action"};
inline constexpr String kStrEditButtonAction{0, "Edit Message Box Action"};
inline constexpr String kStrButtonActionType{0, "Message Box Action T&ype:"};

// The description of an agent.
inline constexpr String kStrDescTrigger{0, "Trigger:"};
inline constexpr String kStrDescConditions{0, "Conditions:"};
inline constexpr String kStrDescActions{0, "Actions:"};
inline constexpr String kStrDescNone{0, "(none)"};
inline constexpr String kStrAllCategories{0, "All Categories"};
// The same words as kStrAllCategories, but in brackets. The two are different texts, so a
// comparison with one does not match the other.
inline constexpr String kStrAllCategoriesShown{0, "(All Categories)"};

// Triggers and conditions.
inline constexpr String kStrDescOneTime{0, "On %s at %s"};
// The singular case. An interval of 1 would read badly in kStrDescEveryMinutes, which suits 2 and
// above: 15 gives "Every 15 minutes".
inline constexpr String kStrDescEveryMinute{0, "Every minute"};
inline constexpr String kStrDescEveryMinutes{0, "Every %d minutes"};
inline constexpr String kStrDescHourly{0, "%d mins after the hour"};
inline constexpr String kStrDescDaily{0, "Daily at %s"};
inline constexpr String kStrDescWeekdays{0, "Each Weekday at %s"};
// The second s of %ss is a plain letter that makes the day plural: "Monday" and "9:00" give
// "Weekly: Mondays at 9:00". The day must therefore be passed in the singular.
inline constexpr String kStrDescWeekly{0, "Weekly: %ss at %s"};
// The number and its ending are separate arguments: 3, "rd" and "9:00" give "Monthly: the 3rd day
// at 9:00". The caller has to choose the ending, for example "st" for 1 but "th" for 11.
inline constexpr String kStrDescMonthly{0, "Monthly: the %d%s day at %s"};
// %02d pads the second number to two digits, so 1 and 5 give "1:05" and not "1:5". The text in
// brackets comes last.
inline constexpr String kStrDescItemAlarm{0, "Item Alarm in %d:%02d (%s)"};
// %s takes one of the three comparisons below: "Less Than" and 5 give "Item Count is Less Than 5".
inline constexpr String kStrDescItemCount{0, "Item Count is %s %d"};
inline constexpr String kStrDescLessThan{0, "Less Than"};
inline constexpr String kStrDescGreaterThan{0, "Greater Than"};
inline constexpr String kStrDescEqualTo{0, "Equal To"};
inline constexpr String kStrDescMenuPick{0, "Menu Pick: %s (%s)"};
inline constexpr String kStrDescSaveItem{0, "Item Saved in %s"};
inline constexpr String kStrDescFieldSummary{0, "Field Summary (%s)"};
// The comma at the end leads on to the times, as in "All Days, All Times".
inline constexpr String kStrDescDateRange{0, "%s to %s,"};
inline constexpr String kStrDescOneDay{0, "%s"};
inline constexpr String kStrDescAllDays{0, "All Days,"};
// One letter for each day, from Sunday at index 0 to Saturday at index 6. T and S both occur
// twice, so a day is known only by its position: Tuesday is index 2 and Thursday index 4.
inline constexpr String kStrDescWeekLetters{0, "SMTWTFS"};
inline constexpr String kStrDescAllTimes{0, "All Times"};
inline constexpr String kStrDescAtTime{0, "at %s"};
inline constexpr String kStrDescFromTo{0, "from %s to %s"};
inline constexpr String kStrDescBarPick{0, "Cmd. Bar Pick %d (%s)"};
inline constexpr String kStrDescReceiveDde{0, "Receive DDE Msg: %s"};

// Actions.
inline constexpr String kStrDescStatusBar{0, "Status Bar Msg: %.200s"};
// The view comes first and the state second, either kStrDescAlert or kStrDescNormal: "Set Sales
// View Icon to Alert".
inline constexpr String kStrDescIcon{0, "Set %s View Icon to %s"};
inline constexpr String kStrDescAlert{0, "Alert"};
inline constexpr String kStrDescNormal{0, "Normal"};
// %.200s takes at most 200 characters of the message, so a long one is cut and the summary stays
// short. The patterns for the status bar, programs and DDE have the same limit.
inline constexpr String kStrDescMessageBox{0, "Msg. Box: %.200s"};
// The kind of view goes before the category: "Report" and "Contacts" give "New Report View of
// Contacts".
inline constexpr String kStrDescNewView{0, "New %s View of %s"};
inline constexpr String kStrDescOpenView{0, "Open View: %s"};
inline constexpr String kStrDescAddItem{0, "Add Item(s) to %s"};
inline constexpr String kStrDescEditItem{0, "Edit Item(s) in %s"};
inline constexpr String kStrDescPrintItems{0, "Print Items in %s"};
inline constexpr String kStrDescLaunch{0, "Run: %.200s"};
inline constexpr String kStrDescSendDde{0, "Send DDE: %.200s"};
// The status is part of the pattern, so the caller chooses between this string and
// kStrDescAgentInactive and passes only the agent's name.
inline constexpr String kStrDescAgentActive{0, "Set Agent \"%s\" (Active)"};
inline constexpr String kStrDescAgentInactive{0, "Set Agent \"%s\" (Inactive)"};
inline constexpr String kStrDescPrintLetter{0, "Print Letter (%s)"};

// The panels.
inline constexpr String kStrTimerFrequencies[] = {
    {0, "One Time"}, {0, "Every ? Minutes"}, {0, "Hourly"},  {0, "Daily"},
    {0, "Weekdays"}, {0, "Weekly"},          {0, "Monthly"},
};
inline constexpr String kStrViewKinds[] = {
    {0, "Book"}, {0, "Report"}, {0, "Gantt Chart"}, {0, "Calendar"}};
inline constexpr String kStrFilteredYes{0, "Yes"};
inline constexpr String kStrFilteredNo{0, "No"};
inline constexpr String kStrFieldNone{0, "(none)"};
// This and the next few strings are fragments to be put into a sentence. Some bring their own
// article, such as "a DDE Message", and others have none, so the sentence around them must not add
// one.
inline constexpr String kStrWhatYear{0, "year"};
inline constexpr String kStrWhatDate{0, "date"};
inline constexpr String kStrWhatTime{0, "time"};
inline constexpr String kStrWhatMenuText{0, "Menu Text"};
inline constexpr String kStrWhatDdeMessage{0, "a DDE Message"};
inline constexpr String kStrWhatStatusText{0, "Status Bar Message Text"};
inline constexpr String kStrWhatMessage{0, "a Message"};
inline constexpr String kStrWhatProgram{0, "an Application path name"};
inline constexpr String kStrWhatDdeTexts{0, "all requested information"};
inline constexpr String kStrSelectProgram{0, "Select File"};
inline constexpr String kStrBarPositions{0, "25"};
inline constexpr String kStrDefaultForm{0, "(Default)"};
inline constexpr String kStrValuesSource{0, "Source Category: %s"};

}  // namespace vantrell
