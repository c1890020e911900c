/*
 * Holds the definitions of all categories in memory and keeps them in step with two files, one for
 * the records and one for the merge specifications. LoadClassTable() fills the table and the
 * getters answer from it without touching the disk. Writers store to the file first and change the
 * table after that succeeded. The record file is opened on first need and then kept open, so it
 * has to be closed around a swap that replaces it.
 */
#include "engine/schema/class_table.h"

#include "engine/files/record_file.h"
#include "engine/hooks.h"
#include "engine/schema/class_swap.h"
#include "engine/schema/merged_map.h"
#include "engine/schema/schema_files.h"
#include "platform/os/program_state.h"
#include "resources/messages/common.h"

namespace vantrell {
namespace {

// The two parts come from different files but share the category number as their record number.
struct Category {
  ClassRec record;
  ClassSpec spec;
};

// The getters return references into this array, so a later write to the same category changes
// what a caller sees through them. Copy first where the old value is needed.
std::array<Category, kMaxClasses> classTable;
// The answer for a number out of range, and the blank that clears a slot. Callers thus get an
// unused entry for kNone and need no check of their own.
const Category kNoCategory;
std::optional<RecordFile<ClassRec>> classFile;
const StateReset reset([] {
  classTable = {};
  classFile.reset();
});

const Category& CategoryAt(ClassNum category) {
  return IsClassNum(category) ? classTable[category] : kNoCategory;
}

// Open for writing; a swap that could not be completed earlier is completed first.
RecordFile<ClassRec>* UseClassFile() {
  // While a swap remains unfinished no handle is given out, so nothing can be written to a file
  // that is about to be replaced.
  if (!classFile && FinishClassSwaps()) {
    classFile = RecordFile<ClassRec>::Open(kClassFile, DataMode::kCreate);
  }
  return classFile ? &*classFile : nullptr;
}

bool ReportUnreadable(std::string_view name) {
  engineHooks.showMessage(kMsgCannotReadFile, os::PathText(DataFilePath(name)));
  return false;
}

bool ReadClassRecs(const RecordFile<ClassRec>& file) {
  // A file that ends inside a record is refused as a whole.
  if (!file.EndsWhole()) return false;
  for (ClassNum category = 0; category < std::min(file.Count(), kMaxClasses); ++category) {
    const std::optional<Bytes> bytes = file.ReadBytes(category);
    if (!bytes) return false;
    // A first byte up to kDeletedMark marks an unused record. It is skipped before decoding, and
    // its slot stays blank from the clearing at the start of the load.
    if (bytes->front() <= kDeletedMark) continue;
    const std::optional<ClassRec> record = DecodeRecord<ClassRec>(*bytes);
    if (!record) return false;
    classTable[category].record = *record;
  }
  return true;
}

// Gives each of the first `count` categories a record, if it has none yet. Only their records are
// read: what lies past them belongs to no category, and the record of the next category to be
// made is written over it. One of theirs that the file ends inside is damage.
bool LoadClassSpecs(int count) {
  auto file = RecordFile<ClassSpec>::Open(kClassSpecFile, DataMode::kCreate);
  if (!file) return false;
  const int stored = file->Count();
  if (stored < count && !file->EndsWhole()) return false;
  for (ClassNum category = 0; category < count; ++category) {
    // With 3 records stored and 5 wanted, numbers 3 and 4 are written with default values.
    if (category >= stored) {
      // The record of a category that does not exist is not read, so old contents there cannot
      // make the load fail.
      if (!file->Write(category, {})) return false;
    } else if (ClassExists(category)) {
      const std::optional<ClassSpec> spec = file->Read(category);
      if (!spec) return false;
      classTable[category].spec = *spec;
    }
  }
  return true;
}

// A merged category is written in several steps and follows its members, so what can be worked
// out from them is not taken on trust.
bool SettleMergedClass(Category& merged) {
  // Members 4, 7, 4 become 4, 7, kNone: the search covers the places before the current one, so
  // the first mention stays. A merged category cannot be a member either. Places are blanked and
  // not closed up.
  auto& members = merged.spec.merge.members;
  for (auto at = members.begin(); at != members.end(); ++at) {
    const bool repeated = std::find(members.begin(), at, *at) != at;
    if (repeated || !ClassExists(*at) || IsMergedClass(*at)) *at = kNone;
  }
  for (ClassNum member : members) {
    // The member flag is set again in memory from the merged side, and nothing is written here.
    if (member != kNone) classTable[member].spec.flags |= kSpecMember;
  }
  // The stored capacity is replaced by the one worked out from the remaining members. If that
  // exceeds kMaxObjs, the load fails.
  merged.record.entry.capacity = MergedCapacity(merged.spec.merge);
  return merged.record.entry.capacity <= kMaxObjs;
}

bool SettleMergedClasses() {
  // Members are looked up in the table, so every record and specification must have been loaded
  // before this runs.
  return std::ranges::all_of(classTable, [](Category& category) {
    return !category.spec.Has(kSpecMerged) || SettleMergedClass(category);
  });
}

}  // namespace

const ClassEntry& GetClassEntry(ClassNum category) {
  return CategoryAt(category).record.entry;
}

const FldTable& GetClassFlds(ClassNum category) {
  return CategoryAt(category).record.fields;
}

const FldDesc& GetFldDesc(ClassNum category, FldNum field) {
  // A field number out of range gives a blank descriptor, even for a category that exists.
  return IsFldNum(field) ? GetClassFlds(category)[field] : kNoCategory.record.fields.front();
}

const ClassSpec& GetClassSpec(ClassNum category) {
  return CategoryAt(category).spec;
}

bool ClassExists(ClassNum category) {
  return GetClassEntry(category).InUse();
}

bool IsMergedClass(ClassNum category) {
  // A specification can outlast its category in the file or be written before the record, so the
  // flag alone does not decide.
  return GetClassSpec(category).Has(kSpecMerged) && ClassExists(category);
}

std::vector<ClassNum> ListClasses() {
  std::vector<ClassNum> categories;
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    if (ClassExists(category)) categories.push_back(category);
  }
  return categories;
}

ClassNum FindClassByName(std::string_view name) {
  // The comparison is exact, case included, and among equal names the lowest number wins.
  for (ClassNum category : ListClasses()) {
    if (GetClassEntry(category).name == name) return category;
  }
  return kNone;
}

bool WriteClassDef(ClassNum category, const ClassRec& record) {
  // The memory holds what a later opening would read, and nothing is stored that it would refuse.
  const std::optional<ClassRec> stored = DecodeRecord<ClassRec>(EncodeRecord(record));
  // A record that is not in use is refused too; a category is taken out through
  // MarkClassRecDeleted().
  if (!IsClassNum(category) || !stored || !stored->entry.InUse()) return false;
  RecordFile<ClassRec>* file = UseClassFile();
  // If the write fails, the table keeps the old record.
  if (!file || !file->Write(category, *stored)) return false;
  classTable[category].record = *stored;
  return true;
}

bool WriteClassEntry(ClassNum category, const ClassEntry& entry) {
  return ClassExists(category) && WriteClassDef(category, {entry, GetClassFlds(category)});
}

bool WriteClassFlds(ClassNum category, const FldTable& fields) {
  return WriteClassDef(category, {GetClassEntry(category), fields});
}

bool WriteClassSpec(ClassNum category, const ClassSpec& spec) {
  if (!IsClassNum(category)) return false;
  auto file = RecordFile<ClassSpec>::Open(kClassSpecFile, DataMode::kCreate);
  if (!file || !file->Write(category, spec)) return false;
  classTable[category].spec = spec;
  return true;
}

bool SetClassSpecFlag(ClassNum category, ClassSpecFlag flag, bool on) {
  ClassSpec spec = GetClassSpec(category);
  if (spec.Has(flag) == on) return true;
  // The line above has shown that the flag differs from what is wanted, so flipping it sets or
  // clears it correctly.
  spec.flags ^= flag;
  return WriteClassSpec(category, spec);
}

bool LoadClassTable() {
  ClearClassTable();
  // A begun swap is settled before reading; otherwise old definitions could be read beside items
  // that are already restructured.
  if (!FinishClassSwaps()) return ReportUnreadable(kClassFile);
  // A database without this file is a valid empty one.
  if (!os::Exists(DataFilePath(kClassFile))) return true;

  auto file = RecordFile<ClassRec>::Open(kClassFile, DataMode::kRead);
  const std::optional<std::string> version = file ? ReadFileVersion(file->file()) : std::nullopt;
  // Another version gets its own message, while a version that cannot be read is reported below as
  // an unreadable file.
  if (version && *version != kDataVersion) {
    engineHooks.showMessage(kMsgOldDataVersion, {});
    return false;
  }
  if (!version || !ReadClassRecs(*file)) return ReportUnreadable(kClassFile);
  return (LoadClassSpecs(std::min(file->Count(), kMaxClasses)) && SettleMergedClasses()) ||
         ReportUnreadable(kClassSpecFile);
}

void ClearClassTable() {
  CloseClassFile();
  classTable.fill(kNoCategory);
}

void CloseClassFile() {
  classFile.reset();
}

bool MarkClassRecDeleted(ClassNum category) {
  RecordFile<ClassRec>* file = ClassExists(category) ? UseClassFile() : nullptr;
  if (!file || !file->MarkDeleted(category)) return false;
  // This blanks the record and the specification in memory. The stored specification stays until
  // the number is given out again.
  classTable[category] = kNoCategory;
  return true;
}

// Stores a definition together with the item file that matches it. The whole record file is read,
// the one record is replaced in the copy, and BeginClassSwap() gets both files complete.
bool SwapRestructuredFile(ClassNum category, const ClassRec& record, ByteView itemFile) {
  const Bytes encoded = EncodeRecord(record);
  const std::optional<ClassRec> stored = DecodeRecord<ClassRec>(encoded);
  RecordFile<ClassRec>* file = stored && stored->entry.InUse() ? UseClassFile() : nullptr;
  std::optional<Bytes> contents = file ? file->file().ReadToEnd() : std::nullopt;
  // Category 3 starts three record lengths after the header. The record must already lie whole
  // within the file, as this replaces bytes and does not extend it.
  const size_t at = kDataHeaderSize + category * ClassRec::kStoredSize;
  if (!contents || !ClassExists(category) || contents->size() < at + encoded.size()) return false;
  std::ranges::copy(encoded, contents->begin() + at);

  // The handle must go before the swap, for two reasons: the file is about to be replaced, and
  // UseClassFile() finishes swaps only when no handle is open.
  CloseClassFile();
  if (!BeginClassSwap(category, *contents, itemFile)) return false;
  classTable[category].record = *stored;
  // Opening the file again completes the swap. The item file is already in place, so the change
  // stands even if this fails, and the next use or load tries again.
  UseClassFile();
  return true;
}

}  // namespace vantrell
