/*
 * Names and opens the printer in use, which is CurPrinter or else the default one. The printer is
 * opened anew on each call, so a change of CurPrinter takes effect with the next one.
 */
#include "print/setup/printer_choice.h"

#include "platform/ui/application.h"
#include "resources/messages/printing.h"
#include "resources/strings/printing.h"
#include "shell/messages.h"

namespace vantrell {

dev::PrinterName PrinterInUse() {
  return CurPrinter ? *CurPrinter : dev::DefaultPrinter();
}

std::string PrinterText(const dev::PrinterName& name) {
  return Format(kStrDeviceOnPort, name.device, name.port);
}

std::optional<dev::Printer> CreatePtrDC() {
  const ui::WaitCursor wait;
  return dev::Printer::Open(PrinterInUse());
}

std::optional<dev::Printer> RequirePrinter() {
  std::optional<dev::Printer> printer = CreatePtrDC();
  if (!printer) ShowPimMsg(kMsgNoPrinter);
  return printer;
}

}  // namespace vantrell
