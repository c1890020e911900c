// Text with a comma or a tab between the values. Between quotes, those and line breaks are text.
#pragma once

#include "exchange/impexp/formats/rows.h"

namespace vantrell {

// Values that a line lacks are empty; those beyond the last column are dropped.
class DelimitedReader : public RowReader {
 public:
  DelimitedReader(std::string_view text, char delimiter, int columnCount)
      : RowReader(text), delimiter_(delimiter), columnCount_(columnCount) {}

  Status Next(RawRow& row) override;

 private:
  std::string ReadDelimitedValue();
  bool TakeDelimiter();

  char delimiter_;
  size_t columnCount_;
};

class DelimitedWriter : public RowWriter {
 public:
  explicit DelimitedWriter(char delimiter) : delimiter_(delimiter) {}

  bool Write(const CellRow& row, std::string& out) override;

 private:
  char delimiter_;
};

}  // namespace vantrell
