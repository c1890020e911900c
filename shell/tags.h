// Tagged windows: up to twelve views and items that the user wants to come back to.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

// The Tag Window command of a view and of an item window. A full list is reported here.
void TagViewWnd(const ChildSlot& child);
void TagObjWnd(ObjRef item);

int CountTaggedWnds();
// Removes the tags that depend on something deleted.
void UpdateTags(const PimMsg& message);
// A saved view was deleted: its tags now open a new view with the same filter.
void DetachTaggedView(ViewNum view);

// The tags belong to the open database and are in its tagged.mlw while it is closed.
void LoadTaggedWnds();
bool SaveTaggedWnds();  // And forgets them.

bool MARKWNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
