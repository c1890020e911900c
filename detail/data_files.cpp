/*
 * Opens a file from the data folder in the program meant for it. Programs are started directly;
 * for other files the [extensions] section is asked for a command, and the desktop is used if it
 * has no entry. Each path ends in a started program or a message to the user.
 */
#include "detail/data_files.h"

#include "detail/hooks.h"
#include "engine/files/data_file.h"
#include "platform/os/code_page.h"
#include "platform/os/profile.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"
#include "resources/messages/item_window.h"
#include "resources/strings/item_window.h"
#include "shell/messages.h"
#include "shell/programs.h"

namespace vantrell {
namespace {

constexpr char kDocumentMark = '^';  // Ends the command of an entry of [extensions].

std::string ExtensionOf(const Path& file) {
  // The extension comes with its dot: "list.TXT" gives "TXT". A name without one gives an empty
  // text, on which substr(1) would throw.
  const std::string extension = os::PathText(file.extension());
  return extension.empty() ? extension : extension.substr(1);
}

bool IsProgramExtension(std::string_view extension) {
  return EqualsNoCase(extension, "exe") || EqualsNoCase(extension, "com");
}

void OpenWithEntry(const Path& document, const std::string& entry, const std::string& extension) {
  // The command is what stands before the mark, and the document's path is added as its last
  // argument: "viewer.exe /r ^.txt" runs viewer.exe with /r and the path. An entry without a mark,
  // or with nothing before it, is reported.
  const size_t mark = entry.find(kDocumentMark);
  os::Arguments command = os::SplitCommandLine(entry.substr(0, mark));
  if (mark == std::string::npos || command.empty()) {
    return ShowPimMsg(extension.empty() ? kMsgBadNoExtensionEntry : kMsgBadExtensionEntry,
                      extension);
  }
  if (StartsWithNoCase(entry, kStrWordProcessor) && detailHooks.openInWordProcessor(document)) {
    return;
  }
  command.push_back(document.native());
  RunProgram(command, false, document.parent_path());
}

}  // namespace

void ViewDataFile(const Path& file) {
  if (!os::Exists(DataDir / file)) return ShowPimMsg(kMsgCannotFindFile, os::PathText(file));
  // An absolute path cannot be taken for an option.
  const Path document = os::AbsolutePath(DataDir / file);
  const std::string extension = ExtensionOf(document);
  // Tested before the entries are read, so an entry for "exe" or "com" has no effect.
  if (IsProgramExtension(extension)) {
    const ui::WaitCursor wait;
    RunProgram({document.native()}, false, document.parent_path());
    return;
  }
  const std::string entry = os::WinIni(kStrExtensionsSection).PathValue(extension).native();
  if (!entry.empty()) return OpenWithEntry(document, entry, extension);
  // The desktop stands in for a missing entry, and its failure says the same, only later.
  const os::ProgramEnded ended = [document](int exitCode) {
    TellDocumentNotOpened(document, exitCode);
  };
  if (os::OpenDocument(document, ended) != os::Launch::kStarted) {
    ShowPimMsg(extension.empty() ? kMsgNoExtension : kMsgExtensionNotFound, extension);
  }
}

}  // namespace vantrell
