// The Edit menu's commands on an edit, above all Copy To and Paste From, which move text between
// it and a text file. Failures are reported.
#pragma once

#include "platform/os/path.h"
#include "platform/ui/controls.h"
#include "shell/child_window.h"

namespace vantrell {

void QueryEditCmds(const ui::Edit& edit, ChildState& state);
bool RunCmdOnEdit(const ui::Edit& edit, CommandId command);  // False for any other command.

// Write the selection, or the whole text when nothing is selected. The first asks for the file.
bool CopyEditToFileCmd(const ui::Edit& edit);
bool WriteEditToFile(const ui::Edit& edit, const Path& path);

// Put the file in place of the selection as if it were typed, so the edit tells of the change.
// True when all of it was inserted. The first asks for the file.
bool PasteFileCmd(const ui::Edit& edit);
bool PasteFileToEdit(const ui::Edit& edit, const Path& path);

}  // namespace vantrell
