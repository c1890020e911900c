/*
 * Cuts lines into columns by position, and builds such lines from cells. The reader counts
 * characters in UTF-8 through a table of offsets, while the writer lays out the line in the ANSI
 * code page and converts it last.
 */
#include "exchange/impexp/formats/fixed.h"

#include "platform/os/code_page.h"

namespace vantrell {
namespace {

// Where each character of a UTF-8 line begins, and last where the line ends.
std::vector<size_t> CharacterOffsets(std::string_view line) {
  std::vector<size_t> offsets;
  for (size_t at = 0; at < line.size(); ++at) {
    const bool continuesCharacter = (line[at] & 0xC0) == 0x80;
    if (!continuesCharacter) offsets.push_back(at);
  }
  offsets.push_back(line.size());
  return offsets;
}

}  // namespace

RowReader::Status FixedReader::Next(RawRow& row) {
  SkipEmptyLines(rest_);
  if (rest_.empty()) return Status::kEnd;
  const std::string_view line = TakeLine(rest_);
  const std::vector<size_t> offsets = CharacterOffsets(line);
  // Positions past the end of the line fall back to its end, so a short line gives cut or empty
  // values. In "añb" the offsets are 0, 1, 3 and 4: column 2 to 3 takes bytes 1 to 4, and column 5
  // to 8 is empty.
  const auto offsetOf = [&](size_t index) { return offsets[std::min(index, offsets.size() - 1)]; };

  row.clear();
  for (const ImpColumn& column : columns_) {
    RawValue& value = row.emplace_back();
    if (!column.HasPositions()) continue;
    const size_t start = offsetOf(column.start - 1);
    value.text = line.substr(start, offsetOf(column.end) - start);
  }
  return Status::kRow;
}

FixedWriter::FixedWriter(std::span<const ImpColumn> columns)
    : columns_(columns.begin(), columns.end()) {
  // The line reaches to the furthest end of a column, so no copy in Write goes beyond it.
  for (const ImpColumn& column : columns_) lineLength_ = std::max(lineLength_, column.end);
}

bool FixedWriter::Write(const CellRow& row, std::string& out) {
  std::string line(lineLength_, ' ');
  for (size_t at = 0; at < row.size(); ++at) {
    const ImpColumn& column = columns_[at];
    if (!column.HasPositions()) continue;
    // A shorter value leaves the blanks after it in place. Converting to UTF-8 before this step
    // would shift the columns that follow.
    FirstLine(row[at].text).copy(&line[column.start - 1], column.end - column.start + 1);
  }
  out += os::AnsiToUtf8(line);
  out += kLineBreak;
  return true;
}

}  // namespace vantrell
