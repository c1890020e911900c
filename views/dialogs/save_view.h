// Saving the view of a window, and the commands that change what is saved with it.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

// Each is true when the view was saved. One without a name is first given one.
bool SaveView(ChildSlot& child);
bool SaveViewAs(ChildSlot& child);
// Of a view that is saved already, only the name, the icon and the places are stored.
bool EditViewNameLoc(ChildSlot& child);

void EditPrintTitle(ChildSlot& child);
void ToggleAutoStart(ChildSlot& child);

// The preferences in data.ini on what happens when a changed view is closed.
enum class ViewSaveMode { kDiscard, kSave, kAsk };
inline constexpr int kDefaultViewCond = 959;  // Every change but the legend and the display mode.
inline constexpr unsigned kViewCondBits = 0x7FF;  // Bits 0 to 10 are the changes that count.
ViewSaveMode GetViewSaveMode(const ChildSlot& child);

// Saves or asks as the preferences say. True when the window must stay open.
bool AskSaveView(ChildSlot& child);

}  // namespace vantrell
