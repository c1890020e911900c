// Strings of the list of databases, and of backing one up and restoring it.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies the words for naming and marking databases, for the progress of a backup or restore,
// and for describing well-known directories. Some texts are whole labels, and others are pieces
// that get joined or filled in, so their spaces and placeholders matter as much as their words.
inline constexpr String kStrMainDatabase{1056, "Main Database"};
inline constexpr String kStrDatabase{1004, "Database"};
inline constexpr String kStrAddDatabase{1058, "Add Database"};
// The leading space lets this follow a name directly, as in "Main Database (active)".
inline constexpr String kStrActiveSuffix{0, " (active)"};

inline constexpr String kStrBackupFiles{583, "*.xfr"};
inline constexpr String kStrSelectBackupFile{434, "Select Backup File"};
inline constexpr String kStrCompressing{675, "Compressing Database. . ."};
inline constexpr String kStrExpandingBackup{672, "Expanding Backup file. . ."};
// One template serves both jobs: filled with "Backup" it gives "Backup Completed".
inline constexpr String kStrJobCompleted{671, "%s Completed"};
inline constexpr String kStrBackup{0, "Backup"};
inline constexpr String kStrRestore{0, "Restore"};
inline constexpr String kStrCanceling{635, "Canceling . . ."};
inline constexpr String kStrJobOk{0, "&OK"};

inline constexpr String kStrWindowsDirectory{4400, "Windows directory"};
inline constexpr String kStrSystemDirectory{4401, "Windows System directory"};
inline constexpr String kStrProgramDirectory{4402, "Vantrell Program directory"};
inline constexpr String kStrTutorialDirectory{4403, "Vantrell Tutorial directory"};
inline constexpr String kStrRootDirectory{4404, "root directory"};
// Carries 0 while its neighbours run from 4400 to 4404, so counting up from 4400 does not reach
// it.
inline constexpr String kStrHomeDirectory{0, "home directory"};

}  // namespace vantrell
