// Choosing among the saved views, and beginning a new one.
#pragma once

#include "engine/types.h"
#include "platform/ui/controls.h"

namespace vantrell {

// Empties the list and adds the names of a category's views (kNone: of all), each with its slot.
void FillViewList(const ui::Choices& list, ClassNum category = kNone, bool onlyOnBar = false);

void NewViewCmd();
void OpenViewCmd();
void DeleteViewCmd();

}  // namespace vantrell
