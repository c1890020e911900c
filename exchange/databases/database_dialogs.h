// Opening, adding, renaming and deleting the registered databases.
#pragma once

#include "engine/settings/network_lock.h"
#include "platform/os/path.h"

namespace vantrell {

// File > Open Database and File > Manage Database. Either may end in a switch of databases.
void RunOpenDbDlg();
void RunManageDbDlg();

// Takes the lock of a database that a command is about to use, or tells the user why it cannot.
[[nodiscard]] bool TakeDbLock(const Path& dir);

// For a start whose database could not be locked (`why`, never kTaken): the window says why, naming
// `dir`, and offers the others. True when the user chose a database, which is then the active one,
// not yet locked; false when the program is to end.
[[nodiscard]] bool RunSelectDbWindow(const Path& dir, LockOutcome why);

}  // namespace vantrell
