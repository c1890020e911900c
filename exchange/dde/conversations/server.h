// The DDE server: the conversations that other programs hold with us.
#pragma once

#include "engine/broadcast.h"

namespace vantrell {

// Takes our name on the session bus. Without a bus the program simply runs without DDE.
void StartDdeServer();
// Ends every conversation, as server and as client, and leaves the bus.
void DdeEndAllConvs();

// Keeps the ViewData cursors in step with deletions.
void DdeSyncViewCursors(const PimMsg& message);
// Another database takes the place of the open one.
void DdeInvalidateViewCursors();

}  // namespace vantrell
