// A virtual list under an edit line, for choosing among thousands of items by name.
#pragma once

#include "platform/ui/controls.h"

namespace vantrell {

// Gives the list its source. Typing in the edit searches the list, the arrow and page keys move
// in it, and the entry that is selected is put into the edit. An empty list says "(none)".
void MakeVirtualList(const ui::Edit& edit, const ui::List& list, ui::ListSource source,
                     ui::Action selectionChanged = {});
// Selects an entry as the program chooses it, and shows it in the edit, without telling of it.
void SelectInVirtualList(const ui::Edit& edit, const ui::List& list, int index);

}  // namespace vantrell
