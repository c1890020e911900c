// Making, changing and deleting a series. Each asks what it must, reports its own failures and
// broadcasts what it did. `record` is the window's draft as CollectObjWndText() gives it.
#pragma once

#include "detail/window/obj_wnd.h"

namespace vantrell {

// Adds one item for each date of a rule. False when none was made or one failed; those that were
// made before a failure stay, as a series.
bool MakeRecurringObj(ObjWndData& wnd, const ObjBfr& record, FldNum dateField);

// Offers to change the other members as the edited item is about to be changed, but for their
// dates. That item is left for the caller to store; false when it should not be.
bool ModifyRecurringSeries(ObjRef edited, const ObjBfr& record);

// Deletes the members in a range of dates. False when the user cancelled.
bool DeleteRecurringSeries(ObjRef item);

}  // namespace vantrell
