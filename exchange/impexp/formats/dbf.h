// dBase III tables, in code page 437: a header, a descriptor for each column, and records of a
// fixed length that each begin with a deletion flag.
#pragma once

#include <optional>
#include <span>

#include "exchange/impexp/formats/rows.h"
#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

inline constexpr char kDbfCharacter = 'C';
inline constexpr char kDbfNumber = 'N';
inline constexpr char kDbfDate = 'D';
inline constexpr char kDbfLogical = 'L';
inline constexpr char kDbfMemo = 'M';

inline constexpr int kMaxDbfName = 10;
inline constexpr int kMaxDbfLength = 254;

struct DbfHeader {
  std::array<uint8_t, 32> bytes{};  // As they are in the file.
  std::vector<ImpColumn> columns;   // At most kMaxImpColumns.
};

// Nothing when the file ends inside its header, or that describes no usable table.
std::optional<DbfHeader> ReadDbfHeader(std::string_view file);

// Passes over the records that are marked deleted. A table that names no code page and holds
// valid UTF-8 beyond ASCII is read as UTF-8.
class DbfReader : public RowReader {
 public:
  DbfReader(std::string_view file, const DbfHeader& header);

  Status Next(RawRow& row) override;

 private:
  std::vector<ImpColumn> columns_;
  size_t recordLength_;
  int64_t recordsDue_;
  bool utf8_ = false;  // Else code page 437.
};

// A text is cut to its column and at its first line break; a number that does not fit fails.
class DbfWriter : public RowWriter {
 public:
  explicit DbfWriter(std::span<const ImpColumn> columns)
      : columns_(columns.begin(), columns.end()) {}

  void Begin(int rowCount, std::string& out) override;
  bool Write(const CellRow& row, std::string& out) override;

 private:
  std::vector<ImpColumn> columns_;
};

}  // namespace vantrell
