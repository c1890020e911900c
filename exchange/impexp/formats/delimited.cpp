/*
 * Splits delimited text into rows and writes rows back in the same form. The reader consumes rest_
 * from the front, so each row begins where the one before it stopped.
 */
#include "exchange/impexp/formats/delimited.h"

namespace vantrell {

RowReader::Status DelimitedReader::Next(RawRow& row) {
  SkipEmptyLines(rest_);
  if (rest_.empty()) return Status::kEnd;
  row.clear();
  do {
    std::string value = ReadDelimitedValue();
    if (row.size() < columnCount_) row.push_back({std::move(value)});
  } while (TakeDelimiter());
  // Fills up a short line: with three columns, "a,b" gives "a", "b" and an empty value.
  row.resize(columnCount_);
  return Status::kRow;
}

std::string DelimitedReader::ReadDelimitedValue() {
  std::string value;
  while (!rest_.empty()) {
    const char c = rest_.front();
    // The line break stays in rest_. TakeDelimiter finds no delimiter there, which ends the row,
    // and the next call skips the break.
    if (c == delimiter_ || c == '\r' || c == '\n') break;
    rest_.remove_prefix(1);
    if (c == kQuote) {
      TakeQuoted(rest_, value);
    } else {
      value += c;
    }
  }
  return value;
}

bool DelimitedReader::TakeDelimiter() {
  if (!rest_.starts_with(delimiter_)) return false;
  rest_.remove_prefix(1);
  while (rest_.starts_with(' ')) rest_.remove_prefix(1);
  return true;
}

bool DelimitedWriter::Write(const CellRow& row, std::string& out) {
  for (const Cell& cell : row) {
    if (&cell != &row.front()) out += delimiter_;
    if (cell.kind != Cell::kEmpty) WriteQuoted(cell.text, out);
  }
  out += kLineBreak;
  return true;
}

}  // namespace vantrell
