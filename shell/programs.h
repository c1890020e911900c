// The program's own directories and files, and starting other programs.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/os/program.h"
#include "platform/os/program_state.h"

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
bool RunProgram(os::Arguments arguments, bool inProgramDir = false, const Path& workingDir = {});

}  // namespace vantrell
