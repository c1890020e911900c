// The dialogs that define agents, and the panels of every kind of trigger, condition and action.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::define_agents {
// Lays out the dialogs in which agents are listed and edited, and the panels that ask for the
// details of a trigger, condition or action. One dialog lists the agents, the next shows a single
// agent as numbered entries, and a third offers the types for an entry with an area where the
// panel of the chosen type goes. That third dialog and its panels draw on one list of ids, while
// the other dialogs have ids of their own. Two smaller dialogs set the buttons of a message box
// and the values of fields.
enum { kAgents = kFirstControl, kStatus, kActive, kInactive, kAdd, kEdit, kCopy, kDelete, kText };
// The group around the two radio buttons has an id of its own, so the status can be addressed as a
// whole. The dialog has no Cancel button, and the description is read-only.
inline const DialogTemplate kDialog{
    1654, "Define Agents",
    Column{Row{Column{Label{"A&gents:"}, List{kAgents}.Sorted().Chars(34).Lines(10)},
               Column{Group{"Agent Status:",
                            Column{Radio{kActive, "Acti&ve"}, Radio{kInactive, "&Inactive"}}}
                          .Id(kStatus),
                      Button{kAdd, "&Add..."}, Button{kEdit, "&Edit..."}, Button{kCopy, "&Copy..."},
                      Button{kDelete, "&Delete"}, Stretch{}}},
           Label{"Agent Description:"}, Edit{kText}.Lines(6).ReadOnly(),
           Buttons{Default{kOk, "&OK"}}}};
}  // namespace vantrell::res::define_agents

// Each entry has a button and a description; those of the trigger, the conditions and the actions
// follow each other, so that entry n is kFirstEntry + n.
namespace vantrell::res::edit_agent {
// Entry 0 is the trigger, 1 and 2 are the conditions and 3 to 6 are the actions.
inline constexpr int kTriggerEntry = 0;
inline constexpr int kFirstConditionEntry = 1;
// The 2 is the number of conditions, which gives 3 for the first action. A third condition would
// move the actions up by one, and with them any entry number kept elsewhere.
inline constexpr int kFirstActionEntry = kFirstConditionEntry + 2;
// Four actions after entry 3 give 7 entries.
inline constexpr int kEntries = kFirstActionEntry + 4;
// kFirstText leaves room for the 7 button ids before it. For entry 3, the first action, the button
// is kFirstEntry + 3 and the description is kFirstText + 3, which equals kFirstEntry + 10.
enum { kName = kFirstControl, kFirstEntry, kFirstText = kFirstEntry + kEntries };
// Builds the row of entry n: its button and, beside it, a label that starts empty and takes up the
// spare width.
inline Row Entry(int n, std::string_view button) {
  return Row{Button{kFirstEntry + n, button}, Label{kFirstText + n}.Chars(40).Grow()};
}
// The rows are written out one by one, so raising a count above reserves ids but adds no row; the
// two have to be changed together. The captions T, 1, 2 and A to D are also the access keys, and N
// belongs to the name.
inline const DialogTemplate kDialog{
    1655, "Edit Agent",
    Column{Form{{"Agent &Name:", Edit{kName}.Chars(30)}},
           Group{"If this Trigger occurs:", Column{Entry(kTriggerEntry, "&T")}},
           Group{"and these Conditions are true:",
                 Column{Entry(kFirstConditionEntry, "&1"), Entry(kFirstConditionEntry + 1, "&2")}},
           Group{"then perform these Actions:",
                 Column{Entry(kFirstActionEntry, "&A"), Entry(kFirstActionEntry + 1, "&B"),
                        Entry(kFirstActionEntry + 2, "&C"), Entry(kFirstActionEntry + 3, "&D")}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::edit_agent

// The dialog and its panels share one list of ids: a control that a panel lacks ignores what it
// is told.
namespace vantrell::res::agent_entry {
// clang-format off
enum {
  // The first ids belong to the dialog itself and the rest to the panels. Several panels use the
  // same id for different things: kText is a status bar message in one, the text of a message box
  // in another and a DDE command in a third. An id is therefore unambiguous only while a single
  // panel is in place.
  kTypeLabel = kFirstControl, kTypes, kTypeText, kPanel, kClear,
  // The source of the items: a view, or a category with a filter; for an action, an entry.
  kViewChoice, kCategoryChoice, kViews, kCategories, kFiltered, kSelectFilter,
  // kSourceCategory is a label that shows the category of the chosen source; the user picks a
  // category in kCategories instead. The second insert button exists for the letter panel, which
  // has two text fields that take one.
  kFromTrigger, kFromCondition1, kFromCondition2, kSourceCategory, kInsertField, kInsertField2,
  // Times of day: an hour, its minute and, on a 12-hour clock, the half of the day.
  kHour, kMinute, kHalf, kEndHour, kEndMinute, kEndHalf, kMinuteLabel, kTimeColon,
  // These serve the timer panel, except kIfMissed, which the item alarm panel uses too.
  kFrequency, kDayOfMonth, kWeekday, kMonth, kYear, kIfMissed,
  kDateField, kTimeField,
  kMoreThan, kExactly, kLessThan, kCount,
  kMenuText, kHelpText, kAllCategories,
  kAdded, kEdited,
  kSummaryField, kTotal, kAverage, kValue,
  kDateRange, kFirstDate, kLastDate, kWeekdays, kAllDays, kSunday,
  // Reserves seven ids for the days: kSunday + 0 is Sunday and kSunday + 6 is Saturday. Without
  // the explicit value, kAllTimes would equal kSunday + 1 and clash with Monday.
  kAllTimes = kSunday + 7,
  kPictures, kPosition,
  kDdeMessage, kDdeCommand,
  kText, kAudible, kAlert, kNormal, kActionButtons,
  kViewAs, kReportStyle, kAllFields, kNameOnly,
  kDisplay, kForm, kConnect, kFieldValues,
  kPrintOptions,
  kCommandLine, kSelectFile, kWindowNormal, kWindowMaximized, kWindowMinimized,
  kRunIfNecessary, kFileName, kAppName, kTopic,
  kAgents, kActive, kInactive,
  kTemplates, kLog, kLogName, kToPrinter, kToFile, kCopies, kFonts,
};
// clang-format on

inline const DialogTemplate kDialog{
    1671, "Add Trigger",
    Column{Row{Column{Label{kTypeLabel, "T&ype:"}, List{kTypes}.Sorted().Chars(24).Lines(6)},
               Column{Label{"Description:"}, Label{kTypeText}.Chars(40).Lines(3), Stretch{}}},
           Rule{}, Panel{kPanel}.Pixels(500, 290),
           Buttons{Button{kClear, "Clea&r"}, Stretch{}, Default{kOk, "OK"},
                   Button{kCancel, "Cancel"}}}};

// This panel has no ids and takes no input. The stretches above and below keep the line in the
// middle.
inline const DialogTemplate kClearedPanel{
    1672, "", Column{Stretch{}, Label{"Your selection has been cleared."}.Centered(), Stretch{}}};

// The hour and minute of a time, and the half of the day where the clock has two.
inline Row TimeOfDay(int hour, int minute, int half) {
  // The ids are parameters because the time interval panel needs this row twice, for the start and
  // for the end, and the two must not share ids.
  return Row{Spin{hour}.Chars(3), Label{":"}, Spin{minute}.Chars(3), Combo{half}.Chars(5),
             Stretch{}};
}

// Where a trigger or condition finds its items.
inline const Node kItemSource = Group{
    "Items",
    Choice{Grid{Row{Radio{kViewChoice, "&View:"}, Combo{kViews}.Sorted().Chars(30)},
                Row{Radio{kCategoryChoice, "&Category:"}, Combo{kCategories}.Sorted().Chars(30)},
                Row{Label{""}, Row{Label{"Filtered:"}, Label{kFiltered, "No"}.Chars(4),
                                   Button{kSelectFilter, "Select &Filter..."}, Stretch{}}}}}};

// The three radio buttons sit in a Choice of their own, so that picking one does not disturb other
// radio buttons on the same panel, such as the total and average of the field summary.
inline Node Comparison() {
  return Choice{Column{Radio{kMoreThan, "&more than"}, Radio{kExactly, "&exactly"},
                       Radio{kLessThan, "&less than"}}};
}

// Holds the fields for every frequency at once; a given timer needs just some of them. The colon
// has an id here, unlike the one in TimeOfDay, so that code can address it, and the "minute(s)"
// label starts hidden.
inline const DialogTemplate kTimerPanel{
    1681, "",
    Column{Form{{"Timer &Frequency:", Row{Combo{kFrequency}.Chars(12), Stretch{}}},
                {"T&ime:",
                 Row{Spin{kHour}.Chars(3), Label{kTimeColon, ":"}, Spin{kMinute}.Chars(3),
                     Combo{kHalf}.Chars(5), Label{kMinuteLabel, "minute(s)"}.Hidden(), Stretch{}}},
                {"&Date:", Row{Spin{kDayOfMonth}.Chars(3), Stretch{}}},
                {"D&ay:", Row{Combo{kWeekday}.Chars(10), Stretch{}}},
                {"&Month:", Row{Combo{kMonth}.Chars(10), Stretch{}}},
                {"Y&ear:", Row{Spin{kYear}.Chars(5), Stretch{}}}},
           Check{kIfMissed, "Tri&gger If Missed"}, Stretch{}}};

// kHour and kMinute are a lead time here and not a time of day: 1 and 30 mean an hour and a half
// before the date and time in the two fields. That is why there is no kHalf. kItemSource must stay
// defined above the panels that use it, since these constants are initialised in the order of
// their definitions.
inline const DialogTemplate kItemAlarmPanel{
    1683, "",
    Column{kItemSource,
           Form{{"The &date in field:", Combo{kDateField}.Chars(26)},
                {"and the &time in field:", Combo{kTimeField}.Chars(26)},
                {"&Lead Time:", Row{Spin{kHour}.Chars(3), Label{"hours"}, Spin{kMinute}.Chars(3),
                                    Label{"minutes before"}, Stretch{}}}},
           Check{kIfMissed, "Tri&gger If Missed"}, Stretch{}}};

// The row reads as a sentence, for example "When more than 5 items are visible." The count is a
// plain edit field, so its text has to be checked as a number when it is read.
inline const DialogTemplate kItemCountPanel{
    1684, "",
    Column{kItemSource,
           Row{Label{"When"}, Comparison(), Edit{kCount}.Chars(5), Label{"&items are visible."},
               Stretch{}},
           Stretch{}}};

// kAllCategories and the category list express alternatives, but nothing in the template ties them
// together.
inline const DialogTemplate kMenuPickPanel{
    1686, "",
    Column{Form{{"&Menu Text:", Edit{kMenuText}.Chars(22)}, {"&Help Text:", Edit{kHelpText}}},
           Check{kAllCategories, "&All Categories"},
           Form{{"Active &Category:", Combo{kCategories}.Sorted().Chars(30)}}, Stretch{}}};

// Adding and editing are check boxes and not radio buttons, because one trigger may cover both.
// The template also permits neither.
inline const DialogTemplate kSaveItemPanel{
    1687, "",
    Column{Row{Label{"An item is"}, Check{kAdded, "&added to"}, Check{kEdited, "&edited in"},
               Stretch{}},
           kItemSource, Stretch{}}};

// Two independent choices make up the condition: total or average, and the comparison. With
// "total", "more than" and 100 it reads that the total of the values in the field is more than
// 100.
inline const DialogTemplate kFieldSummaryPanel{
    1688, "",
    Column{kItemSource,
           Row{Choice{Column{Radio{kTotal, "&total"}, Radio{kAverage, "&average"}}},
               Column{Label{"Values &in"}, Combo{kSummaryField}.Sorted().Chars(24)}, Label{"is"},
               Comparison(), Column{Label{"Val&ue:"}, Edit{kValue}.Chars(14)}, Stretch{}},
           Stretch{}}};

// The date part is either a range or a set of weekdays, each with its own radio button. The check
// box of a day is kSunday plus its offset, so Wednesday is kSunday + 3. The start and end rows
// come from TimeOfDay with separate ids.
inline const DialogTemplate kTimeIntervalPanel{
    1691, "",
    Column{Group{"Date Interval",
                 Choice{Column{
                     Row{Radio{kDateRange, "&From"}, Edit{kFirstDate}.Chars(12), Label{"to"},
                         Edit{kLastDate}.Chars(12), Stretch{}},
                     Row{Radio{kWeekdays, "&Days:"}, Check{kAllDays, "All"}, Check{kSunday, "Sun"},
                         Check{kSunday + 1, "Mon"}, Check{kSunday + 2, "Tue"},
                         Check{kSunday + 3, "Wed"}, Check{kSunday + 4, "Thu"},
                         Check{kSunday + 5, "Fri"}, Check{kSunday + 6, "Sat"}, Stretch{}}}}},
           Group{"Time Interval",
                 Column{Check{kAllTimes, "&All Times"},
                        Form{{"&Start Time:", TimeOfDay(kHour, kMinute, kHalf)},
                             {"&End Time:", TimeOfDay(kEndHour, kEndMinute, kEndHalf)}}}},
           Stretch{}}};

// Shares kHelpText, kAllCategories and kCategories with the menu panel, so code that reads those
// three can serve both. The button is chosen from a list of pictures shown as tiles.
inline const DialogTemplate kCommandBarPickPanel{
    1692, "",
    Column{Label{"&Button:"}, List{kPictures}.Tiles().Lines(4),
           Form{{"&Position:", Combo{kPosition}.Chars(5)}, {"&Help Text:", Edit{kHelpText}}},
           Check{kAllCategories, "&All Categories"},
           Form{{"Active &Category:", Combo{kCategories}.Sorted().Chars(30)}}}};

// The user types the message text, while the command below it is a label and cannot be edited.
inline const DialogTemplate kReceiveDdePanel{
    1693, "",
    Column{Label{"&Agent Message Text Received by DDE:"}, Edit{kDdeMessage}.Chars(27),
           Label{"Fired by the DDE command:"}, Label{kDdeCommand}.Chars(50), Stretch{}}};

// Whose items an action works on.
inline Node ActionSource(const Node& extra = Stretch{}) {
  // The extra node goes into the same Choice as the three radio buttons. A radio button passed
  // there, as the print panel does with kViewChoice, becomes a fourth alternative; a check box, as
  // in the DDE panel, merely stands beside them. By default it is an empty stretch.
  return Group{
      "Source",
      Column{Choice{Row{Radio{kFromTrigger, "&Trigger"}, Radio{kFromCondition1, "Condition &1"},
                        Radio{kFromCondition2, "Condition &2"}, extra, Stretch{}}},
             Row{Label{"Selected Category:"}, Label{kSourceCategory}.Chars(30)}}};
}

// Puts an edit field and the button that inserts a field name into it on one line. The caller
// supplies both ids.
inline Row TextWithField(int edit, int insert) {
  return Row{Edit{edit}, Button{insert, "&Insert Field..."}};
}

inline const DialogTemplate kStatusBarPanel{
    1721, "",
    Column{ActionSource(), Label{"&Display Status Bar Message:"},
           TextWithField(kText, kInsertField), Check{kAudible, "Audible Alar&m"}, Stretch{}}};

// There is no source group here, since this action is aimed at a view and not at the items of a
// trigger or condition.
inline const DialogTemplate kIconPanel{
    1722, "",
    Column{Form{{"&View Name:", Combo{kViews}.Sorted().Chars(30)}},
           Choice{Row{Radio{kAlert, "&Alert"}, Radio{kNormal, "&Normal"}, Stretch{}}},
           Check{kAudible, "Audible Alar&m"}, Stretch{}}};

// The message has four lines, so the insert button goes below it and not beside it as in
// TextWithField. The captions and actions of the extra buttons have a dialog of their own, in
// message_box_actions.
inline const DialogTemplate kMessageBoxPanel{
    1723, "",
    Column{
        ActionSource(), Label{"&Display Message:"}, Edit{kText}.Lines(4),
        Row{Check{kAudible, "Audible Alar&m"}, Stretch{},
            Button{kActionButtons, "&Action Buttons..."}, Button{kInsertField, "&Insert Field..."}},
        Stretch{}}};

// Does not use ActionSource, because here a category with a filter is an alternative to the
// trigger and the conditions and needs rows of its own. The empty label keeps the filter row under
// the category list. The group for the report style has an id, so that it can be addressed as a
// whole.
inline const DialogTemplate kNewViewPanel{
    1724, "",
    Column{
        Group{"Source",
              Choice{Grid{
                  Row{Radio{kFromTrigger, "&Trigger"},
                      Row{Radio{kFromCondition1, "Condition &1"},
                          Radio{kFromCondition2, "Condition &2"}, Stretch{}}},
                  Row{Radio{kCategoryChoice, "&Category:"}, Combo{kCategories}.Sorted().Chars(30)},
                  Row{Label{""}, Row{Label{"Filtered:"}, Label{kFiltered, "No"}.Chars(4),
                                     Button{kSelectFilter, "Select &Filter..."}, Stretch{}}}}}},
        Form{{"&View As:", Combo{kViewAs}.Chars(10)}},
        Group{"Report &Style", Choice{Row{Radio{kAllFields, "All Fields"},
                                          Radio{kNameOnly, "Name Only"}, Stretch{}}}}
            .Id(kReportStyle),
        Stretch{}}};

inline const DialogTemplate kOpenViewPanel{
    1725, "", Column{Form{{"&View Name:", Combo{kViews}.Sorted().Chars(30)}}, Stretch{}}};

// Two categories appear here with different roles: kSourceCategory shows where the source items
// come from, and kCategories chooses where the new item goes.
inline const DialogTemplate kAddItemPanel{
    1726, "",
    Column{ActionSource(), Form{{"&Category:", Combo{kCategories}.Sorted().Chars(30)}},
           Row{Check{kDisplay, "&Display Item(s)"}, Label{"&Form:"}, Combo{kForm}.Chars(20),
               Stretch{}},
           Check{kConnect, "Connect to &Selected Item(s)"},
           Row{Button{kFieldValues, "Field &Values..."}, Stretch{}}, Stretch{}}};

// Has the same display and value controls as the panel for adding, but no category list and no
// connection, since it changes the source items themselves.
inline const DialogTemplate kEditItemPanel{
    1727, "",
    Column{ActionSource(),
           Row{Check{kDisplay, "&Display Item(s)"}, Label{"&Form:"}, Combo{kForm}.Chars(20),
               Stretch{}},
           Row{Button{kFieldValues, "Field &Values..."}, Stretch{}}, Stretch{}}};

// Adds "View" as a fourth source; kViews then names the view to print.
inline const DialogTemplate kPrintItemsPanel{
    1728, "",
    Column{ActionSource(Radio{kViewChoice, "&View"}),
           Form{{"View &Name:", Combo{kViews}.Sorted().Chars(30)}},
           Row{Button{kPrintOptions, "&Print Options..."}, Stretch{}}, Stretch{}}};

// kInsertField works on the command line here, not on kText as in the panels that have a message.
inline const DialogTemplate kLaunchPanel{
    1729, "",
    Column{ActionSource(), Label{"Ru&n:"},
           Row{Edit{kCommandLine}, Button{kSelectFile, "&Select..."},
               Button{kInsertField, "&Insert Field..."}},
           Group{"&Mode",
                 Choice{Row{Radio{kWindowNormal, "Normal"}, Radio{kWindowMaximized, "Maximized"},
                            Radio{kWindowMinimized, "Minimized"}, Stretch{}}}},
           Stretch{}}};

// "Run If Necessary" is independent of the source, although it stands on the same line. Empty
// labels fill the third cell of the rows that have no button, so that the columns line up.
inline const DialogTemplate kSendDdePanel{
    1730, "",
    Column{ActionSource(Check{kRunIfNecessary, "R&un If Necessary"}),
           Grid{Row{Label{"&File Name:"}, Edit{kFileName}, Button{kSelectFile, "&Select..."}},
                Row{Label{"&Application Name:"}, Edit{kAppName}, Label{""}},
                Row{Label{"Topic &Name:"}, Edit{kTopic}, Label{""}},
                Row{Label{"&DDE Execute Text:"}, Edit{kText},
                    Button{kInsertField, "&Insert Field..."}}},
           Stretch{}}};

// kActive and kInactive share their names with ids in define_agents but have other values, so the
// namespaces must not be mixed.
inline const DialogTemplate kAgentStatusPanel{
    1731, "",
    Column{Form{{"Agen&t:", Combo{kAgents}.Sorted().Chars(32)}},
           Choice{Row{Radio{kActive, "&Active"}, Radio{kInactive, "&Inactive"}, Stretch{}}},
           Stretch{}}};

// kLog is a check box and can be combined with either target, although it sits in the grid with
// the two radio buttons to line up with them. kInsertField belongs to the log name and
// kInsertField2 to the file name.
inline const DialogTemplate kPrintLetterPanel{
    1732, "",
    Column{ActionSource(), Form{{"T&emplates:", Combo{kTemplates}.Sorted().Chars(30)}},
           Choice{Grid{Row{Check{kLog, "&Log Item Name:"}, Edit{kLogName},
                           Button{kInsertField, "&Insert Field..."}},
                       Row{Radio{kToPrinter, "Send to &Printer"}, Label{""}, Label{""}},
                       Row{Radio{kToFile, "&Save in File:"}, Edit{kFileName},
                           Button{kInsertField2, "I&nsert Field..."}}}},
           Row{Label{"&Copies:"}, Spin{kCopies}.Chars(4), Stretch{}, Button{kFonts, "&Fonts..."}},
           Stretch{}}};
}  // namespace vantrell::res::agent_entry

namespace vantrell::res::message_box_actions {
// Three blocks of four ids follow each other: captions at offsets 0 to 3, action buttons at 4 to 7
// and descriptions at 8 to 11. The 4 is the number of buttons in the message box,
// agent_message::kButtons, and has to change along with it.
enum {
  kFirstCaption = kFirstControl,
  kFirstAction = kFirstCaption + 4,
  kFirstText = kFirstAction + 4
};
// Builds the row of button n, counted from 0 although its label counts from 1. Row 2, "Button 3:",
// has its caption at kFirstCaption + 2, its action at kFirstCaption + 6 and its description at
// kFirstCaption + 10.
inline Row ButtonRow(int n, std::string_view label, std::string_view action) {
  return Row{Label{label}, Edit{kFirstCaption + n}.Chars(20), Button{kFirstAction + n, action},
             Label{kFirstText + n}.Chars(36).Grow()};
}
// The captions read the same on screen but mark different letters, A, c, t and i, so that each row
// has its own access key.
inline const DialogTemplate kDialog{
    1676, "Message Box Actions",
    Column{Grid{ButtonRow(0, "Button &1:", "&Action..."), ButtonRow(1, "Button &2:", "A&ction..."),
                ButtonRow(2, "Button &3:", "Ac&tion..."), ButtonRow(3, "Button &4:", "Act&ion...")},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::message_box_actions

namespace vantrell::res::field_values {
enum { kCategory = kFirstControl, kFields, kValue, kSource, kInsertField };
// The list of fields is not sorted, unlike the lists of agents and types, so the fields stay in
// the order in which they are added. One edit field serves whichever field is selected, so its
// text has to be stored before the selection moves on.
inline const DialogTemplate kDialog{
    1673, "Field Values",
    Column{Label{kCategory}.Bold(), Label{"&Fields:"}, List{kFields}.Chars(40).Lines(10),
           Label{"&Value:"}, Edit{kValue},
           Row{Label{kSource}, Stretch{}, Button{kInsertField, "&Insert Field..."}},
           Buttons{Default{kOk, "OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::field_values
