// The pop-up list of all items of a category, in which the user marks those to connect. Every
// way of closing it keeps the marks.
#pragma once

#include <functional>

#include "engine/records/obj_set.h"
#include "platform/ui/controls.h"

namespace vantrell {

inline constexpr ui::ControlId kLinkPickerList = 2001;

// `key` is the one that closed the picker; Key::kOther after a click outside it.
using LinkPickerDone = std::function<void(const ObjSet& marked, const ui::KeyDown& key)>;

// Opens over the control whose screen rectangle is `anchor`. The list is inside the pop-up.
ui::List OpenLinkBox(const ui::Rect& anchor, ClassNum category, const ObjSet& marked,
                     LinkPickerDone done);

// The key that adds a connected item, in the picker as in the control.
bool IsAddLinkKey(const ui::KeyDown& key);

}  // namespace vantrell
