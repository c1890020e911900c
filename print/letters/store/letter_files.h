// Where the files of templates and letters are, and reading and writing their text. On the disk
// the text is the host's UTF-8. Nothing here shows a message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"
#include "platform/os/path.h"

namespace vantrell {

inline constexpr size_t kMaxLtrText = 32766;
inline constexpr int kMaxEditedLtrText = 15999;  // Also of each letter to several items.
inline constexpr std::string_view kLtrTab = "        ";

// Where a file of the templates directory is, whatever the case of its name, or would be created.
Path LtrTmplPath(std::string_view fileName);
std::string_view ExtensionOfLtrFile(std::string_view fileName);

// At most kMaxLtrText characters of a file.
std::optional<std::string> ReadWholeFile(const Path& path);
// Replaces the file in one step.
[[nodiscard]] bool WriteLtrFile(const Path& path, std::string_view text);

enum class LtrPlace { kLogDir, kTempDir };

// Creates an empty letter under a name of its own, and gives it open: whatever is written to the
// letter goes through this file, which is the one that was created, never through its name. A
// temporary one is for the user's eyes alone.
std::optional<os::File> CreateLtrFile(LtrPlace place, std::string_view extension);
// A new text letter, and where it is.
std::optional<Path> WriteNewLtrFile(LtrPlace place, std::string_view text);

}  // namespace vantrell
