// The small dialogs of the main window.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::status_log {
enum { kHistory = kFirstControl };
inline const DialogTemplate kDialog{
    1649, "Status Message History",
    Column{List{kHistory}.Headings("Date\tTime\tMessage").Chars(80).Lines(14),
           Buttons{Default{kOk, "OK"}}}};
}  // namespace vantrell::res::status_log

namespace vantrell::res::sorting {
enum { kBar = kFirstControl };
inline const DialogTemplate kDialog{1540, "Sorting Items",
                                    Column{Progress{kBar}, Buttons{Default{kCancel, "Cancel"}}}};
}  // namespace vantrell::res::sorting
