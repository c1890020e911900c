/*
 * Loads the file of an import into memory, checks it against the template and hands out readers
 * over it. Load must have succeeded before NewReader is called: it fills the contents that the
 * readers view, and the header it stores decides which reader is made. Each reader starts afresh
 * at the first record, so the source must outlive them all.
 */
#include "exchange/impexp/import_source.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "exchange/impexp/formats/delimited.h"
#include "exchange/impexp/formats/fixed.h"
#include "platform/os/code_page.h"
#include "platform/os/file.h"
#include "resources/messages/impexp.h"

namespace vantrell {

bool ImportSource::Load(ClassNum category, const ColumnMap& map, RunMonitor& monitor) {
  std::optional<Notice> fault;
  if (std::optional<std::string> bytes = os::ReadTextFile(path_)) {
    monitor.ShowSize(std::ssize(*bytes));
    // A dBase file keeps its raw bytes, since its header is binary and its records have a fixed
    // length in bytes. The other formats are turned into UTF-8, which their readers expect, so
    // size() may differ from the size shown above.
    contents_ = IsDbf(tmpl_.format) ? std::move(*bytes) : os::TextFileToUtf8(*bytes);
    if (IsDbf(tmpl_.format)) fault = CheckDbfHeader(category, map);
    if (IsDif(tmpl_.format)) fault = CheckDifHeader(monitor);
  } else {
    fault = DiskError();
  }
  if (fault) monitor.Report(*fault);
  return !fault;
}

std::unique_ptr<RowReader> ImportSource::NewReader() const {
  if (dbfHeader_) return std::make_unique<DbfReader>(contents_, *dbfHeader_);
  if (difHeader_) return std::make_unique<DifReader>(contents_, *difHeader_);
  if (tmpl_.format == FileFormat::kFixed) {
    return std::make_unique<FixedReader>(contents_, tmpl_.UsedColumns());
  }
  return std::make_unique<DelimitedReader>(contents_, DelimiterOf(tmpl_.format), tmpl_.columnCount);
}

Notice ImportSource::DiskError() const {
  return Notice(kMsgImportDiskError, os::PathText(path_.filename()));
}

std::optional<Notice> ImportSource::CheckDbfHeader(ClassNum category, const ColumnMap& map) {
  dbfHeader_ = ReadDbfHeader(contents_);
  if (!dbfHeader_) return DiskError();
  // Columns are matched to the map by place, not by name, so the two must be equally long for the
  // loop below.
  if (dbfHeader_->columns.size() != map.size()) return Notice(kMsgDbfColumnCount);
  for (size_t at = 0; at < map.size(); ++at) {
    const ImpColumn& column = dbfHeader_->columns[at];
    const FldDesc& desc = GetFldDesc(category, map[at]);
    // A column that feeds no field may have any type.
    if (map[at] == kNone || CanImportDbfType(column.dbfType, desc.type)) continue;
    return Notice(kMsgDbfTypeConflict, column.name, GetFldDispName(desc));
  }
  return std::nullopt;
}

std::optional<Notice> ImportSource::CheckDifHeader(RunMonitor& monitor) {
  difHeader_ = ReadDifHeader(contents_);
  // A header that cannot be read and one with an overlong line end in the same message as a file
  // that cannot be read.
  if (!difHeader_ || difHeader_->hasOverlongLine) return DiskError();
  if (difHeader_->columnCount == tmpl_.columnCount) return std::nullopt;
  // A wrong column count gives two messages: this one with the number found, then the returned
  // one, which Load reports.
  monitor.Report(Notice(kMsgDifColumnCount, difHeader_->columnCount));
  return DiskError();
}

}  // namespace vantrell
