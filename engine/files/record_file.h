// Files of fixed-length records: record n lies at byte 6 + n * Record::kStoredSize.
#pragma once

#include <optional>
#include <vector>

#include "engine/files/data_file.h"
#include "engine/records/record_io.h"

namespace vantrell {

// The first byte of a deleted record, in every file whose records begin with a name.
inline constexpr uint8_t kDeletedMark = 1;

template <typename Record>
class RecordFile {
 public:
  [[nodiscard]] static std::optional<RecordFile> Open(std::string_view name, DataMode mode) {
    std::optional<os::File> file = OpenDataFile(name, mode);
    if (!file) return std::nullopt;
    return RecordFile(std::move(*file));
  }
  explicit RecordFile(os::File file) : file_(std::move(file)) {}

  // Whole records in the file, deleted ones included.
  int Count() const {
    const uint64_t size = std::max<uint64_t>(file_.Size().value_or(0), kDataHeaderSize);
    return static_cast<int>((size - kDataHeaderSize) / Record::kStoredSize);
  }

  // False when the file ends inside a record, as only a damaged one can: records are written whole.
  bool EndsWhole() const {
    const uint64_t size = file_.Size().value_or(0);
    return size >= kDataHeaderSize && (size - kDataHeaderSize) % Record::kStoredSize == 0;
  }

  // Nothing when the record lies beyond the file, cannot be read or is damaged.
  [[nodiscard]] std::optional<Record> Read(int n) const {
    const std::optional<Bytes> bytes = ReadBytes(n);
    return bytes ? DecodeRecord<Record>(*bytes) : std::nullopt;
  }

  // As Read(), and nothing for a record that is deleted or was never written.
  [[nodiscard]] std::optional<Record> ReadLive(int n) const {
    const std::optional<Bytes> bytes = ReadBytes(n);
    return bytes && bytes->front() > kDeletedMark ? DecodeRecord<Record>(*bytes) : std::nullopt;
  }

  [[nodiscard]] std::optional<Bytes> ReadBytes(int n) const {
    Bytes bytes(Record::kStoredSize);
    if (n < 0 || !file_.ReadAt(Offset(n), bytes)) return std::nullopt;
    return bytes;
  }

  [[nodiscard]] bool Write(int n, const Record& record) {
    return n >= 0 && file_.WriteAt(Offset(n), EncodeRecord(record));
  }

  [[nodiscard]] bool MarkDeleted(int n) {
    return n >= 0 && file_.WriteAt(Offset(n), ByteView(&kDeletedMark, 1));
  }

  os::File& file() { return file_; }

 private:
  static uint64_t Offset(int n) { return kDataHeaderSize + uint64_t{Record::kStoredSize} * n; }

  os::File file_;
};

}  // namespace vantrell
