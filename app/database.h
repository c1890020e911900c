// Finding, opening, leaving and switching the database, with all that hangs on it.
#pragma once

#include <optional>

#include "engine/settings/database_list.h"

namespace vantrell {

using ChosenDatabase = Reconciled;

// Reads the settings and takes the lock of the database that they name, letting the user pick
// another while that one is in use elsewhere or cannot be locked. Nothing, after a message, when
// the run must end.
std::optional<ChosenDatabase> ChooseUserDatabase();
// Opens it, and tells the user of anything odd that was found on the way.
void OpenUserDatabase(const ChosenDatabase& chosen);

// Opens a database whose lock is taken and shows what belongs to it. After a failure the
// program has no database, and writes nothing, until another is opened. The directory is a copy,
// as it may be DataDir itself, which closing the old database empties.
bool OpenDatabaseShell(Path directory);
// Closes the child windows without asking, saves what belongs to the database and lets it go.
void CloseDatabaseShell();

// To a registered database that has been checked and locked.
void SwitchDatabase(int number);

}  // namespace vantrell
