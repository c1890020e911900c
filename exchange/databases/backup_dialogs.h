// Backing a database up, restoring one, and expanding a packed file that came with the program.
#pragma once

#include "platform/os/path.h"
#include "resources/text.h"

namespace vantrell {

// These two first ask for the backup file.
void BackupDatabase(const Path& dir);
bool RestoreDatabase(const Path& dir);

// Shows `state` while it works; a failure is reported.
void RunExpandFileDlg(const Path& packedFile, const Path& dir, const String& state);

}  // namespace vantrell
