/*
 * Selects items with a filter and streams them as rows into a file whose format the template
 * names. ExportFile settles everything that can be refused beforehand, then WriteItems reads each
 * item into a reused record, turns it into cells and lets the format's RowWriter add them to a
 * buffer. Archive deletes the items only after the file has been committed. Each failure is
 * reported to the monitor where it is found, and callers just pass the false on.
 */
#include "exchange/impexp/export_run.h"

#include <memory>

#include "engine/broadcast.h"
#include "engine/items/obj_bfr.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/filter.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/values/intl.h"
#include "exchange/impexp/dbf_fields.h"
#include "exchange/impexp/formats/dbf.h"
#include "exchange/impexp/formats/delimited.h"
#include "exchange/impexp/formats/dif.h"
#include "exchange/impexp/formats/fixed.h"
#include "platform/os/file.h"
#include "platform/os/text.h"
#include "resources/messages/common.h"
#include "resources/messages/impexp.h"
#include "resources/strings/impexp.h"

namespace vantrell {
namespace {

constexpr size_t kWriteSize = 64 * 1024;

// Formats with a sample take their columns from the template; a dBase file without one gets them
// from the fields in the map. Whatever is not named here is delimited text.
std::unique_ptr<RowWriter> NewWriter(const ImpTmpl& tmpl, ClassNum category, const ColumnMap& map) {
  switch (tmpl.format) {
    case FileFormat::kFixed: return std::make_unique<FixedWriter>(tmpl.UsedColumns());
    case FileFormat::kDbfSample: return std::make_unique<DbfWriter>(tmpl.UsedColumns());
    case FileFormat::kDbf: return std::make_unique<DbfWriter>(MakeDbfFields(category, map));
    case FileFormat::kDifSample:
    case FileFormat::kDif: return std::make_unique<DifWriter>(tmpl.columnCount);
    default: return std::make_unique<DelimitedWriter>(DelimiterOf(tmpl.format));
  }
}

// The value is a whole number scaled by the decimals: 1234 with 2 decimals stands for 12.34.
Cell NumberCell(int32_t value, int decimals) {
  return {Cell::kNumber, FormatDecimal(value, decimals), value, decimals};
}

// One name to a line, in the category's order; a dBase column keeps only the first line.
Cell NamesCell(ClassNum category, const ObjSet& items) {
  Cell cell{Cell::kText};
  for (const ObjNum item : GetObjsInOrder(category, items)) {
    if (!cell.text.empty()) cell.text += kLineBreak;
    cell.text += GetObjName(category, item);
  }
  return cell;
}

// A calculation without a result, such as a division by zero, is simply empty.
Cell CalculationCell(ClassNum category, ObjNum item, FldNum field) {
  const std::optional<CalcValue> result = EvalCalcFld(category, item, field);
  return result ? NumberCell(result->value, result->isCurrency ? Intl.currencyDigits : 0) : Cell();
}

Cell StoredCell(const FldDesc& desc, const FldText& given) {
  switch (desc.type) {
    case FldType::kNumber:
    case FldType::kSequence: return NumberCell(given.value, 0);
    case FldType::kCurrency:
      return Intl.currencyDigits > 0 ? NumberCell(given.value, Intl.currencyDigits)
                                     : Cell{Cell::kNumber, given.text, given.value};
    case FldType::kDate: return {Cell::kDate, given.text, given.value};
    case FldType::kCheckBox: return {Cell::kCheck, given.text, IsTrueText(given.text)};
    case FldType::kConnection:
      return NamesCell(GetLinkDef(desc.link).target, given.links.value_or(ObjSet()));
    // The blanks that keep a number's place in the telephone mask mean nothing to other programs.
    case FldType::kTelephone: return {Cell::kText, TrimSpace(given.text)};
    default: return {Cell::kText, given.text};
  }
}

// A record in which just the fields are given whose stored values the columns show.
ObjBfr RecordFor(ClassNum category, const ColumnMap& map) {
  const ObjBfr all = AllocFldText(category, LinkForm::kSets);
  ObjBfr record{.category = category};
  for (const FldNum field : map) {
    const FldType type = GetFldDesc(category, field).type;
    // ReadRow evaluates calculations itself and gives an empty cell for any other field left out
    // here.
    if (field == kNone || type == FldType::kCalculation || type == FldType::kExcelCell) continue;
    record.fields[field] = all.fields[field];
  }
  return record;
}

// The same record and row serve for all items. Each map entry gives a cell, empty if need be, or
// the later cells would slide into the wrong columns.
bool ReadRow(ObjBfr& record, ObjNum item, const ColumnMap& map, CellRow& row) {
  if (!FillFldTextFromObj(record, item)) return false;
  row.clear();
  for (const FldNum field : map) {
    const FldDesc& desc = GetFldDesc(record.category, field);
    if (desc.Is(FldType::kCalculation)) {
      row.push_back(CalculationCell(record.category, item, field));
    } else {
      row.push_back(record.Has(field) ? StoredCell(desc, *record.fields[field]) : Cell());
    }
  }
  return true;
}

bool Fail(RunMonitor& monitor, const Notice& notice) {
  monitor.Report(notice);
  return false;
}

bool WriteItems(const ImpTmpl& tmpl, ClassNum category, const ObjSet& items, const Path& path,
                RunMonitor& monitor) {
  const std::string fileName = os::PathText(path.filename());
  std::optional<os::FileReplacement> file = os::FileReplacement::Begin(path);
  if (!file) return Fail(monitor, Notice(kMsgCannotWriteFile, fileName));

  const ColumnMap map = ImpTplToFldMap(tmpl, category);
  const std::unique_ptr<RowWriter> writer = NewWriter(tmpl, category, map);
  const int count = items.Count();
  ObjBfr record = RecordFor(category, map);
  CellRow row;
  std::string out;
  // The row count goes out before any row, and a dBase header stores it, so an item that cannot be
  // read ends the export instead of being skipped.
  writer->Begin(count, out);
  for (int done = 0; const ObjNum item : items.Items()) {
    // A false Step means cancelled, which needs no message.
    if (!monitor.Step(done++, count)) return false;
    if (!ReadRow(record, item, map, row) || !writer->Write(row, out)) {
      return Fail(monitor, Notice(kMsgExportMismatch));
    }
    // Rows gather until at least kWriteSize bytes are due; what remains is appended after End.
    if (out.size() < kWriteSize) continue;
    if (!file->Append(AsBytes(out))) return Fail(monitor, Notice(kMsgExportDiskError, fileName));
    out.clear();
  }
  writer->End(out);
  // Commit runs only if the last append has succeeded.
  return (file->Append(AsBytes(out)) && file->Commit()) ||
         Fail(monitor, Notice(kMsgExportDiskError, fileName));
}

bool Archive(ClassNum category, const ObjSet& items, RunMonitor& monitor) {
  monitor.ShowState(kStrArchiving);
  const bool deleted = DeleteObjSet(category, items);
  // Listeners are told what is really gone, even when the deletion failed in part: of items 1, 2
  // and 3 with 2 still there, they hear of 1 and 3.
  BroadcastPimMsg(PIM_ITEMSDELETED{category, items - GetClassObjSet(category).value_or(ObjSet())});
  return deleted || Fail(monitor, Notice(kMsgNotDeleted, kStrSomeExportedItem.text));
}

}  // namespace

bool ExportFile(const ImpTmpl& tmpl, const ExportJob& job, RunMonitor& monitor) {
  const ClassNum category = FindClassByName(tmpl.category);
  QualRec filter = job.filter;
  if (filter.category == kNone) filter.category = category;
  const std::optional<ObjSet> items = BuildQualSet(filter);
  // Only the fixed format depends on field positions, so the other formats are not checked for
  // them.
  const bool lacksPositions = tmpl.format == FileFormat::kFixed && CheckFieldPositions(tmpl);
  if (!items || filter.category != category || lacksPositions) {
    return Fail(monitor, Notice(kMsgExportMismatch));
  }
  // Settled before WriteItems, so an empty selection does not touch an existing file.
  if (items->Empty()) return Fail(monitor, Notice(kMsgNothingToExport));

  monitor.ShowSize(items->Count());
  monitor.ShowState(kStrExporting);
  if (!WriteItems(tmpl, category, *items, job.path, monitor)) return false;
  // Reached only with the file committed, so a failed or cancelled export deletes nothing.
  return !job.archive || Archive(category, *items, monitor);
}

}  // namespace vantrell
