// The program's own directories and files, and starting other programs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/os/program.h"
#include "platform/os/program_state.h"
#include "resources/text.h"

namespace vantrell {

inline Path TutorDir;  // The tutorial's database.
inline Path IconDir;   // Icon files for the view bar; may be empty.
inline const StateReset programDirsReset = StateReset::ToStart(TutorDir, IconDir);

Path ProgramDir();
// A shipped file: in the program directory, or else in the share folder.
std::optional<Path> FindProgramFile(std::string_view name);

uint64_t GetDiskFreeK(const Path& path);
// Deletes the plain files that match and gives their number.
int DeleteFilesLike(const Path& directory, std::string_view pattern = "*");

// Starts a program, looked for in the program directory first if asked. False after a message.
// When the program is the desktop's opener, its failure is told when it has ended, and
// `notOpened` runs just before.
bool RunProgram(os::Arguments arguments, bool inProgramDir = false, const Path& workingDir = {},
                std::function<void()> notOpened = {});

// The message of a program that could not be started.
const Message& ProgramFailureMsg(os::Launch outcome);

// The desktop's opener was found and ran: when it fails, it is the document that nothing could
// open. The user is told so as for a document whose type has no entry in [extensions]; a document
// that has gone is named. A code of 0 tells nothing.
void TellDocumentNotOpened(const Path& document, int exitCode);
// What tells the end of `arguments` when they start the opener, after running `notOpened` when
// it failed; nothing for any other program.
os::ProgramEnded TellOpenerEnd(const os::Arguments& arguments,
                               std::function<void()> notOpened = {});

}  // namespace vantrell
