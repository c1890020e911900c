/*
 * Reads label styles from an ini file and turns one into a sheet of label positions in printer
 * dots. LabelStyles picks the file, ReadStyle splits an entry and ParseStyle checks it strictly.
 * ListLabelStyles is looser, so a style that it lists can still be refused by LoadLabelStyle.
 */
#include "print/report/label_styles.h"

#include "engine/settings/ini_files.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "platform/os/format.h"
#include "platform/os/scope_exit.h"
#include "platform/os/text.h"
#include "print/setup/margins.h"
#include "resources/strings/printing.h"

namespace vantrell {
namespace {

constexpr int kMaxLabelStyles = 100;
constexpr int kStylesWithoutCount = 5;
constexpr int kUnitsInches = 1;

// The parts of a style's value.
enum { kName, kCount, kAcross, kLeft, kTop, kWidth, kHeight, kPitchAcross, kPitchDown, kParts };

os::Profile LabelStyles() {
  const os::Profile user = Ini(IniFile::kUserLabels, kStrSectionLabelStyles);
  // The count decides: a user file without one is passed over as a whole, not merged.
  if (user.Int(kStrKeyMaxStyles, 0) != 0) return user;
  const Path inProgramDir = GetIniPath(IniFile::kProgramLabels);
  const Path shipped = os::ShareDir() / kLabelIni;
  return {os::Exists(inProgramDir) ? inProgramDir : shipped, kStrSectionLabelStyles};
}

std::vector<std::string> ReadStyle(const os::Profile& styles, int number) {
  const std::string unspaced = styles.Text(Format(kStrKeyLabelStyle, number));
  // The spaced key wins if both exist.
  return Split(styles.Text(Format(kStrKeyLabelStyleSpaced, number), unspaced), ',');
}

// In hundredths. Commas part the numbers, so their decimals follow a point in every locale.
std::optional<std::array<int, kParts>> ParseStyle(const std::vector<std::string>& parts) {
  // A comma within the name makes a tenth part, and the style is refused.
  if (parts.size() != kParts) return std::nullopt;
  const ScopedValue point(Intl.decimalSep, '.');
  std::array<int, kParts> numbers{};
  for (int part = kCount; part < kParts; ++part) {
    const ParsedNumber number = ParseHundredths(TrimSpace(parts[part]));
    if (!number || *number < 0) return std::nullopt;
    numbers[part] = *number;
  }
  return numbers;
}

}  // namespace

std::vector<LabelStyleName> ListLabelStyles() {
  const os::Profile styles = LabelStyles();
  const int count = std::min(styles.Int(kStrKeyMaxStyles, 0), kMaxLabelStyles);
  std::vector<LabelStyleName> names;
  // Numbers may have gaps, so each name keeps its own. Without a count, the first five are tried.
  for (int number = 1; number <= (count == 0 ? kStylesWithoutCount : count); ++number) {
    const std::vector<std::string> parts = ReadStyle(styles, number);
    if (parts.size() > 1) names.push_back({number, parts[kName]});
  }
  return names;
}

std::optional<LabelSheet> LoadLabelStyle(int number, const dev::Printer& printer) {
  const os::Profile styles = LabelStyles();
  const auto style = ParseStyle(ReadStyle(styles, number));
  if (!style) return std::nullopt;
  const bool metric = styles.Int(kStrKeyLabelUnits, kUnitsInches) != kUnitsInches;
  const auto dots = [&](int part) {
    return HundredthsToDots(metric ? CmToInch((*style)[part]) : (*style)[part]);
  };
  const ui::Size size{dots(kWidth), dots(kHeight)};
  // A count, not a length: 3 was parsed as 300, and no unit applies.
  const int across = (*style)[kAcross] / 100;
  const int pitchDown = dots(kPitchDown);
  // A pitchDown of zero would keep the loop below from ending.
  if (across == 0 || pitchDown == 0 || size.width == 0 || size.height == 0) return std::nullopt;

  const ui::Rect printable = printer.printable();
  // Rows that begin above the printable area are skipped whole: with top 20, pitch 300 and a
  // printable top of 50, the first row is at 320.
  int top = dots(kTop);
  while (top < printable.top) top += pitchDown;
  const ui::Size pitch{std::max(dots(kPitchAcross), size.width), std::max(pitchDown, size.height)};
  const int gap = pitch.height - size.height;
  // The last row needs no gap after it, so one is added. With pitch 300, label height 280, sheet
  // height 3300 and a top 100 below the printable edge, (20 + 3300 - 100) / 300 gives 10 rows.
  const int rows = (gap + printer.sheet().height - (top - printable.top)) / pitch.height;
  if (rows <= 0) return std::nullopt;
  return LabelSheet{ui::Rect::At({std::max(dots(kLeft), printable.left), top}, size), pitch, across,
                    rows};
}

}  // namespace vantrell
