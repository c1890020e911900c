// What the readers of all file formats give and the writers take: one row of values at a time.
// None of them knows the database or opens a file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

struct RawValue {
  std::string text;       // UTF-8.
  bool isNumber = false;  // The file says so, and then a "." in it is the decimal point.
};

using RawRow = std::vector<RawValue>;

// Reads the contents that it was made with, which must outlive it.
class RowReader {
 public:
  enum class Status {
    kRow,
    kEnd,
    kEndedInRow,   // DIF: the data ended before the row did.
    kBadValue,     // DIF: the value after those in the row means nothing.
    kNotDif,       // DIF: no row begins where one should.
    kFileCutShort  // dBase: the file holds less than its header says.
  };

  explicit RowReader(std::string_view contents) : rest_(contents) {}
  virtual ~RowReader() = default;

  // With kRow, `row` has one value for each column.
  virtual Status Next(RawRow& row) = 0;
  size_t BytesLeft() const { return rest_.size(); }

 protected:
  std::string_view rest_;
};

struct Cell {
  enum Kind { kEmpty, kText, kNumber, kDate, kCheck };

  Kind kind = kEmpty;
  std::string text;   // The names of connected items stand on a line each.
  int32_t value = 0;  // A number in units of its last decimal, a DayNum, or 1 for a checked box.
  int decimals = 0;
};

using CellRow = std::vector<Cell>;

// Each call appends to `out`.
class RowWriter {
 public:
  virtual ~RowWriter() = default;

  virtual void Begin(int /*rowCount*/, std::string& /*out*/) {}
  // False when a value cannot be written in its column.
  [[nodiscard]] virtual bool Write(const CellRow& row, std::string& out) = 0;
  virtual void End(std::string& /*out*/) {}
};

// What the formats have in common.

inline constexpr std::string_view kLineBreak = "\r\n";
inline constexpr char kEndOfFileMark = 26;
inline constexpr char kQuote = '"';

// Takes a line and its break (CR LF, CR or LF) from the front, and gives the line.
std::string_view TakeLine(std::string_view& rest);
void SkipEmptyLines(std::string_view& rest);
std::string_view FirstLine(std::string_view text);

// From just after an opening quote through the closing one, or to the end. A doubled quote is one.
void TakeQuoted(std::string_view& rest, std::string& text);
// In UTF-8 and between quotes, with those inside doubled.
void WriteQuoted(std::string_view text, std::string& out);

// `value` in units of its last decimal, with the locale's separator and nothing else.
std::string FormatDecimal(int64_t value, int decimals);

}  // namespace vantrell
