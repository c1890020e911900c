// Text in which each column has fixed positions on the line. Positions count characters, not
// bytes. A column without positions is empty when read and left out when written.
#pragma once

#include <span>

#include "exchange/impexp/formats/rows.h"
#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

class FixedReader : public RowReader {
 public:
  FixedReader(std::string_view text, std::span<const ImpColumn> columns)
      : RowReader(text), columns_(columns.begin(), columns.end()) {}

  Status Next(RawRow& row) override;

 private:
  std::vector<ImpColumn> columns_;
};

// A value is cut to its column and at its first line break.
class FixedWriter : public RowWriter {
 public:
  explicit FixedWriter(std::span<const ImpColumn> columns);

  bool Write(const CellRow& row, std::string& out) override;

 private:
  std::vector<ImpColumn> columns_;
  int lineLength_ = 0;
};

}  // namespace vantrell
