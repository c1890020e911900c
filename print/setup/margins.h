// The page margins and the header options, which win.ini keeps for all printers.
#pragma once

#include <array>
#include <optional>

#include "platform/devices/printer.h"

namespace vantrell {

// From the edges of the sheet, in hundredths of an inch or of a centimetre.
struct Margins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  bool operator==(const Margins&) const = default;
};

struct PageSetup {
  std::optional<Margins> margins;
  bool includeDate = true;
  bool includeTitle = true;
  bool metric = false;
};

std::optional<Margins> ReadMargins();  // In their saved unit; nothing unless they are valid.
// An entry that lacks its unit is completed, and written back, as inches.
PageSetup ReadPageSetup();
bool WriteMargins(const PageSetup& setup);  // It must have margins.

int InchToCm(int hundredths);
int CmToInch(int hundredths);
Margins MarginsInchToCm(const Margins& margins);
Margins MarginsCmToInch(const Margins& margins);

// Hundredths of an inch in printer dots, and back.
constexpr int HundredthsToDots(int hundredths) {
  return dev::kPrinterDpi * hundredths / 100;
}
constexpr int DotsToHundredths(int dots) {
  return dots * 100 / dev::kPrinterDpi;
}

// What the printer cannot reach, in hundredths of an inch.
Margins GetPtrMinMargins(const dev::Printer& printer);
// The margins that a fresh Page Setup proposes: those, but none narrower than a quarter inch.
Margins ProposedMargins(const dev::Printer& printer);

// The part of the sheet that lies inside the margins.
ui::Rect GetPrtArea(const dev::Printer& printer);

}  // namespace vantrell
