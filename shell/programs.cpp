/*
 * Finds shipped files, deletes files by pattern and starts other programs. RunProgram resolves the
 * name, starts the program and reports a failed start at once. A document opener can start well
 * and still fail to open its document, so TellOpenerEnd supplies a callback that judges its exit
 * code when it ends.
 */
#include "shell/programs.h"

#include "engine/settings/ini_files.h"
#include "platform/os/text.h"
#include "resources/messages/item_window.h"
#include "resources/messages/shell.h"
#include "shell/messages.h"

namespace vantrell {

Path ProgramDir() {
  return AppIni().PathValue(kStrKeyProgram);
}

std::optional<Path> FindProgramFile(std::string_view name) {
  // The order decides: a file in the program directory hides one of the same name in the share
  // folder.
  for (const Path& directory : {ProgramDir(), os::ShareDir()}) {
    if (directory.empty()) continue;
    if (Path file = os::FindNoCase(directory, name); os::IsRegularFile(file)) return file;
  }
  return std::nullopt;
}

uint64_t GetDiskFreeK(const Path& path) {
  return os::FreeSpace(path) / 1024;
}

int DeleteFilesLike(const Path& directory, std::string_view pattern) {
  int deleted = 0;
  // A directory that cannot be listed counts as empty and gives 0.
  for (const auto& entry : os::ListDirectory(directory).value_or(std::vector<os::DirEntry>())) {
    if (entry.kind != os::DirEntry::Kind::kFile || !os::MatchesPattern(entry.name, pattern))
      continue;
    deleted += os::RemoveFile(directory / entry.name);
  }
  return deleted;
}

bool RunProgram(os::Arguments arguments, bool inProgramDir, const Path& workingDir,
                std::function<void()> notOpened) {
  // The code below reads front(), which needs at least one element.
  if (arguments.empty()) arguments.emplace_back();
  // Taken before the path is resolved, so that a message shows the name the caller gave.
  const std::string name = os::PathText(arguments.front());
  if (inProgramDir && os::IsPlainFileName(arguments.front())) {
    arguments.front() = FindProgramFile(arguments.front()).value_or(arguments.front());
  }
  const os::Launch outcome =
      os::StartProgram(arguments, workingDir, TellOpenerEnd(arguments, std::move(notOpened)));
  if (outcome == os::Launch::kStarted) return true;
  ShowPimMsg(ProgramFailureMsg(outcome), name);
  return false;
}

const Message& ProgramFailureMsg(os::Launch outcome) {
  return outcome == os::Launch::kNotFound ? kMsgProgramNotFound : kMsgProgramNotLoaded;
}

void TellDocumentNotOpened(const Path& document, int exitCode) {
  constexpr int kMissingDocument = 2;
  if (exitCode == 0) return;
  if (exitCode == kMissingDocument) return ShowPimMsg(kMsgCannotFindFile, os::PathText(document));
  // The extension includes its dot: for "report.xyz" it is ".xyz", and substr(1) leaves "xyz" for
  // the message.
  const std::string extension = os::PathText(document.extension());
  if (extension.empty()) return ShowPimMsg(kMsgNoExtension);
  ShowPimMsg(kMsgExtensionNotFound, extension.substr(1));
}

os::ProgramEnded TellOpenerEnd(const os::Arguments& arguments, std::function<void()> notOpened) {
  if (arguments.empty() || !os::IsDocumentOpener(arguments.front())) return {};
  // Without a document the opener only says how it is used: the command is at fault.
  if (arguments.size() < 2) {
    return [name = os::PathText(arguments.front())](int exitCode) {
      if (exitCode != 0) ShowPimMsg(kMsgProgramNotLoaded, name);
    };
  }
  // The callback runs after this function has returned, so it owns its document path and notOpened
  // instead of referring to the arguments.
  return [document = Path(arguments[1]), notOpened = std::move(notOpened)](int exitCode) {
    if (exitCode != 0 && notOpened) notOpened();
    TellDocumentNotOpened(document, exitCode);
  };
}

}  // namespace vantrell
