/*
 * Reads and writes dBase tables: a fixed block, one descriptor for each column, an end mark, then
 * records of equal length. The two Layout functions fix the byte order for both decoding and
 * encoding, so a change to one affects reading and writing alike. ReadDbfHeader checks the lengths
 * on which DbfReader then relies when it cuts records into columns. DbfWriter builds its header
 * from the same columns that ColumnText later pads each cell to.
 */
#include "exchange/impexp/formats/dbf.h"

#include <algorithm>

#include "engine/values/date.h"
#include "platform/os/clock.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"

namespace vantrell {
namespace {

constexpr char kEndOfDescriptors = '\r';
constexpr char kLiveFlag = ' ';
constexpr char kDeletedFlag = '*';

bool IsHighByte(char c) {
  return static_cast<uint8_t>(c) >= 0x80;
}
constexpr int kYearZero = 1900;
// The language driver of code page 437: without it other programs cannot tell how to read accents.
constexpr int kCodePage437Driver = 0x01;

struct TableInfo {
  static constexpr size_t kStoredSize = 32;

  int version = 3;
  DateRec written;  // The year counts from kYearZero.
  uint32_t recordCount = 0;
  int headerLength = 0;
  int recordLength = 0;
  int languageDriver = kCodePage437Driver;
};

// The parts must add up to kStoredSize: 1 + 3 + 4 + 2 + 2 + 17 + 1 + 2 = 32.
void Layout(auto& io, TableInfo& info) {
  io.Byte(info.version);
  io.Byte(info.written.year);
  io.Byte(info.written.month);
  io.Byte(info.written.day);
  io.Long(info.recordCount);
  io.UnsignedWord(info.headerLength);
  io.UnsignedWord(info.recordLength);
  io.Reserved(17);
  io.Byte(info.languageDriver);
  io.Reserved(2);
}

struct Descriptor {
  static constexpr size_t kStoredSize = 32;

  ImpColumn column;
};

void Layout(auto& io, Descriptor& descriptor) {
  // The other parts take 21 of the 32 bytes, which leaves 11 for the name and its closing zero.
  io.Text(descriptor.column.name, kMaxDbfName + 1);
  io.Byte(descriptor.column.dbfType);
  io.Reserved(4);
  io.Byte(descriptor.column.dbfLength);
  io.Byte(descriptor.column.dbfDecimals);
  io.Reserved(14);
}

int HeaderLength(std::span<const ImpColumn> columns) {
  // The last byte is kEndOfDescriptors; three columns give 32 + 96 + 1 = 129.
  return static_cast<int>(TableInfo::kStoredSize + columns.size() * Descriptor::kStoredSize + 1);
}

int RecordLength(std::span<const ImpColumn> columns) {
  // Starts with the byte for the live or deleted flag.
  int length = 1;
  for (const ImpColumn& column : columns) length += column.dbfLength;
  return length;
}

// Surplus decimals are dropped and missing ones are zeros.
std::string NumberText(const Cell& cell, int decimals) {
  int64_t value = cell.value;
  // Value 12345 with 3 decimals becomes 1234, which is 12.34 in a column with 2.
  for (int surplus = cell.decimals - decimals; surplus > 0; --surplus) value /= 10;
  const int kept = std::min(cell.decimals, decimals);
  // A whole number has no decimal point to append zeros to, so it is given one decimal first: 5
  // becomes 5.0 and then 5.00.
  if (kept == 0 && decimals > 0) return FormatDecimal(value * 10, 1).append(decimals - 1, '0');
  return FormatDecimal(value, kept).append(decimals - kept, '0');
}

std::string DateText(DayNum day) {
  if (day == kNoDate) return {};
  const DateRec date = DayNumToDate(day);
  return Format("%04d%02d%02d", date.year, date.month, date.day);
}

// Exactly as wide as the column.
std::optional<std::string> ColumnText(const Cell& cell, const ImpColumn& column) {
  const size_t width = column.dbfLength;
  if (cell.kind == Cell::kNumber) {
    const int decimals = column.dbfType == kDbfNumber ? column.dbfDecimals : cell.decimals;
    const std::string number = NumberText(cell, decimals);
    // A number that does not fit fails the row, since cutting digits would change its value; text
    // is cut or padded by the resize below.
    if (number.size() > width) return std::nullopt;
    return std::string(width - number.size(), ' ') + number;
  }
  std::string text(FirstLine(cell.text));
  if (cell.kind == Cell::kDate && column.dbfType == kDbfDate) text = DateText(cell.value);
  if (cell.kind == Cell::kCheck && column.dbfType == kDbfLogical) text = cell.value ? "T" : "F";
  text.resize(width, ' ');
  return text;
}

}  // namespace

std::optional<DbfHeader> ReadDbfHeader(std::string_view file) {
  const std::optional<TableInfo> info = DecodeRecord<TableInfo>(AsBytes(file));
  if (!info) return std::nullopt;
  DbfHeader header;
  std::copy_n(file.begin(), header.bytes.size(), header.bytes.begin());

  std::string_view rest = file.substr(TableInfo::kStoredSize);
  // Columns beyond kMaxImpColumns are left unread. If the file ends before the closing mark,
  // decoding fails and there is no header.
  while (!rest.starts_with(kEndOfDescriptors) && header.columns.size() < kMaxImpColumns) {
    std::optional<Descriptor> descriptor = DecodeRecord<Descriptor>(AsBytes(rest));
    if (!descriptor) return std::nullopt;
    descriptor->column.name = os::Cp437ToAnsi(descriptor->column.name).text;
    header.columns.push_back(descriptor->column);
    rest.remove_prefix(Descriptor::kStoredSize);
  }
  // The stored lengths may exceed what the columns need, as the reader moves by the stored ones.
  // They may not fall short, or the columns would reach past the end of a record.
  const bool usable = !header.columns.empty() && info->headerLength <= std::ssize(file) &&
                      info->headerLength >= HeaderLength(header.columns) &&
                      info->recordLength >= RecordLength(header.columns);
  return usable ? std::optional(header) : std::nullopt;
}

DbfReader::DbfReader(std::string_view file, const DbfHeader& header)
    : RowReader(file), columns_(header.columns) {
  // `header` must come from ReadDbfHeader for this very file, whose check keeps headerLength
  // within the text.
  const TableInfo info = DecodeRecord<TableInfo>(header.bytes).value();
  rest_.remove_prefix(info.headerLength);
  recordLength_ = info.recordLength;
  recordsDue_ = info.recordCount;
  // A table that names no code page may come from a spreadsheet that writes the host's UTF-8. Code
  // page 437 text is almost never valid UTF-8 that goes beyond ASCII.
  utf8_ = info.languageDriver == 0 && std::ranges::any_of(rest_, IsHighByte) &&
          os::IsValidUtf8(rest_.substr(0, rest_.find_last_not_of(kEndOfFileMark) + 1));
}

RowReader::Status DbfReader::Next(RawRow& row) {
  std::string_view record;
  do {
    if (rest_.empty() || rest_.front() == kEndOfFileMark) {
      // Deleted records are counted down too, so only an end before the announced number of
      // records means a cut file.
      return recordsDue_ > 0 ? Status::kFileCutShort : Status::kEnd;
    }
    if (rest_.size() < recordLength_) return Status::kFileCutShort;
    record = rest_.substr(0, recordLength_);
    rest_.remove_prefix(recordLength_);
    --recordsDue_;
  } while (record.front() == kDeletedFlag);

  record.remove_prefix(1);
  row.clear();
  for (const ImpColumn& column : columns_) {
    // Some programs fill a column with zeros rather than blanks.
    const std::string_view text = TextBeforeZero(AsBytes(record.substr(0, column.dbfLength)));
    // Judged again for each text, so one that is not valid UTF-8, such as one cut within a
    // character, is read as code page 437.
    const bool utf8 = utf8_ && os::IsValidUtf8(text);
    row.push_back({utf8 ? std::string(text) : os::Cp437ToUtf8(text), column.dbfType == kDbfNumber});
    record.remove_prefix(column.dbfLength);
  }
  return Status::kRow;
}

void DbfWriter::Begin(int rowCount, std::string& out) {
  const os::LocalTime now = os::Now();
  // The stored year counts from 1900, so 2024 becomes 124. The caller must write as many rows as
  // it announces here.
  out += AsText(EncodeRecord(TableInfo{.written = {now.month, now.day, now.year - kYearZero},
                                       .recordCount = static_cast<uint32_t>(rowCount),
                                       .headerLength = HeaderLength(columns_),
                                       .recordLength = RecordLength(columns_)}));
  for (ImpColumn column : columns_) {
    column.name = os::AnsiToCp437(column.name).text;
    out += AsText(EncodeRecord(Descriptor{column}));
  }
  out += kEndOfDescriptors;
}

bool DbfWriter::Write(const CellRow& row, std::string& out) {
  // Built apart from `out`, so a cell that does not fit leaves no half record behind. The row may
  // not have more cells than there are columns.
  std::string record(1, kLiveFlag);
  for (size_t at = 0; at < row.size(); ++at) {
    const std::optional<std::string> text = ColumnText(row[at], columns_[at]);
    if (!text) return false;
    record += *text;
  }
  out += os::AnsiToCp437(record).text;
  return true;
}

}  // namespace vantrell
