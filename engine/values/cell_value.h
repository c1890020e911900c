// The value of an Excel Cell field, and its text form "file!cell".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrell {

inline constexpr size_t kMaxCellFile = 127;
inline constexpr size_t kMaxCellRef = 39;
// Between the file and the cell. A text is split at its last one, so a cell cannot hold one.
inline constexpr char kCellSeparator = '!';

struct CellValue {
  static constexpr size_t kStoredSize = 168;

  std::string file;
  std::string cell;

  bool operator==(const CellValue&) const = default;
};

void Layout(auto& io, CellValue& value) {
  io.Text(value.file, kMaxCellFile + 1);
  io.Text(value.cell, kMaxCellRef + 1);
}

// "B3" gives "R3C2"; nothing for a reference that is not in A1 form.
std::optional<std::string> CellRefToRC(std::string_view text);

// The "!" is written only between two parts.
std::string FormatCellValue(const CellValue& value);
// Splits at the last "!" and converts a cell in A1 form.
std::optional<CellValue> ParseCellValue(std::string_view text);

// What a text stores in a field that holds `stored`. The shown form of `stored` keeps it, since
// that form drops the "!" of a value with an empty part and would not read back; an empty text is
// an empty value. Nothing for a text that no value can hold.
std::optional<CellValue> CellOfText(std::string_view text, const CellValue& stored);

enum class CellTextCheck { kValid, kNoSeparator, kFileTooLong, kCellTooLong };
CellTextCheck CheckCellText(std::string_view text);

}  // namespace vantrell
