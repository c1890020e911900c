#include "app/first_start.h"

#include <tuple>

#include "engine/database.h"
#include "engine/files/data_file.h"
#include "engine/settings/database_list.h"
#include "engine/settings/ini_files.h"
#include "engine/settings/prefs.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "platform/ui/application.h"
#include "resources/messages/common.h"
#include "resources/messages/shell.h"
#include "resources/strings/common.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// The sections that belong to the desktop rather than to the program.
std::string DesktopSections() {
  std::string text = "[intl]\r\n";
  for (const auto& [key, value] : ui::HostIntlSettings()) {
    text += Format(value == " " ? "%s=\"%s\"\r\n" : "%s=%s\r\n", key, value);
  }
  text += "\r\n[ports]\r\n";
  for (int port = 1; port <= kModemPorts; ++port) text += Format("COM%d:=9600,n,8,1\r\n", port);
  return os::AnsiToUtf8(text + "\r\n[extensions]\r\n");
}

// win.ini and the configuration ini, with the new database registered and active in it, are
// written whole beside themselves and then put in their places, the configuration ini first, so
// that a start that fails leaves both as they were, or else leaves only an entry that the next
// start takes up again.
bool WriteSettings(const std::string& existing, const Path& program) {
  const Path winNext = os::WinIniPath().string() + ".new";
  const os::Profile section(winNext, kStrProductName);
  const Path named = os::WinIni(kStrProductName).PathValue(kStrKeyConfig);
  const Path configDir = named.empty() ? os::ConfigDir() : named;
  const Path config = ConfigIniIn(configDir, kStrProductName);
  const Path configNext = config.string() + ".new";
  const std::optional<Bytes> before = os::ReadFile(config);
  const bool staged = os::ReplaceFile(winNext, AsBytes(DesktopSections() + existing)) &&
                      section.SetPath(kStrKeyData, program / "data") &&
                      section.SetPath(kStrKeyTutor, program / "tutor") &&
                      section.SetPath(kStrKeyProgram, program) &&
                      (!named.empty() || section.SetPath(kStrKeyConfig, configDir)) &&
                      os::ReplaceFile(configNext, before.value_or(Bytes())) &&
                      ActivateFirstDatabaseIn(configNext, program / "data");
  const bool configPut = staged && os::RenameFile(configNext, config);
  const bool written = configPut && os::RenameFile(winNext, os::WinIniPath());
  if (!written) {
    os::RemoveFile(winNext);
    os::RemoveFile(configNext);
    if (configPut && !before) os::RemoveFile(config);
    if (configPut && before) std::ignore = os::ReplaceFile(config, *before);
  }
  return written;
}

// The directories of a first start, outermost first.
std::vector<Path> ProgramDirs(const Path& program) {
  return {program, program / "data", program / "tutor"};
}

// What a first start makes, so that one that fails can take it back.
struct Made {
  std::vector<Path> dirs;
  std::vector<Path> files;
};

Made WhatWillBeMade(const Path& program) {
  Made made;
  // The folders above the program's that do not exist yet are made on the way.
  for (Path above = program.parent_path(); !above.empty() && !os::Exists(above);
       above = above.parent_path()) {
    made.dirs.insert(made.dirs.begin(), above);
    if (above == above.parent_path()) break;
  }
  for (const Path& dir : ProgramDirs(program)) {
    if (!os::Exists(dir)) made.dirs.push_back(dir);
  }
  for (const std::string_view name : kEmptyDatabaseFiles) {
    const Path file = os::FindNoCase(program / "data", name);
    if (!os::Exists(file)) made.files.push_back(file);
  }
  return made;
}

void TakeBack(const Made& made) {
  for (const Path& file : made.files) os::RemoveFile(file);
  for (auto dir = made.dirs.rbegin(); dir != made.dirs.rend(); ++dir)
    os::RemoveEmptyDirectory(*dir);
}

// `folder` is where the step wrote, `file` what it wrote, unless the failure names another.
bool Fail(const Made& made, const Path& folder, const Path& file) {
  const std::optional<os::WriteFailure> failure = os::LastWriteFailure();
  TakeBack(made);
  if (failure && failure->diskFull) {
    ShowPimMsg(kMsgDiskFullAtFirstStart, os::PathText(folder));
  } else {
    ShowPimMsg(kMsgCannotWriteFile, os::PathText(failure ? failure->path : file));
  }
  return false;
}

}  // namespace

bool SetUpFirstStart() {
  const os::Profile section = os::WinIni(kStrProductName);
  if (section.Has(kStrKeyProgram) || section.Has(kStrKeyData)) return true;

  // The converter may have been run first and have left a win.ini of its own.
  const std::string existing = os::ReadTextFile(os::WinIniPath()).value_or("");
  const Path program = os::UserDataDir();
  const Made made = WhatWillBeMade(program);
  os::ForgetWriteFailure();
  if (!CreateEmptyDatabase(program / "data")) {
    return Fail(made, program / "data", os::FindNoCase(program / "data", kClassFile));
  }
  if (!os::MakeDirectories(program / "tutor")) return Fail(made, program, program / "tutor");
  os::ForgetWriteFailure();
  if (!WriteSettings(existing, program)) return Fail(made, os::ConfigDir(), os::WinIniPath());
  return true;
}

}  // namespace vantrell
