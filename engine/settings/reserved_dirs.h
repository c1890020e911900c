// Directories that can never be a database, because deleting or restoring a database treats
// everything in its directory as the database's own.
#pragma once

#include <optional>

#include "platform/os/path.h"
#include "resources/text.h"

namespace vantrell {

// What the directory is reserved as, or nothing when a database may live there.
std::optional<String> CheckReservedDir(const Path& dir);

}  // namespace vantrell
