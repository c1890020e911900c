// The dialogs that open, save, name and delete views.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::new_view {
// Lays out the dialogs by which a view is created, opened, deleted, named, given a title for
// printing or placed on the view bar. Opening and deleting share one sorted list, and the two
// dialogs that name a view share their ids. The main button gives kOk whatever its text says, so
// the caller has to know which dialog it showed.
enum {
  kCategories = kFirstControl,
  kReport,
  kBook,
  kCalendar,
  kGantt,
  kStyle,
  kAllFields,
  kNameOnly
};
// The report style is a group with the id kStyle, apart from the choice of view, as it concerns
// reports alone.
inline const DialogTemplate kDialog{
    1647, "New View",
    Column{
        Row{Column{Label{"Cate&gory:"}, List{kCategories}.Sorted().Chars(26).Lines(10)},
            Column{Group{"View As", Column{Radio{kReport, "&Report"}, Radio{kBook, "&Book"},
                                           Radio{kCalendar, "&Calendar"}, Radio{kGantt, "Gan&tt"}}},
                   Group{"Report Style",
                         Column{Radio{kAllFields, "&All Fields"}, Radio{kNameOnly, "&Name Only"}}}
                       .Id(kStyle),
                   Stretch{}}},
        Buttons{Default{kOk, "&View"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::new_view

namespace vantrell::res::view_list {
// The three sort buttons follow the order of the list's columns: kByName, kByType, kByCategory for
// Name, Type, Category.
enum { kViews = kFirstControl, kByName, kByType, kByCategory };
// It must come before the two dialogs below, which read it while they are initialised. A change
// here changes both.
inline const Node kSortedList =
    Column{Label{"&Views:"}, List{kViews}.Headings("Name\tType\tCategory").Chars(62).Lines(12),
           Choice{Row{Label{"Sort by:"}, Radio{kByName, "&Name"}, Radio{kByType, "&Type"},
                      Radio{kByCategory, "Cate&gory"}, Stretch{}}}};
inline const DialogTemplate kOpenDialog{
    1536, "Open View",
    Column{kSortedList, Buttons{Default{kOk, "&Open"}, Button{kCancel, "Cancel"}}}};
// It differs from kOpenDialog in number, title and button alone. kOk means delete here and open
// there, so a handler for both must not go by the ids.
inline const DialogTemplate kDeleteDialog{
    1546, "Delete View",
    Column{kSortedList, Buttons{Default{kOk, "&Delete"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::view_list

namespace vantrell::res::name_view {
// kSaveAsDialog has just kName of these; the other four are in kLocationDialog.
enum { kName = kFirstControl, kIconLabel, kIcons, kOnBar, kOnMenu };
inline const DialogTemplate kSaveAsDialog{
    1519, "Save View",
    Column{Form{{"View &Name:", Edit{kName}.Chars(32)}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
// The icons are a list shown as tiles, and the two checks are independent: a view can be on the
// bar, on the menu, on both or on neither.
inline const DialogTemplate kLocationDialog{
    1545, "View Name/Location",
    Column{Form{{"View &Name:", Edit{kName}.Chars(32)},
                {"View Icon &Label:", Edit{kIconLabel}.Chars(12)}},
           Label{"&Icon:"}, List{kIcons}.Tiles().Chars(64).Lines(4),
           Check{kOnBar, "Display on View &Bar"}, Check{kOnMenu, "Display on View &Menu"},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::name_view

namespace vantrell::res::print_title {
enum { kTitle = kFirstControl };
inline const DialogTemplate kDialog{
    1581, "View Title for Printing",
    Column{Form{{"&Title:", Edit{kTitle}.Chars(50)}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::print_title

namespace vantrell::res::view_bar_prefs {
// The first three are one choice of display, while kIconDir is a box for text.
enum { kHidden = kFirstControl, kIconsOnly, kIconsAndLabels, kIconDir };
inline const DialogTemplate kDialog{
    1598, "View Bar Preferences",
    Column{Group{"Display", Column{Radio{kHidden, "&No View Bar"}, Radio{kIconsOnly, "&Icons Only"},
                                   Radio{kIconsAndLabels, "Icons with &Labels"}}},
           Form{{"Icon &Directory:", Edit{kIconDir}.Chars(36)}},
           Buttons{Default{kOk, "&OK"}, Button{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::view_bar_prefs
