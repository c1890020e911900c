// The dialogs that open and manage databases.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::databases {

// One enum serves three dialogs, and only kList is in all of them.
enum { kList = kFirstControl, kAdd, kEdit, kDelete, kBackup, kRestore, kHelp };

inline const Node kNames = Column{Label{"Data&bases:"}, List{kList}.Lines(10).Chars(40)};

inline const DialogTemplate kOpenDialog{
    1538, "Open Database",
    Column{kNames, Buttons{Default{kOk, "&Open"}, Button{kCancel, "Cancel"}}}};

// The button reads Exit but still answers with kCancel, so the caller decides what leaving means.
inline const DialogTemplate kSelectDialog{
    1599, "Select Database",
    Column{kNames, Buttons{Button{kHelp, "&Help"}, Stretch{}, Default{kOk, "&Open"},
                           Button{kCancel, "E&xit"}}}};

// Spells out the list instead of using kNames, because the buttons have to stand beside the list
// and not under its label. It keeps the kList id, so the same filling code can serve it.
inline const DialogTemplate kManageDialog{
    1638, "Manage Database",
    Column{Label{"Data&bases:"},
           Row{List{kList}.Lines(10).Chars(40),
               Column{Button{kAdd, "&Add"}, Button{kEdit, "&Edit"}, Button{kDelete, "&Delete"},
                      Rule{}, Button{kBackup, "Bac&kup"}, Button{kRestore, "&Restore"}, Stretch{}}},
           Buttons{Default{kOk, "&OK"}}}};

}  // namespace vantrell::res::databases

namespace vantrell::res::edit_database {

// kPath can be edited and kFixedPath is a label of the same width. The template hides neither, so
// choosing which one to show is left to run time.
enum { kName = kFirstControl, kPath, kFixedPath, kSelect };

inline const DialogTemplate kDialog{
    1637, "Edit Database",
    Column{Form{{"&Name:", Edit{kName}},
                {"&Path:", Row{Edit{kPath}.Chars(40), Label{kFixedPath}.Chars(40),
                               Button{kSelect, "S&elect"}}}},
           Buttons{Default{kOk, "&Save"}, Button{kCancel, "Cancel"}}}};

}  // namespace vantrell::res::edit_database
