// The Tagged Windows window.
#pragma once

#include "platform/ui/dialog_template.h"

namespace vantrell::res::tagged_windows {
// Lays out a sorted list of tagged windows with buttons to untag them; viewing one arrives as kOk
// and closing the list as kCancel.
enum { kTags = kFirstControl, kUntag, kUntagAll };
inline const DialogTemplate kDialog{
    1566, "Tagged Windows",
    Column{List{kTags}.Sorted().Chars(50).Lines(5),
           Buttons{Button{kUntag, "&Untag Window"}, Button{kUntagAll, "U&ntag All"}, Stretch{},
                   Default{kOk, "V&iew Window"}, Button{kCancel, "Close"}}}};
}  // namespace vantrell::res::tagged_windows
