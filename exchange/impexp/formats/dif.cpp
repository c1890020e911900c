/*
 * Reads and writes tables as DIF text. ReadDifHeader walks the header items up to DATA and notes
 * where the data begins; a DifReader made with that header starts there and builds each row from
 * the items that ReadDifValue classifies. The writer needs Begin, then Write for each row, then
 * End, because the reader learns the column count from the header and the end from the EOD marker.
 */
#include "exchange/impexp/formats/dif.h"

#include <algorithm>

#include "platform/os/format.h"
#include "platform/os/text.h"
#include "resources/strings/common.h"

namespace vantrell {
namespace {

constexpr size_t kMaxHeaderLine = 32;

// The first number of a value.
constexpr int kMarkerType = -1;
constexpr int kNumberType = 0;
constexpr int kStringType = 1;

// A line "first,second". The second may hold a decimal comma, or be a formatted date.
struct Pair {
  int first;
  std::string_view second;
};

// Splits at the first comma only, so "0,1,5" gives 0 and "1,5", and a decimal comma survives. The
// second part is a view into the line, not a copy.
std::optional<Pair> ParsePair(std::string_view line) {
  const size_t comma = line.find(',');
  const std::optional<int> first = ParseInt(line.substr(0, comma));
  if (comma == line.npos || !first) return std::nullopt;
  return Pair{*first, line.substr(comma + 1)};
}

// A quoted string may run over several lines.
std::string TakeString(std::string_view& rest) {
  if (!rest.starts_with(kQuote)) return std::string(TakeLine(rest));
  rest.remove_prefix(1);
  std::string text;
  TakeQuoted(rest, text);
  // Drops whatever follows the closing quote, with the line break, so that the next item starts on
  // a fresh line.
  TakeLine(rest);
  return text;
}

void WriteValue(const Cell& cell, std::string& out) {
  switch (cell.kind) {
    case Cell::kNumber: out += "0," + FormatDecimal(cell.value, cell.decimals) + "\r\nV"; break;
    case Cell::kCheck: out += cell.value ? "0,1\r\nTRUE" : "0,0\r\nFALSE"; break;
    // The append runs before the call, so the type line comes first. Empty cells and dates come
    // here too; an empty cell becomes a quoted empty string.
    default: WriteQuoted(cell.text, out += "1,0\r\n");
  }
  out += kLineBreak;
}

}  // namespace

std::optional<DifHeader> ReadDifHeader(std::string_view text) {
  if (!StartsWithNoCase(text, "TABLE")) return std::nullopt;
  DifHeader header;
  std::string_view columnsTopic = "VECTORS";
  for (std::string_view rest = text; !rest.empty();) {
    const std::string_view topic = TakeLine(rest);
    const std::string_view numbers = TakeLine(rest);
    const std::string string = TakeString(rest);
    const std::optional<Pair> pair = ParsePair(numbers);
    if (!pair) return std::nullopt;
    // The mark is kept for the whole header, the DATA item included: a line of 32 bytes passes,
    // one of 33 sets it.
    header.hasOverlongLine |=
        std::max({topic.size(), numbers.size(), string.size()}) > kMaxHeaderLine;

    // Excel has the two counts the other way round.
    if (EqualsNoCase(topic, "TABLE") && EqualsNoCase(string, "EXCEL")) columnsTopic = "TUPLES";
    if (topic == columnsTopic) header.columnCount = LeadingInt(pair->second);
    if (topic == "LABEL") header.labels.push_back(string);
    if (topic == "DATA") {
      // The string of the DATA item has been taken by now, so this offset is that of the first
      // data line.
      header.length = text.size() - rest.size();
      return header.columnCount > 0 ? std::optional(header) : std::nullopt;
    }
  }
  return std::nullopt;
}

RowReader::Status DifReader::Next(RawRow& row) {
  row.clear();
  RawValue value;
  const Item first = ReadDifValue(value);
  // A row with more values than columns is noticed only here: the next call meets a value where
  // BOT should be, and gives kNotDif.
  if (first != Item::kRowStart) return first == Item::kEndOfData ? Status::kEnd : Status::kNotDif;

  while (row.size() < columnCount_) {
    switch (ReadDifValue(value)) {
      case Item::kValue: row.push_back(value); break;
      case Item::kRowStart: break;
      case Item::kEndOfData: return row.empty() ? Status::kEnd : Status::kEndedInRow;
      case Item::kEndOfFile: return Status::kEndedInRow;
      // The row keeps the values read so far, so its size is the index from 0 of the bad one; the
      // import takes its column number from that.
      case Item::kBad: return Status::kBadValue;
    }
  }
  return Status::kRow;
}

DifReader::Item DifReader::ReadDifValue(RawValue& value) {
  const std::optional<Pair> pair = ParsePair(TakeLine(rest_));
  // Tested before the pair, since a pair with no line after it means that the text has run out,
  // whatever the pair holds.
  if (rest_.empty()) return Item::kEndOfFile;
  if (!pair) return Item::kBad;
  value = {TakeString(rest_)};
  const std::string& string = value.text;

  if (pair->first == kStringType) return Item::kValue;
  if (pair->first == kMarkerType && string == "BOT") return Item::kRowStart;
  if (pair->first == kMarkerType && string == "EOD") return Item::kEndOfData;
  if (pair->first != kNumberType) return Item::kBad;
  if (EqualsNoCase(string, "TRUE") || EqualsNoCase(string, "FALSE")) return Item::kValue;
  if (string != "V" && string != "NA" && !EqualsNoCase(string, "ERROR")) return Item::kBad;
  // `string` refers to value.text, so this assignment must come after the last test of it.
  // "0,12.5" followed by V gives the text "12.5", marked as a number.
  value = {std::string(pair->second), true};
  return Item::kValue;
}

void DifWriter::Begin(int rowCount, std::string& out) {
  out += Format("TABLE\r\n0,1\r\n\"%s\"\r\n", kStrProductName.text);
  out += Format("VECTORS\r\n0,%d\r\n\"\"\r\n", columnCount_);
  out += Format("TUPLES\r\n0,%d\r\n\"\"\r\n", rowCount);
  out += "DATA\r\n0,0\r\n\"\"\r\n";
}

bool DifWriter::Write(const CellRow& row, std::string& out) {
  out += "-1,0\r\nBOT\r\n";
  for (const Cell& cell : row) WriteValue(cell, out);
  return true;
}

void DifWriter::End(std::string& out) {
  out += "-1,0\r\nEOD\r\n";
}

}  // namespace vantrell
