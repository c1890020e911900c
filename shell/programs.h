// The program's own directories and files, and starting other programs.
#pragma once

#include <cstdint>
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
// When the program is the desktop's opener, its failure is told when it has ended.
bool RunProgram(os::Arguments arguments, bool inProgramDir = false, const Path& workingDir = {});

// The message of a program that could not be started, or of the opener that ended in failure.
const Message& ProgramFailureMsg(os::Launch outcome);
const Message& OpenerFailureMsg(int exitCode);

}  // namespace vantrell
