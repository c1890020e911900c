// The layout of a Report view: which fields it shows, how wide, and in which fonts.
#pragma once

#include <vector>

#include "engine/records/font_spec.h"
#include "engine/records/record_io.h"
#include "engine/types.h"

namespace vantrell {

inline constexpr int kMaxRptCols = 52;
inline constexpr int kMaxRptCellsAcross = 20;
inline constexpr int kMaxRptColWidth = 150;
inline constexpr int kMaxRptColHeight = 750;

// An indentation or a spacing, in the unit in which it was entered.
struct RptDistance {
  int hundredths = 0;
  bool metric = false;  // Of a centimetre; otherwise of an inch.

  int Limit() const { return metric ? 1270 : 500; }
  int InchHundredths() const { return metric ? (hundredths * 100 + 127) / 254 : hundredths; }
  bool operator==(const RptDistance&) const = default;
};

enum class RptAlign { kLeft = 1, kCenter = 2, kRight = 3 };

struct RptCol {
  FldNum field = kNone;
  FldNum subField = kNone;  // Of a connection column: the connected category's field.
  bool includeLabel = false;
  bool removeBlankLines = false;
  bool total = false;
  bool average = false;
  bool reverseName = false;
  RptAlign align = RptAlign::kLeft;
  RptDistance indent;
  int width = 25;  // In characters.
  int height = 1;  // In lines.
  FontSpec font;

  bool operator==(const RptCol&) const = default;
};

struct RptLyt {
  static constexpr size_t kStoredSize = 859;

  bool includeLabels = true;
  bool removeUnusedLines = true;
  bool horizontal = true;  // An item's fields lie side by side; otherwise they are stacked.
  int columns = 1;         // Items across the page.
  RptDistance hSpacing;
  RptDistance vSpacing;
  int instances = 5;       // Connected items shown in a connection column,
  int indirectHeight = 1;  // and the lines of each.
  FontSpec labelsFont;
  FontSpec titleFont;
  std::vector<RptCol> cols;  // Those in use, at most kMaxRptCols.

  bool operator==(const RptLyt&) const = default;
};

// Reading never fails on a value: it is brought into its range, and the columns end before the
// first one that names no field.
void Layout(RecordReader& io, RptLyt& layout);
void Layout(RecordWriter& io, RptLyt& layout);

}  // namespace vantrell
