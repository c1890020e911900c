/*
 * Runs Printer Setup: a list of printers, from which a second dialog edits the settings of the
 * selected one. The choice goes into CurPrinter, while the settings are written at once by
 * SavePrinterSettings and so outlast a cancelled list. After a choice, PrinterSetupCmd holds the
 * saved margins against the new printer.
 */
#include "print/setup/margin_check.h"
#include "print/setup/printer_choice.h"
#include "print/setup/setup_dialogs.h"
#include "resources/dialogs/printing.h"
#include "resources/messages/common.h"
#include "resources/messages/shell.h"
#include "shell/choosers.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

void SavePrinterSettings(const Dialog& dlg, const dev::PrinterName& printer) {
  using namespace res::printer_settings;
  const dev::PrinterSettings settings{dlg.Combo(kPaper).SelectedText(), dlg.Checked(kLandscape),
                                      os::AbsolutePath(dlg.Edit(kFolder).PathValue())};
  // Emptiness is tested on the field itself, not on the absolute path made from it.
  const bool folderIsSound = !dlg.Edit(kFolder).PathValue().empty() &&
                             os::IsDirectory(settings.folder) && os::IsWritable(settings.folder);
  // The folder matters for the PDF printer alone; for others it is saved unchecked.
  if (printer == dev::kPdfPrinter && !folderIsSound) {
    Refuse(dlg, kFolder, kMsgCannotWriteFile, os::PathText(settings.folder));
  } else if (!dev::WritePrinterSettings(printer, settings)) {
    ShowPimMsg(kMsgConfigNotWritten);
  } else {
    dlg.End(ui::kDialogAccepted);
  }
}

void PRINTERSETTINGSDLG(Dialog& dlg, const dev::PrinterName& printer) {
  using namespace res::printer_settings;
  const dev::PrinterSettings settings = dev::ReadPrinterSettings(printer);
  dlg.SetText(PrinterText(printer));
  for (const std::string& paper : dev::PaperNames()) dlg.Combo(kPaper).Add(paper);
  // The papers must be in the list before one of them can be selected.
  dlg.Combo(kPaper).SelectText(settings.paper);
  dlg.Check(settings.landscape ? kLandscape : kPortrait);
  dlg.Edit(kFolder).SetPath(settings.folder);
  if (printer == dev::kPdfPrinter) dlg.Control(kOutput).Show();

  dlg.On(kBrowse, [&] {
    Path folder = dlg.Edit(kFolder).PathValue();
    // The field changes only if a folder was picked.
    if (PickDir(folder)) dlg.Edit(kFolder).SetPath(folder);
  });
  dlg.On(kOk, [&] { SavePrinterSettings(dlg, printer); });
}

void SELECTPTRDLG(Dialog& dlg, const std::vector<dev::PrinterName>& printers) {
  using namespace res::printer_setup;
  const ui::List list = dlg.List(kPrinters);
  for (const dev::PrinterName& printer : printers) list.Add(PrinterText(printer));
  const auto inUse = std::ranges::find(printers, PrinterInUse());
  // A printer in use that is not listed leaves no selection, and choose then asks for one.
  if (inUse != printers.end()) list.Select(static_cast<int>(inUse - printers.begin()));

  // The handlers can run after this function has returned, so the local list is captured by value.
  // The dialog and the printers belong to the caller.
  const auto choose = [&, list] {
    if (!RequireSelection(list)) return;
    // Rows were added in the order of printers, so a row number is also an index into it.
    CurPrinter = printers[list.Selected()];
    dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kOk, choose);
  dlg.OnDoubleClick(kPrinters, choose);
  dlg.On(kSetup, [&, list] {
    if (!RequireSelection(list)) return;
    DISPLAYDLGPARAM(res::printer_settings::kDialog, PRINTERSETTINGSDLG, printers[list.Selected()]);
  });
}

}  // namespace

void PrinterSetupCmd() {
  const std::vector<dev::PrinterName> printers = dev::ListPrinters();
  if (DISPLAYDLGPARAM(res::printer_setup::kDialog, SELECTPTRDLG, printers) == ui::kDialogCancelled)
    return;
  if (const PageSetup setup = ReadPageSetup(); setup.margins) {
    // The side it returns is ignored: the user is told of a problem, but the saved margins stay as
    // they are.
    CheckPageMargins([&](int side) { return (*setup.margins).*kMarginSides[side].margin; },
                     setup.metric);
  } else if (const std::optional<dev::Printer> printer = RequirePrinter()) {
    // The other options take their defaults, and with them the unit is inches, as GetPtrMinMargins
    // gives them.
    WriteMargins({GetPtrMinMargins(*printer)});
  }
}

}  // namespace vantrell
