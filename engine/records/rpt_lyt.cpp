/*
 * Converts a report layout to and from its fixed-size stored form. One shared routine lists the
 * fields in stored order for both directions, and it needs a column list filled out to
 * kMaxRptCols. Reading then cuts the list at the first unusable field and clamps what is left;
 * writing pads a copy, so the caller's layout keeps its own columns.
 */
#include "engine/records/rpt_lyt.h"

#include <array>

namespace vantrell {
namespace {

// The alignment sits above the six flags of a column, in bits 6 to 8: kRight, 3, is stored as 3 <<
// 6, or 0xC0.
constexpr int kAlignShift = 6;
constexpr int kAlignMask = 7;

// A word whose low bits are `bits`, lowest first; a null entry is a bit that is always clear.
// Gives the word, whose higher bits are `rest` when writing.
int FlagWord(auto& io, std::initializer_list<bool*> bits, int rest = 0) {
  for (int mask = 1; const bool* bit : bits) {
    if (bit && *bit) rest |= mask;
    mask <<= 1;
  }
  // A reader replaces `rest` here, while a writer leaves it alone, so that the loop below gives
  // each flag the value it already had.
  io.UnsignedWord(rest);
  for (int mask = 1; bool* bit : bits) {
    if (bit) *bit = (rest & mask) != 0;
    mask <<= 1;
  }
  return rest;
}

void LayoutCol(auto& io, RptCol& col) {
  const int flags = FlagWord(io,
                             {&col.includeLabel, &col.removeBlankLines, &col.total, &col.average,
                              &col.reverseName, &col.indent.metric},
                             static_cast<int>(col.align) << kAlignShift);
  col.align = static_cast<RptAlign>(flags >> kAlignShift & kAlignMask);
  io.Word(col.indent.hundredths);
  io.Word(col.width);
  io.Word(col.height);
  io.ByteOrNone(col.subField);
  Layout(io, col.font);
}

void LayoutAll(auto& io, RptLyt& layout, std::vector<RptCol>& cols) {
  FlagWord(io, {&layout.includeLabels, nullptr, &layout.hSpacing.metric, &layout.vSpacing.metric,
                &layout.removeUnusedLines, &layout.horizontal});
  io.Byte(layout.columns);
  io.Reserved(2);
  io.Word(layout.hSpacing.hundredths);
  io.Word(layout.vSpacing.hundredths);
  io.Word(layout.instances);
  io.Word(layout.indirectHeight);
  Layout(io, layout.labelsFont);
  Layout(io, layout.titleFont);
  // The field numbers of all columns form one block, and the column bodies follow in the same
  // order.
  for (RptCol& col : cols) io.ByteOrNone(col.field);
  for (RptCol& col : cols) LayoutCol(io, col);
  io.Reserved(2);
}

bool IsDataFld(FldNum field) {
  return field >= kNameFld && field < kFldSlots;
}

void BringIntoRange(RptDistance& distance) {
  distance.hundredths = std::clamp(distance.hundredths, 0, distance.Limit());
}

void BringIntoRange(RptCol& col) {
  BringIntoRange(col.indent);
  col.width = std::clamp(col.width, 1, kMaxRptColWidth);
  col.height = std::clamp(col.height, 1, kMaxRptColHeight);
  if (!IsDataFld(col.subField)) col.subField = kNone;
  // Any other stored alignment, such as 0 or 7, becomes centred.
  if (col.align != RptAlign::kLeft && col.align != RptAlign::kRight) col.align = RptAlign::kCenter;
}

}  // namespace

void Layout(RecordReader& io, RptLyt& layout) {
  layout.cols.resize(kMaxRptCols);
  LayoutAll(io, layout, layout.cols);
  layout.cols.erase(std::ranges::find_if_not(layout.cols, IsDataFld, &RptCol::field),
                    layout.cols.end());
  for (RptCol& col : layout.cols) BringIntoRange(col);
  BringIntoRange(layout.hSpacing);
  BringIntoRange(layout.vSpacing);
  layout.columns = std::clamp(layout.columns, 1, kMaxRptCellsAcross);
  layout.instances = std::clamp(layout.instances, 1, kMaxRptColHeight);
  layout.indirectHeight = std::clamp(layout.indirectHeight, 1, kMaxRptColHeight);
}

void Layout(RecordWriter& io, RptLyt& layout) {
  // An unused slot is stored with kNone as its field, which ends the columns when the layout is
  // read back, and with the labels' font.
  RptCol unused;
  unused.font = layout.labelsFont;
  std::vector<RptCol> cols = layout.cols;
  cols.resize(kMaxRptCols, unused);
  LayoutAll(io, layout, cols);
}

}  // namespace vantrell
