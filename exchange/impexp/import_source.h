// The file of an import. It is read once, so that the scan and the import see the same records.
#pragma once

#include <memory>
#include <optional>

#include "exchange/impexp/formats/dbf.h"
#include "exchange/impexp/formats/dif.h"
#include "exchange/impexp/mapping.h"
#include "platform/os/path.h"

namespace vantrell {

class ImportSource {
 public:
  ImportSource(const ImpTmpl& tmpl, Path path) : tmpl_(tmpl), path_(std::move(path)) {}

  // Reads the file and checks its header against the template. False after a message.
  [[nodiscard]] bool Load(ClassNum category, const ColumnMap& map, RunMonitor& monitor);

  // Stands at the first record.
  std::unique_ptr<RowReader> NewReader() const;
  size_t size() const { return contents_.size(); }
  Notice DiskError() const;

 private:
  std::optional<Notice> CheckDbfHeader(ClassNum category, const ColumnMap& map);
  std::optional<Notice> CheckDifHeader(RunMonitor& monitor);

  const ImpTmpl& tmpl_;
  const Path path_;
  std::string contents_;
  std::optional<DbfHeader> dbfHeader_;
  std::optional<DifHeader> difHeader_;
};

}  // namespace vantrell
