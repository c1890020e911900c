// Opening and closing the database in DataDir (engine/files/data_file.h).
//
// The schema is read once and stays in memory; every other file is opened on first use and kept
// until the database is closed.
#pragma once

#include <string_view>

#include "engine/files/data_file.h"
#include "platform/os/path.h"

namespace vantrell {

// The files that a database without categories is made of: each holds its header alone.
inline constexpr std::string_view kEmptyDatabaseFiles[]{kClassFile, kClassSpecFile, kFontFile};

// Makes a directory, if need be, and gives it the files of a database without categories, those
// that opening it would otherwise make. A database that is there already is left as it is.
[[nodiscard]] bool CreateEmptyDatabase(const Path& directory);

// Reads the international settings, and the schema, fonts, preferences and agents of the database
// in DataDir, finishing or undoing a category change that was cut short. A missing category file is
// a database without categories; an unreadable one, or another data version, shows a message and
// fails, leaving the tables empty.
[[nodiscard]] bool LoadSchema();

// Closes whatever is open, makes `directory` the DataDir and loads its schema.
[[nodiscard]] bool OpenDatabase(const Path& directory);

// Closes every file and forgets all that was read from them, except the schema.
void ResetDataCaches();

// As ResetDataCaches(), and empties the schema and DataDir.
void CloseDatabase();

}  // namespace vantrell
