// The printer in use. Every run of the program starts with the default one.
#pragma once

#include <optional>
#include <string>

#include "platform/devices/printer.h"
#include "platform/os/program_state.h"

namespace vantrell {

inline std::optional<dev::PrinterName> CurPrinter;  // Once one was chosen in Printer Setup.
inline const StateReset curPrinterReset = StateReset::ToStart(CurPrinter);

dev::PrinterName PrinterInUse();
std::string PrinterText(const dev::PrinterName& name);  // "Device on port".

// Both give nothing when the printer in use does not exist; the second says so.
std::optional<dev::Printer> CreatePtrDC();
std::optional<dev::Printer> RequirePrinter();

}  // namespace vantrell
