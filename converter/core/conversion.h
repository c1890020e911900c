// What every step of one conversion works with: the files of the new directory, the log and the
// host. Whatever fails here has been reported already; the caller only gives up.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "converter/core/conv_host.h"
#include "converter/core/pred/schema.h"
#include "resources/converter/strings.h"

namespace vantrell::converter {

inline constexpr std::string_view kLogFile = "convert.log";
inline constexpr std::string_view kSwapFile = "~convert.mlw";
// What files begin with until the last step, so that no half-done directory passes for a database.
inline constexpr std::string_view kInterimHeader{"QZINT\0", kDataHeaderSize};

// The whole records of a file from `start` on, whatever they hold.
template <typename Record>
std::vector<Record> DecodeTable(ByteView file, size_t start = kDataHeaderSize) {
  std::vector<Record> table;
  for (size_t at = start; at + Record::kStoredSize <= file.size(); at += Record::kStoredSize) {
    RecordReader reader(file.subspan(at));
    Layout(reader, table.emplace_back());
  }
  return table;
}

template <typename Record>
Bytes EncodeTable(const std::vector<Record>& table) {
  Bytes bytes;
  for (const Record& record : table) RecordWriter(bytes).Raw(EncodeRecord(record));
  return bytes;
}

class Conversion {
 public:
  Conversion(Path dir, os::File log, ConvHost& host)
      : dir_(std::move(dir)), log_(std::move(log)), host_(host) {}

  const Path& dir() const { return dir_; }
  ConvHost& host() { return host_; }

  // False from the moment that the user has cancelled.
  [[nodiscard]] bool Pump();
  void Cancel() { cancelled_ = true; }
  bool cancelled() const { return cancelled_; }

  void Log(std::string_view text);  // As a line of its own.
  // In a box, as the status and in the log.
  void ReportConvError(std::string_view text);
  // The same with a pattern; always false.
  bool Fail(const String& pattern, const auto&... args) {
    ReportConvError(Format(pattern, args...));
    return false;
  }

  // Files are found whatever the case of their names.
  Path PathOf(std::string_view name) const { return os::FindNoCase(dir_, name); }
  bool Has(std::string_view name) const { return os::IsRegularFile(PathOf(name)); }
  [[nodiscard]] bool Require(std::string_view name);

  // The whole file with its header. A missing file is read as an empty one.
  [[nodiscard]] std::optional<Bytes> Read(std::string_view name);
  template <typename Record>
  [[nodiscard]] std::optional<std::vector<Record>> ReadTable(std::string_view name) {
    const std::optional<Bytes> file = Read(name);
    return file ? std::optional(DecodeTable<Record>(*file)) : std::nullopt;
  }
  [[nodiscard]] std::optional<PredSchema> ReadPredSchema();
  // Fails unless the file has the interim header, and whole records after it.
  [[nodiscard]] bool CheckMarked(std::string_view name, size_t recordSize = 1);

  // A file is made or replaced by filling the swap file, which then takes its name.
  [[nodiscard]] std::optional<os::File> BeginSwap();  // It holds the interim header.
  [[nodiscard]] bool FinishSwap(std::string_view name);
  [[nodiscard]] bool Rewrite(std::string_view name, ByteView afterHeader);
  // A file that is taken over as it is loses the part of a record that it may end with, which
  // nothing can read and Vantrell would write over. A file without the interim header is left.
  [[nodiscard]] bool KeepWholeRecords(std::string_view name, size_t recordSize);
  [[nodiscard]] bool Remove(std::string_view name);

 private:
  Path dir_;
  os::File log_;
  uint64_t logSize_ = 0;
  ConvHost& host_;
  bool cancelled_ = false;
};

}  // namespace vantrell::converter
