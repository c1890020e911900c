// The dialog that registers a database, or gives one another name.
#pragma once

#include <optional>

#include "engine/settings/database_list.h"

namespace vantrell {

// Gives the entry that was added.
std::optional<DbEntry> RunAddDbDlg();
bool RunEditDbDlg(int number, DbEntry entry);

}  // namespace vantrell
