#include "app/first_start.h"

#include <tuple>

#include "engine/database.h"
#include "engine/settings/database_list.h"
#include "engine/settings/ini_files.h"
#include "engine/settings/prefs.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "platform/os/format.h"
#include "platform/ui/application.h"
#include "resources/strings/common.h"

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

}  // namespace

void SetUpFirstStart() {
  const os::Profile section = os::WinIni(kStrProductName);
  if (section.Has(kStrKeyProgram) || section.Has(kStrKeyData)) return;

  // The converter may have been run first and have left a win.ini of its own.
  const std::string existing = os::ReadTextFile(os::WinIniPath()).value_or("");
  const Path program = os::UserDataDir();
  if (!CreateEmptyDatabase(program / "data") || !os::MakeDirectories(program / "tutor") ||
      !os::ReplaceFile(os::WinIniPath(), AsBytes(DesktopSections() + existing))) {
    return;
  }
  section.SetPath(kStrKeyData, program / "data");
  section.SetPath(kStrKeyTutor, program / "tutor");
  section.SetPath(kStrKeyProgram, program);
  // Registers the new database now, when there is nothing about it to tell the user.
  std::ignore = ReconcileDataDir();
}

}  // namespace vantrell
