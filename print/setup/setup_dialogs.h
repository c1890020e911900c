// The commands Printer Setup and Page Setup.
#pragma once

namespace vantrell {

// Afterwards it checks the saved margins against the printer that was chosen.
void PrinterSetupCmd();
void PageSetupCmd();

}  // namespace vantrell
