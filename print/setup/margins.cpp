/*
 * Keeps the margins and header options in one comma-separated entry of AppIni and converts them
 * between units and printer dots. ReadEntry gives the leading numbers of the entry, from which
 * ReadMargins takes the first four and ReadPageSetup the options as far as they are there.
 * GetPrtArea puts the saved margins and the printer's own limits together.
 */
#include "print/setup/margins.h"

#include "engine/settings/ini_files.h"
#include "platform/os/format.h"
#include "platform/os/text.h"
#include "print/setup/printer_choice.h"
#include "resources/strings/printing.h"

namespace vantrell {
namespace {

// Positions in the entry, in the order in which WriteMargins passes its values. This is not the
// order of kMarginSides.
enum EntryField { kLeft, kTop, kRight, kBottom, kDate, kTitle, kMetric };

constexpr Margins kMarginsWithoutPrinter{50, 50, 50, 50};
constexpr int kLeastProposedMargin = 25;
constexpr int kLargestMargin = 32767;

// The numbers of the entry, as far as they are numbers.
std::vector<int> ReadEntry() {
  std::vector<int> fields;
  for (const std::string& text : Split(AppIni().Text(kStrKeyMargins), ',')) {
    const std::optional<int> number = ParseInt(text);
    // Stops instead of skipping, since a field is known by its position: "50,50,x,50" gives two
    // numbers, not three.
    if (!number || *number > kLargestMargin) break;
    fields.push_back(*number);
  }
  return fields;
}

Margins Convert(const Margins& margins, int (*convert)(int)) {
  return {convert(margins.left), convert(margins.top), convert(margins.right),
          convert(margins.bottom)};
}

}  // namespace

std::optional<Margins> ReadMargins() {
  const std::vector<int> fields = ReadEntry();
  if (std::ssize(fields) <= kBottom) return std::nullopt;
  const Margins margins{fields[kLeft], fields[kTop], fields[kRight], fields[kBottom]};
  const bool valid =
      margins.left >= 0 && std::min({margins.top, margins.right, margins.bottom}) > 0;
  return valid ? std::optional(margins) : std::nullopt;
}

PageSetup ReadPageSetup() {
  const std::vector<int> fields = ReadEntry();
  const auto has = [&](EntryField field) { return field < std::ssize(fields); };
  PageSetup setup{ReadMargins()};
  if (has(kDate)) setup.includeDate = fields[kDate] != 0;
  if (has(kTitle)) setup.includeTitle = fields[kTitle] != 0;
  // The unit is the last field, so the options before it are there too. The margins can still be
  // missing, if their numbers were not valid.
  if (has(kMetric)) {
    setup.metric = fields[kMetric] != 0;
    return setup;
  }

  if (!setup.margins) {
    const std::optional<dev::Printer> printer = CreatePtrDC();
    // Both choices are in inches, in keeping with metric, which is still false here.
    setup.margins = printer ? ProposedMargins(*printer) : kMarginsWithoutPrinter;
  }
  WriteMargins(setup);
  return setup;
}

bool WriteMargins(const PageSetup& setup) {
  const auto& [left, top, right, bottom] = *setup.margins;
  return AppIni().SetText(kStrKeyMargins,
                          Format(kStrMarginsEntry, left, top, right, bottom, setup.includeDate,
                                 setup.includeTitle, setup.metric));
}

int InchToCm(int hundredths) {
  // Rounds to the nearest: 25 gives 6350 / 10 = 635, and (635 + 5) / 10 = 64.
  return (hundredths * 254 / 10 + 5) / 10;
}

int CmToInch(int hundredths) {
  // The way back: 64 gives 64000 / 254 = 251, and (251 + 5) / 10 = 25.
  return (hundredths * 1000 / 254 + 5) / 10;
}

Margins MarginsInchToCm(const Margins& margins) {
  return Convert(margins, InchToCm);
}

Margins MarginsCmToInch(const Margins& margins) {
  return Convert(margins, CmToInch);
}

Margins GetPtrMinMargins(const dev::Printer& printer) {
  const ui::Rect printable = printer.printable();
  // Right and bottom are counted from the far edges of the sheet, unlike the coordinates of the
  // printable area.
  return Convert({printable.left, printable.top, printer.sheet().width - printable.right,
                  printer.sheet().height - printable.bottom},
                 DotsToHundredths);
}

Margins ProposedMargins(const dev::Printer& printer) {
  return Convert(GetPtrMinMargins(printer),
                 [](int margin) { return std::max(margin, kLeastProposedMargin); });
}

ui::Rect GetPrtArea(const dev::Printer& printer) {
  const PageSetup setup = ReadPageSetup();
  if (!setup.margins) return printer.printable();
  const Margins dots =
      Convert(setup.metric ? MarginsCmToInch(*setup.margins) : *setup.margins, HundredthsToDots);
  const ui::Size sheet = printer.sheet();
  // The intersection keeps margins that are narrower than the printer's own from reaching beyond
  // the printable area.
  return printer.printable().Intersection(
      {dots.left, dots.top, sheet.width - dots.right, sheet.height - dots.bottom});
}

}  // namespace vantrell
