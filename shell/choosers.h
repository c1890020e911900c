// The file and directory choosers. They take any name that the host takes and leave the working
// directory alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/os/path.h"
#include "shell/dialogs.h"

namespace vantrell {

// What a file is chosen for. A file chooser that is given no place to start opens where the
// last file for the same use was chosen in this run.
enum class ChooserUse {
  kAny,
  kPasteFile,
  kImportFile,
  kExportFile,
  kSampleFile,
  kBackupFile,
  kDataFile,
  kCellFile,
  kProgram
};

struct FileDlgReq {
  // A button or a check box of the caller's; there may be three.
  struct Extra {
    std::string_view text;
    bool isCheckBox = false;
    bool checked = false;  // In and out.
    ui::Action pressed;
  };

  Path path;  // Out: the choice. In: where to start, if it names anything.
  ChooserUse use = ChooserUse::kAny;
  std::string filter = "*.*";
  std::string fileName;  // In: a name to suggest, in UTF-8.
  bool wantsFile = true;
  bool mayBeNew = false;  // The file need not exist; a directory may be created.
  bool onlyPrograms = false;
  std::string_view caption;  // Empty keeps the chooser's own.
  std::string_view label;    // Above the edit line of the directory chooser.
  std::vector<Extra> extras;
  std::function<bool(FileDlgReq&)> accepts;  // False keeps the chooser open.
};

// Each is true when something was chosen, which then replaces `path`.
bool RunFileDlg(FileDlgReq& request);
bool PickFile(Path& path, ChooserUse use, std::string_view filter, std::string_view caption = {});
bool PickProgram(Path& path, std::string_view caption = {});
bool PickTextFile(Path& path);
bool PickImpTplFile(Path& path, std::string_view filter);
bool PickDir(Path& path, std::string_view caption = {});

// For an edit whose text is stored as the path of a file: a paste that it cannot hold whole and
// as it is on disk would name another file, so it is refused with a message that names it.
void RefuseUnfitPastes(const ui::Edit& edit);

}  // namespace vantrell
