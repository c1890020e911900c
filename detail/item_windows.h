// Opening and closing Add Item and Item Detail windows.
//
// The openers take a merged category too, and ask for the form when several suit. They give null
// when no window opened: the user cancelled, or has been told why.
#pragma once

#include "shell/child_window.h"

namespace vantrell {

// Starts from the prepared item text, if there is one, and uses it up in any case.
ChildSlot* OpenAddObjWnd(ClassNum category, FormNum form = kNone);
ChildSlot* OpenObjDetailWnd(ObjRef item);
// An Add Item window that starts as a copy. It calls RequireRoomForObj() itself.
ChildSlot* OpenObjCopyWnd(ObjRef item);

// False at the first window that refuses, which leaves the rest open.
bool CloseAllObjWnds();

// The procedure of both kinds of item window.
bool ADDOBJECTPH2WNDPROC(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
