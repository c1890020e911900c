/*
 * Fills and runs three small dialogs. The About box paints the splash picture and waits for input,
 * System Information writes its labels once from the host and the data directory, and Run Utility
 * Program turns the checked button into a program to start.
 */
#include "shell/about.h"

#include "engine/files/data_file.h"
#include "engine/values/number_text.h"
#include "platform/os/host_info.h"
#include "platform/os/match.h"
#include "platform/ui/application.h"
#include "resources/dialogs/shell.h"
#include "resources/strings/shell.h"
#include "resources/strings/version.h"
#include "shell/programs.h"
#include "shell/splash.h"

namespace vantrell {
namespace {

std::string KBytes(int64_t kilobytes) {
  return FormatNumber(kilobytes) + kStrKBytes.str();
}

// Picks the first name that can be found on this system. If none is, the first name is returned
// all the same, so the list must not be empty.
std::string FirstInstalled(const std::vector<std::string_view>& programs) {
  const auto found = std::ranges::find_if(
      programs, [](std::string_view name) { return os::FindProgram(name).has_value(); });
  return std::string(found == programs.end() ? programs.front() : *found);
}

// Ends with the number of the chosen utility, from 1.
void RUNPROGRAMDLG(Dialog& dlg) {
  using namespace res::run_utility;
  dlg.Check(kClipboard);
  // Counting from 1 keeps a real choice above 0: the third button has index 2 and ends the dialog
  // with 3.
  dlg.On(kOk, [&] { dlg.End(dlg.CheckedIndex({kClipboard, kPrintManager, kControlPanel}) + 1); });
}

}  // namespace

// Any key or click closes it.
void PIMABOUTDLG(Dialog& dlg) {
  const ui::Pane picture = dlg.Area(res::about::kPicture);
  // With the focus on the picture, key presses arrive at the handler below.
  picture.SetFocus();
  // The pane is captured by value, since the local variable is gone by the time events arrive.
  picture.OnEvent([&dlg, picture](const ui::Event& event) {
    return Match(
        event, [&](const ui::Paint& paint) { PaintSplash(paint.canvas, picture.ClientRect()); },
        [&](const ui::MouseUp&) { dlg.End(ui::kDialogAccepted); },
        [&](const ui::KeyDown&) { dlg.End(ui::kDialogAccepted); });
  });
}

void SYSTEMINFODLG(Dialog& dlg) {
  using namespace res::system_info;
  const os::HostInfo host = os::GetHostInfo();
  dlg.Label(kVersion).SetText(kStrVersion);
  dlg.Label(kSystem).SetText(host.system);
  dlg.Label(kKernel).SetText(host.kernel);
  dlg.Label(kProcessor).SetText(host.processor);
  dlg.Label(kDisplay).SetText(ui::DisplayDescription());
  dlg.Label(kMemory).SetText(KBytes(host.totalMemoryK));
  dlg.Label(kFreeMemory).SetText(KBytes(host.freeMemoryK));
  dlg.Label(kDatabase).SetPath(DataDir);
  dlg.Label(kDiskFree).SetText(KBytes(static_cast<int64_t>(GetDiskFreeK(DataDir))));
}

// The dialog has gone before a program that cannot start is told of.
void RunUtilityCmd() {
  const int chosen = DISPLAYDLGPARAM(res::run_utility::kDialog, RUNPROGRAMDLG);
  // Taking 1 off gives the index again, so kPrograms must list its entries in the order of the
  // buttons in RUNPROGRAMDLG.
  if (chosen > 0) RunProgram({FirstInstalled(res::run_utility::kPrograms[chosen - 1])});
}

}  // namespace vantrell
