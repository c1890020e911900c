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

// Hears the exit code of a program that has ended; one that a signal ended gives 128 + its number.
using ProgramEnded = std::function<void(int exitCode)>;

// The program runs on its own and outlives ours. When `ended` is given, CollectEndedPrograms()
// calls it once the program has ended.
Launch StartProgram(const Arguments& arguments, const Path& workingDir = {},
                    ProgramEnded ended = {});
// Opens a document in whatever the desktop has for it, through its opener.
Launch OpenDocument(const Path& document, ProgramEnded ended = {});
// The desktop's opener of documents ends at once, with an exit code that says whether it found a
// program for the document: 2 the document is missing, 3 nothing handles its type, 4 it failed.
bool IsDocumentOpener(const Path& program);
// Collects the programs that have ended and tells those who asked. Never waits.
void CollectEndedPrograms();

// When a test sets this, it is called in place of starting anything.
std::function<Launch(const Arguments&)>& TestLauncher();

// Held by the one running Vantrell, and by the converter while it runs; nothing when taken.
std::optional<File> TakeInstanceLock();

}  // namespace vantrell::os
