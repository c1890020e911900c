// The Data Interchange Format: header items of three lines each, then values of two lines each.
// Every row begins with the marker BOT, and the data ends with EOD.
#pragma once

#include <optional>

#include "exchange/impexp/formats/rows.h"

namespace vantrell {

struct DifHeader {
  int columnCount = 0;
  std::vector<std::string> labels;  // UTF-8.
  size_t length = 0;                // The data follows it.
  bool hasOverlongLine = false;     // Tolerated in a sample file, not in an import.
};

// Nothing for a text that is not DIF.
std::optional<DifHeader> ReadDifHeader(std::string_view text);

class DifReader : public RowReader {
 public:
  DifReader(std::string_view text, const DifHeader& header)
      : RowReader(text.substr(header.length)), columnCount_(header.columnCount) {}

  Status Next(RawRow& row) override;

 private:
  enum class Item { kValue, kRowStart, kEndOfData, kEndOfFile, kBad };

  Item ReadDifValue(RawValue& value);

  size_t columnCount_;
};

class DifWriter : public RowWriter {
 public:
  explicit DifWriter(int columnCount) : columnCount_(columnCount) {}

  void Begin(int rowCount, std::string& out) override;
  bool Write(const CellRow& row, std::string& out) override;
  void End(std::string& out) override;

 private:
  int columnCount_;
};

}  // namespace vantrell
