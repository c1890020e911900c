// Texts of the file and directory choosers.
#pragma once

#include "resources/text.h"

namespace vantrell {

// Supplies file patterns, captions and failure messages for choosing files and directories.
// Patterns and captions are plain Strings, while the two failures are numbered Messages.
inline constexpr String kStrAllFiles{0, "*.*"};
inline constexpr String kStrTextFiles{0, "*.txt"};
inline constexpr String kStrPasteFromFileCaption{778, "Paste From File"};
inline constexpr String kStrSelectImportFileCaption{482, "Select Import File"};

inline constexpr Message kMsgNoSuchDirectory{
    511, "The requested directory name does not exist. Please enter a new directory name."};
// Needs one text argument, the file's name, unlike the directory message above, which takes none.
inline constexpr Message kMsgNoSuchFile{
    513, "Cannot find file %s; check to ensure the path and filename are correct."};

}  // namespace vantrell
