/*
 * Converts between the text of a cell reference and its stored file and cell parts. Parsing checks
 * the shape and lengths of the text first, then splits it and rewrites the cell part in row and
 * column form, keeping that part as typed if it cannot be rewritten.
 */
#include "engine/values/cell_value.h"

#include "engine/values/scan.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

constexpr int kMaxRowOrColumn = 65535;
constexpr int kLetters = 26;

}  // namespace

std::optional<std::string> CellRefToRC(std::string_view text) {
  const std::string upper = AnsiUpper(text);
  std::string_view rest = upper;
  int column = 0;
  for (const char letter : scan::TakeWhile(rest, [](char c) { return c >= 'A' && c <= 'Z'; })) {
    // Letters count in base 26 without a zero: "Z" is 26 and "AB" is 1 * 26 + 2 = 28. Testing the
    // limit at each letter keeps a long run from overflowing.
    column = column * kLetters + (letter - 'A' + 1);
    if (column > kMaxRowOrColumn) return std::nullopt;
  }
  const int row = LeadingInt(scan::TakeDigits(rest));
  // In "R3C2" the "C2" is left over, so text already in that form is refused here and
  // ParseCellValue() keeps it.
  if (column == 0 || row == 0 || row > kMaxRowOrColumn || !rest.empty()) return std::nullopt;
  return Format("R%uC%u", row, column);
}

std::string FormatCellValue(const CellValue& value) {
  if (value.file.empty() || value.cell.empty()) return value.file + value.cell;
  return value.file + kCellSeparator + value.cell;
}

std::optional<CellValue> ParseCellValue(std::string_view text) {
  if (CheckCellText(text) != CellTextCheck::kValid) return std::nullopt;
  const size_t separator = text.rfind(kCellSeparator);
  const std::string cell(text.substr(separator + 1));
  return CellValue{Left(text, separator), CellRefToRC(cell).value_or(cell)};
}

std::optional<CellValue> CellOfText(std::string_view text, const CellValue& stored) {
  if (text == FormatCellValue(stored)) return stored;
  return text.empty() ? CellValue() : ParseCellValue(text);
}

CellTextCheck CheckCellText(std::string_view text) {
  const size_t separator = text.rfind(kCellSeparator);
  // Must come first, since npos would also pass for a file part that is too long.
  if (separator == text.npos) return CellTextCheck::kNoSeparator;
  if (separator > kMaxCellFile) return CellTextCheck::kFileTooLong;
  if (text.size() - separator - 1 > kMaxCellRef) return CellTextCheck::kCellTooLong;
  return CellTextCheck::kValid;
}

}  // namespace vantrell
