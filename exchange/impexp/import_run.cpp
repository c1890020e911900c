/*
 * Runs an import in two passes over the same loaded contents. Scan converts every record without
 * storing any, which finds faults and counts the records; only then may old items be deleted and
 * Import store the new ones. ImportRecords drives both passes and differs only in the function
 * that takes each record. A false result travels up through the steps and ends the run, while the
 * items stored until then stay listed in the result.
 */
#include "exchange/impexp/import_run.h"

#include "engine/broadcast.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "exchange/impexp/import_source.h"
#include "exchange/impexp/import_values.h"
#include "platform/os/file.h"
#include "resources/messages/impexp.h"
#include "resources/strings/impexp.h"

namespace vantrell {
namespace {

// Every step gives false when the run is to stop, having reported why unless the user asked for it.
class ImportRun {
 public:
  ImportRun(const ImpTmpl& tmpl, const Path& path, RunMonitor& monitor, ImportResult& result)
      : tmpl_(tmpl),
        monitor_(monitor),
        result_(result),
        category_(result.category),
        rule_(DupRuleInForce(tmpl, category_)),
        map_(ImpTplToFldMap(tmpl, category_)),
        source_(tmpl, path),
        converter_(category_, map_, IsDbf(tmpl.format)) {}

  bool Run() {
    if (!Open() || !Scan()) return false;
    // A file without records counts as completed and ends here, before RemoveOldData, so even
    // kDeleteAllFirst deletes nothing for it.
    if (total_ == 0) return true;
    return AskToGoOn() && RemoveOldData() && Import();
  }

 private:
  bool Stop(const Notice& notice) {
    monitor_.Report(notice);
    return false;
  }

  bool Open() {
    // A merged category has no items of its own; "delete all first" would empty its members.
    if (IsMergedClass(category_)) return Stop(Notice(kMsgCannotSaveImported));
    if (!source_.Load(category_, map_, monitor_)) return false;
    // Gives a mandatory field that the import would leave without a value, or kNone when there is
    // none.
    const FldNum unfed = converter_.LoadDefaults();
    return unfed == kNone || Stop(Notice(kMsgMandatoryNotMapped, GetFldDispName(category_, unfed)));
  }

  bool Scan() {
    monitor_.ShowState(kStrScanning);
    return ImportRecords([&](const ObjBfr&, const RowReader& reader) {
      ++total_;
      // Progress goes by bytes here, because the number of records is known only after this pass.
      return monitor_.Step(source_.size() - reader.BytesLeft(), source_.size());
    });
  }

  bool AskToGoOn() {
    // The flag was set by the conversions of the scan, so this question has to come after it.
    if (converter_.cutSomeValue && !monitor_.Confirm(kAskImportTruncated, {})) return false;
    const int kept = rule_ == DupRule::kDeleteAllFirst ? 0 : GetObjOrderCount(category_);
    // Counts every record as a new item, though some may replace one: 300 items kept and 50
    // records make 350. Under kDeleteAllFirst the old items do not count, as they will be gone.
    return kept + total_ <= kMaxObjs ||
           monitor_.Confirm(kAskImportUntilFull, std::to_string(kMaxObjs));
  }

  bool RemoveOldData() {
    if (rule_ != DupRule::kDeleteAllFirst) return true;
    if (!monitor_.Confirm(kAskImportReplacesAll, {})) return false;
    monitor_.ShowState(kStrRemovingOldData);
    const std::optional<ObjSet> old = GetClassObjSet(category_);
    if (!old) return Stop(Notice(kMsgCannotSaveImported));
    const bool deleted = DeleteObjSet(category_, *old);
    // Reports the old items less those still there, so the broadcast is right even when the
    // deletion stopped halfway. It must come before the return for a failure.
    BroadcastPimMsg(
        PIM_ITEMSDELETED{category_, *old - GetClassObjSet(category_).value_or(ObjSet())});
    return deleted || Stop(Notice(kMsgCannotSaveImported));
  }

  bool Import() {
    monitor_.ShowState(kStrImporting);
    converter_.metUnknownItem = false;  // The scan could not know the items that the file adds.
    const bool finished = ImportRecords([&](const ObjBfr& record, const RowReader&) {
      return monitor_.Step(recordNumber_ - 1, total_) && StoreImpRecord(record);
    });
    result_.metUnknownItem = converter_.metUnknownItem;
    // A full category ends the pass with false, yet the import counts as completed; the user has
    // had the message by then.
    return finished || filledCategory_;
  }

  // One pass over the file.
  bool ImportRecords(auto take) {
    const std::unique_ptr<RowReader> reader = source_.NewReader();
    RawRow row;
    ObjBfr record;
    // Starts again at 1 in each pass, because the messages and the progress of the import use this
    // number.
    for (recordNumber_ = 1;; ++recordNumber_) {
      switch (reader->Next(row)) {
        case RowReader::Status::kRow: break;
        case RowReader::Status::kEnd: return true;
        case RowReader::Status::kEndedInRow: return Stop(Notice(kMsgNoTextDelimiter));
        // The size is the index of the value that failed: with two values read it is 2, and Refuse
        // shows column 3.
        case RowReader::Status::kBadValue: return Refuse({.column = static_cast<int>(row.size())});
        case RowReader::Status::kNotDif: return Stop(Notice(kMsgNotDif));
        case RowReader::Status::kFileCutShort: return Stop(source_.DiskError());
      }
      if (const auto refused = converter_.Convert(row, record)) return Refuse(*refused);
      if (!take(record, *reader)) return false;
    }
  }

  bool Refuse(const RefusedValue& value) {
    const int column = value.column + 1;
    if (!value.reason) return Stop(Notice(kMsgValueMapsToNothing, recordNumber_, column));
    const Message& message = value.shown.empty() ? kMsgValueRefused : kMsgValueRefusedShown;
    return Stop(Notice(message, recordNumber_, column, value.reason->text, value.shown));
  }

  bool StoreImpRecord(const ObjBfr& record) {
    const ObjNum existing = rule_ == DupRule::kAddAsNew ? kNone : converter_.FindExisting(record);
    const bool isNew = existing == kNone;
    // Under kSkip and kDeleteAllFirst, a record for which an item is found is passed over and the
    // run goes on.
    if (!isNew && !Replaces()) return true;

    const bool asks =
        isNew ? tmpl_.asksBeforeAdding
              : rule_ == DupRule::kAskReplaceAll || rule_ == DupRule::kAskReplaceImported;
    if (asks) {
      const RunMonitor::Reply reply = monitor_.AskAboutItem(
          isNew ? kAskAddImported : kAskReplaceWithImported, record.Text(kNameFld));
      // No leaves out this record only; a reply other than yes or no ends the run.
      if (reply != RunMonitor::Reply::kYes) return reply == RunMonitor::Reply::kNo;
    }
    return Store(record, existing);
  }

  bool Store(const ObjBfr& record, ObjNum existing) {
    const bool partial = existing != kNone && (rule_ == DupRule::kReplaceImported ||
                                               rule_ == DupRule::kAskReplaceImported);
    // Clears older failures, so that WriteError names a file only if this store failed to write
    // it.
    os::ForgetWriteFailure();
    const StoreResult stored =
        StoreObjFromFldText(record, existing, partial ? StoreMode::kPartial : StoreMode::kFull);
    if (stored) {
      (existing == kNone ? result_.added : result_.replaced).Add(stored.item);
      return true;
    }
    if (stored.status == StoreStatus::kFailed) return Stop(WriteError());
    if (stored.status == StoreStatus::kBadCellText) return Refuse({});
    if (Replaces()) return true;  // A later record may still replace an item.
    filledCategory_ = true;
    return Stop(Notice(kMsgImportFilledCategory, kMaxObjs));
  }

  // The file of the database that could not be written, when the store says which.
  Notice WriteError() const {
    const std::optional<os::WriteFailure> failure = os::LastWriteFailure();
    if (!failure) return source_.DiskError();
    return Notice(kMsgImportDiskError, os::PathText(failure->path));
  }

  // Relies on the order of DupRule: the four replacing rules, 2 to 5, stand together, with
  // kDeleteAllFirst before them and kAddAsNew and kSkip after.
  bool Replaces() const {
    return rule_ >= DupRule::kReplaceAll && rule_ <= DupRule::kAskReplaceImported;
  }

  const ImpTmpl& tmpl_;
  RunMonitor& monitor_;
  ImportResult& result_;
  // Members are initialised in the order of declaration, and the rule, the map and the converter
  // are built from those above them. Keep category_ before rule_ and map_, and map_ before
  // converter_.
  const ClassNum category_;
  const DupRule rule_;
  const ColumnMap map_;
  ImportSource source_;
  RowConverter converter_;
  int64_t total_ = 0;
  int64_t recordNumber_ = 0;
  bool filledCategory_ = false;
};

}  // namespace

ImportResult ImportFile(const ImpTmpl& tmpl, const Path& path, RunMonitor& monitor) {
  ImportResult result{.category = FindClassByName(tmpl.category)};
  if (result.category == kNone) {
    monitor.Report(Notice(kMsgDefineImportCategory, tmpl.category));
    return result;
  }
  // The run writes into `result` by reference, so the added and replaced items are there even when
  // it gives false.
  result.completed = ImportRun(tmpl, path, monitor, result).Run();
  return result;
}

}  // namespace vantrell
