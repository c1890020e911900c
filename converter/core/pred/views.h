// The predecessor's saved views and report layouts.
#pragma once

#include <array>
#include <string>

#include "engine/records/qual_rec.h"

namespace vantrell::converter {

// Stored in a view's record as this number, so the order must stay: kList is 0 and kGantt is 5.
enum class PredViewType : int16_t {
  kUnset = -1,
  kList,
  kBook,
  kDiagram,
  kReport,
  kCalendar,
  kGantt,
};

struct PredViewRec {
  // 63 bytes up to the end of the icon label, five words, 16 reserved bytes and 180 of filter make
  // 269.
  static constexpr size_t kStoredSize = 269;

  std::string name;
  std::string iconLabel;
  bool onBar = false;
  bool onMenu = false;
  bool autoStart = false;
  PredViewType type = PredViewType::kList;
  int report = kNone;  // Of a Report view: its record in reports.pim.
  QualRec filter;

  bool operator==(const PredViewRec&) const = default;
};

// The order and widths here are the file format itself. A reserved stretch must keep its length,
// or everything after it is read from the wrong place.
void Layout(auto& io, PredViewRec& view) {
  io.Text(view.name, 31);
  io.Reserved(21);
  io.Text(view.iconLabel, 11);
  // Each flag takes a whole word in the file, unlike the one-byte flags at the end of a report
  // column.
  for (bool* flag : {&view.onBar, &view.onMenu, &view.autoStart}) io.Word(*flag);
  io.Word(view.type);
  io.Word(view.report);
  io.Reserved(16);
  Layout(io, view.filter);
}

// A report has four fonts, and names them by their place.
inline constexpr int kReportFonts = 4;

// Takes 37 bytes in the file. The default size of 80 is 8 points.
struct PredReportFont {
  int8_t pitchAndFamily = 0x20;
  std::string face = "Helv";
  int size = 80;  // In tenths of a point.
  uint8_t style = 0;
  uint8_t charSet = 0;

  bool operator==(const PredReportFont&) const = default;
};

void Layout(auto& io, PredReportFont& font) {
  io.Byte(font.pitchAndFamily);
  io.Text(font.face, 32);
  io.Word(font.size);
  io.Byte(font.style);
  io.Byte(font.charSet);
}

// How one field is shown in a report. The blank line values are alternatives, 1 or 2, while the
// summary values are bits: 0x03 asks for both total and average.
struct PredReportCol {
  static constexpr int kKeepBlankLines = 1;
  static constexpr int kRemoveBlankLines = 2;
  static constexpr uint8_t kTotal = 0x01;
  static constexpr uint8_t kAverage = 0x02;

  // The place of a font in the report's own table, from 0 to kReportFonts - 1.
  int font = 0;
  bool includeLabel = false;
  int blankLines = kKeepBlankLines;
  int indent = 0;
  int align = 1;  // As RptAlign.
  int width = 25;
  int height = 1;
  uint8_t summary = 0;
  bool reverseName = false;
  bool metricIndent = false;

  bool operator==(const PredReportCol&) const = default;
};

void Layout(auto& io, PredReportCol& col) {
  io.Word(col.font);
  io.Word(col.includeLabel);
  for (int* word : {&col.blankLines, &col.indent, &col.align, &col.width, &col.height}) {
    io.Word(*word);
  }
  io.Byte(col.summary);
  io.Byte(col.reverseName);
  io.Byte(col.metricIndent);
  io.Reserved(1);
}

struct PredSortKey {
  static constexpr int kAscending = 1;
  static constexpr int kDescending = 2;

  // With kNone the key sorts by nothing, which is how unused keys start out.
  FldNum field = kNone;
  int order = kAscending;

  bool operator==(const PredSortKey&) const = default;
};

void Layout(auto& io, PredSortKey& key) {
  io.Word(key.field);
  io.Word(key.order);
}

struct PredReportRec {
  // The parts of fixed size take 220 bytes, and each field slot 20: a word in the order and 18
  // bytes of column. With 52 slots that makes 220 + 1040 = 1260.
  static constexpr size_t kStoredSize = 1260;
  static constexpr int kHorizontal = 1;
  static constexpr int kVertical = 2;
  static constexpr uint16_t kRemoveUnusedLines = 0x0001;

  std::string name;
  ClassNum category = kNone;
  int format = kHorizontal;
  int columns = 1;
  uint16_t carriedWord = 0;  // These two mean nothing to Vantrell, but go into its layout.
  bool carriedFlag = false;
  bool includeLabels = true;
  int labelsFont = 0;
  int titleFont = 0;
  int hSpacing = 0;
  int vSpacing = 0;
  bool metricHSpacing = false;
  bool metricVSpacing = false;
  std::array<PredSortKey, 4> sortKeys{};
  std::array<PredReportFont, kReportFonts> fonts{};
  std::array<FldNum, kFldSlots> order{};        // The columns' fields, up to the first kNone.
  // If order begins with field 7, the first column is laid out by cols[7], not cols[0].
  std::array<PredReportCol, kFldSlots> cols{};  // By field.
  uint16_t options = 0;
  // Fonts 0 and 2 together give 0x80 | 0x20 = 0xA0.
  uint8_t printerFonts = 0;  // Bit 0x80 >> i: only the printer has font i.

  bool operator==(const PredReportRec&) const = default;
};

void Layout(auto& io, PredReportRec& report) {
  io.Text(report.name, 26);
  for (int* word : {&report.category, &report.format, &report.columns}) io.Word(*word);
  io.Word(report.carriedWord);
  io.Word(report.includeLabels);
  for (int* word : {&report.labelsFont, &report.hSpacing, &report.vSpacing}) io.Word(*word);
  // The four sort keys do not lie together in the file: the second follows the fonts, and the last
  // two come after the metric flags. The title font is likewise apart from the labels font. Keep
  // these calls in place even where grouping them would look tidier.
  Layout(io, report.sortKeys[0]);
  io.Word(report.carriedFlag);
  for (PredReportFont& font : report.fonts) Layout(io, font);
  Layout(io, report.sortKeys[1]);
  for (FldNum& field : report.order) io.Word(field);
  for (PredReportCol& col : report.cols) Layout(io, col);
  io.Word(report.titleFont);
  io.Word(report.metricHSpacing);
  io.Word(report.metricVSpacing);
  Layout(io, report.sortKeys[2]);
  Layout(io, report.sortKeys[3]);
  io.Word(report.options);
  io.Byte(report.printerFonts);
  io.Reserved(3);
}

}  // namespace vantrell::converter
