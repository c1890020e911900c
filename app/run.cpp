/*
 * Brings the program up in a fixed order and takes it down in the reverse one. StartVantrell
 * secures the instance lock, the first-start files and a locked database before any window exists,
 * and gives false if one of these fails. ShutdownShell undoes it all and ends the message loop.
 */
#include "app/run.h"

#include "app/command_line.h"
#include "app/database.h"
#include "app/first_start.h"
#include "app/main_window.h"
#include "app/wiring/wiring.h"
#include "engine/audit.h"
#include "engine/settings/ini_files.h"
#include "engine/settings/network_lock.h"
#include "engine/settings/run_state.h"
#include "engine/values/intl.h"
#include "platform/os/file.h"
#include "platform/os/program.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "resources/messages/databases.h"
#include "resources/messages/shell.h"
#include "resources/strings/shell.h"
#include "shell/child_windows.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// Held for the whole run; letting it go lets another instance start.
std::optional<os::File> instanceLock;
const StateReset reset([] { instanceLock.reset(); });

void ApplyCommandLine(const CommandLine& line) {
  AppSection = line.section;
  if (!line.audit) return;
  PIMMESSAGEBOX({.text = kStrAuditEnabled, .sign = ui::MessageBox::kInformation},
                kHelpNumberedMessage);
  OpenAuditFile(kStrAuditTitle);
  AuditMode = true;
}

bool BeOnlyInstance() {
  instanceLock = os::TakeInstanceLock();
  if (instanceLock) {
    // What an earlier run that was killed left of its settings.
    os::RemoveLeftoverReplacements(os::ConfigDir());
    return true;
  }
  const Path dataDir = AppIni().PathValue(kStrKeyData);
  // With a configuration directory that cannot be written, the lock may fail though no other
  // instance runs, so this is tested first.
  if (!os::IsWritable(os::ConfigDir())) {
    ShowPimMsg(kMsgConfigNotWritten);
  } else if (IsNetworkDrive(dataDir)) {
    // There the run that has these settings is met first as the one that holds its database.
    ShowPimMsg(kMsgDbLockedAtStart, os::PathText(dataDir));
  } else {
    ShowPimMsg(kMsgAlreadyRunning);
  }
  return false;
}

void EndRun() {
  instanceLock.reset();
  CloseAuditFile();
  AuditMode = false;
  TutorialMode = false;
}

}  // namespace

bool StartVantrell(const std::vector<std::string>& arguments) {
  WireProgram();
  ApplyCommandLine(ParseCommandLine(arguments));
  if (!BeOnlyInstance()) return false;
  // The instance lock is held by now, so each failure from here on goes through EndRun.
  if (!SetUpFirstStart()) {
    EndRun();
    return false;
  }
  ReadIntlCountry();

  const std::optional<ChosenDatabase> database = ChooseUserDatabase();
  if (!database) {
    EndRun();
    return false;
  }
  // The window comes before the database, because opening one sets the title, menus and bars.
  CreateMainWindow();
  OpenUserDatabase(*database);
  StartServices();
  return true;
}

void CloseMainWindow() {
  // A child window that refuses to close stops the shutdown here; ShutdownShell itself does not
  // ask.
  if (QueryCloseChildren()) ShutdownShell();
}

void ShutdownShell() {
  // Services stop while the database is still open, and the database closes while its windows
  // still exist.
  StopServices();
  CloseDatabaseShell();
  DestroyMainWindow();
  EndRun();
  ui::QuitMessageLoop();
}

}  // namespace vantrell
