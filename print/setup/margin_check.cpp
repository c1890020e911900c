/*
 * Checks the margins side by side in the order of kMarginSides and stops at the first that does
 * not suit. CheckPageMargins gets each value through its source, so that typed and saved margins
 * take the same path, and CheckMargin holds it against the printer's limits.
 */
#include "print/setup/margin_check.h"

#include "print/setup/printer_choice.h"
#include "resources/messages/printing.h"
#include "resources/strings/views.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// Both margins of one direction have the same limits but for their minimum.
bool CheckMargin(const dev::Printer& printer, bool metric, int side, int margin, int opposite) {
  // The limits are in inches, so they are converted to the unit of the margins before any
  // comparison.
  const auto inUnit = [&](int hundredths) { return metric ? InchToCm(hundredths) : hundredths; };
  const auto& [member, name] = kMarginSides[side];
  const bool sideways = member == &Margins::left || member == &Margins::right;
  const ui::Rect page = printer.printable();
  const int extent = inUnit(DotsToHundredths(sideways ? page.Width() : page.Height()));
  const int least = inUnit(GetPtrMinMargins(printer).*member);

  if (margin < least) {
    const String unit = metric ? kStrCentimetres : kStrInches;
    ShowPimMsg(kMsgMarginTooSmall, name.text,
               Format("%d.%02d%s", least / 100, least % 100, unit.text));
  } else if (margin > extent) {
    ShowPimMsg(kMsgLowerMargin, name.text);
  } else if (margin + opposite > extent) {
    // Each margin may fit alone and the pair still not: 500 and 400 on an extent of 800.
    ShowPimMsg(sideways ? kMsgLowerSideMargins : kMsgLowerEndMargins);
  } else {
    return true;
  }
  return false;
}

}  // namespace

std::optional<int> CheckPageMargins(const MarginSource& source, bool metric) {
  const std::optional<dev::Printer> printer = RequirePrinter();
  int opposite = 0;
  for (int side = 0; side < std::ssize(kMarginSides); ++side) {
    const std::optional<int> margin = source(side);
    if (!margin) {
      ShowPimMsg(kMsgBadMargin, kMarginSides[side].name.text);
      return side;
    }
    if (printer && !CheckMargin(*printer, metric, side, *margin, opposite)) return side;
    // Relies on kMarginSides listing opposite sides in pairs. The first of a pair is checked
    // against 0, the second against the first.
    opposite = side % 2 == 0 ? *margin : 0;
  }
  return std::nullopt;
}

}  // namespace vantrell
