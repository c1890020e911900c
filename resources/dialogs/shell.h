// The small dialogs of the main window.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::status_log {
// Lays out the main window's small dialogs: the history of status messages, the progress of a
// sort, the About picture, the facts about the system, and a choice of utility programs. Each is a
// template on its own with ids from kFirstControl, and the last comes with a table of programs
// that goes by the order of its ids.
enum { kHistory = kFirstControl };
// The tabs in the headings part the three columns.
inline const DialogTemplate kDialog{
    1649, "Status Message History",
    Column{List{kHistory}.Headings("Date\tTime\tMessage").Chars(80).Lines(14),
           Buttons{Default{kOk, "OK"}}}};
}  // namespace vantrell::res::status_log

namespace vantrell::res::sorting {
enum { kBar = kFirstControl };
// Cancel is the default as well as the sole button, so Enter stops the sort. The number 1540 is
// also that of recur_progress::kDialog, so it does not tell the two apart.
inline const DialogTemplate kDialog{1540, "Sorting Items",
                                    Column{Progress{kBar}, Buttons{Default{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::sorting

namespace vantrell::res::about {
enum { kPicture = kFirstControl };
// The picture is the whole dialog, and no button is there to give kOk or kCancel.
inline const DialogTemplate kDialog{1500, "About Vantrell", Area{kPicture}.Pixels(440, 280)};
}  // namespace vantrell::res::about

namespace vantrell::res::system_info {
enum {
  // One id for each value, in the order of the rows below. The value labels start without text, so
  // a new row needs an id here, a row in the form and code that fills it.
  kVersion = kFirstControl,
  kSystem,
  kKernel,
  kProcessor,
  kDisplay,
  kMemory,
  kFreeMemory,
  kDatabase,
  kDiskFree,
};
inline const DialogTemplate kDialog{1541, "System Information",
                                    Column{Form{{"Vantrell Version:", Label{kVersion}},
                                                {"System:", Label{kSystem}},
                                                {"Kernel:", Label{kKernel}},
                                                {"Processor:", Label{kProcessor}},
                                                {"Display:", Label{kDisplay}},
                                                {"Total Memory:", Label{kMemory}},
                                                {"Total Free Memory:", Label{kFreeMemory}},
                                                {"Database:", Label{kDatabase}},
                                                {"Disk Space Free:", Label{kDiskFree}}},
                                           Buttons{Default{kOk, "OK"}}}};
}  // namespace vantrell::res::system_info

namespace vantrell::res::run_utility {
// The order must match the lists of kPrograms, which has one for each id from kFirstControl on.
// kControlPanel - kFirstControl is 2, the list that begins with gnome-control-center. Within a
// list the order is the preference: where both klipper and qlipper are installed but neither
// xclipboard nor gpaste-ui nor xfce4-clipman-history, klipper is run.
enum { kClipboard = kFirstControl, kPrintManager, kControlPanel };
inline const DialogTemplate kDialog{
    1664, "Run Utility Program",
    Column{Group{"Application",
                 Column{Radio{kClipboard, "&Clipboard"}, Radio{kPrintManager, "Print &Manager"},
                        Radio{kControlPanel, "Control &Panel"}}},
           Buttons{Default{kOk, "&Run"}, Button{kCancel, "Cancel"}}}};

// For each choice, the programs that desktops have for it; the first that is there is run.
inline const std::vector<std::string_view> kPrograms[]{
    {"xclipboard", "klipper", "gpaste-ui", "xfce4-clipman-history", "qlipper"},
    {"system-config-printer", "kde-print-queue", "gtklpq"},
    {"gnome-control-center", "systemsettings", "xfce4-settings-manager", "mate-control-center",
     "cinnamon-settings", "lxqt-config"}};
}  // namespace vantrell::res::run_utility
