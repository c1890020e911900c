// Starting other programs: always from a list of arguments, never through a shell.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/file.h"
#include "platform/os/path.h"

namespace vantrell::os {

using Arguments = std::vector<std::string>;  // UTF-8; the first names the program.

enum class Launch { kStarted, kNotFound, kNotExecutable, kFailed };

// Splits at blanks; double quotes keep blanks together and are dropped.
Arguments SplitCommandLine(std::string_view line);
// A name without a separator is looked for along PATH.
std::optional<Path> FindProgram(const Path& name);

// The program runs on its own and outlives ours.
Launch StartProgram(const Arguments& arguments, const Path& workingDir = {});
// Opens a document in whatever the desktop has for it.
Launch OpenDocument(const Path& document);

// When a test sets this, it is called in place of starting anything.
std::function<Launch(const Arguments&)>& TestLauncher();

// Held by the one running Vantrell, and by the converter while it runs; nothing when taken.
std::optional<File> TakeInstanceLock();

}  // namespace vantrell::os
