/*
 * Gathers the program's tables into one byte buffer and writes it to the database directory as a
 * single file. WriteDiagDump passes one RecordWriter through the functions in kSections, so their
 * order there is the order in the file, and it puts an end mark after each. Tables that are
 * indexed by number write their empty slots too, which keeps a row's position equal to its number.
 */
#include "app/diag_dump.h"

#include "engine/files/data_file.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "platform/os/format.h"
#include "platform/os/program_state.h"
#include "shell/child_windows.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

// Closes a section, and also serves as a divider within some of them.
constexpr int kEndMark = -1;
constexpr int kAbsentMark = -2;

// Sections that the file has room for and this program has nothing to put in.
constexpr size_t kFldTableSize = FldDesc::kStoredSize * kFldSlots;
constexpr size_t kOrderSlotsSize = 224;
constexpr size_t kFileRefsSize = 1120;

void DumpCurrentFlds(RecordWriter& out) {
  out.Word(kNone);
  out.Word(kEndMark);
  out.Reserved(kFldTableSize);
}

// Each listed class gives its number, an end mark and its field records.
void DumpFldTables(RecordWriter& out) {
  const std::vector<ClassNum> categories = ListClasses();
  for (const ClassNum category : categories) {
    out.Word(category);
    out.Word(kEndMark);
    for (const FldDesc& desc : GetClassFlds(category)) out.Raw(EncodeRecord(desc));
  }
  // Stands in for the classes that do not exist, so that blocks and marks together come to
  // kMaxClasses. With 3 classes, kMaxClasses - 3 marks follow.
  for (size_t n = categories.size(); n < kMaxClasses; ++n) out.Word(kAbsentMark);
  out.Word(kEndMark);
  out.Reserved(kMaxClasses);
}

void DumpClassTable(RecordWriter& out) {
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    const ClassEntry& entry = GetClassEntry(category);
    out.Text(entry.name, kMaxSchemaName + 1);
    out.Word(entry.capacity);
    out.Word(entry.recordLength);
    out.Long(entry.nextSequence);
    out.Word(entry.flags);
    // There are four places for such fields and one is in use; the other three are written as
    // none.
    for (const FldNum field : {entry.clarifyField, kNone, kNone, kNone}) out.ByteOrNone(field);
    out.Word(entry.passwordCheck);
    out.Text(entry.separator, 4);
  }
}

// Flags come first for every class slot, then a definition for each merged class alone.
void DumpMergedClasses(RecordWriter& out) {
  constexpr size_t kMergeDefOffset = 4;
  constexpr size_t kMergeDefSize = 256;
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    out.Long(GetClassSpec(category).flags);
  }
  for (const ClassNum category : ListClasses()) {
    if (!IsMergedClass(category)) continue;
    out.Word(category);
    out.Long(kMergeDefSize);
    out.Word(kEndMark);
    const Bytes spec = EncodeRecord(GetClassSpec(category));
    // Takes bytes 4 to 259 of the encoded record, 256 in all, which must agree with the length
    // written above. The encoded record therefore has to be at least 260 bytes long.
    out.Raw(ByteView(spec).subspan(kMergeDefOffset, kMergeDefSize));
  }
}

// The end mark here belongs to the block; WriteDiagDump adds another for the section.
void DumpEmptyBlock(RecordWriter& out, size_t before) {
  out.Reserved(before);
  out.Long(0);
  out.Word(kEndMark);
}

void DumpLinkTable(RecordWriter& out) {
  for (LinkNum end = 0; end < kMaxLinkEnds; ++end) out.Raw(EncodeRecord(GetLinkDef(end)));
}

void DumpViewDirectory(RecordWriter& out) {
  for (ViewNum view = 0; view < kMaxViews; ++view) {
    // A view number without an entry is written from a default entry instead of being skipped.
    const ViewDirEntry entry = FindViewDirEntry(view) ? *FindViewDirEntry(view) : ViewDirEntry();
    out.Text(entry.name, 31);
    out.Text(entry.iconLabel, 11);
    out.Word(entry.flags);
    out.Word(entry.type);
    out.Word(entry.icon);
    out.Text(entry.iconFile, 9);
    out.Word(entry.category());
    for (const QualCond& cond : entry.filter.conds) {
      for (const int key : {cond.link, cond.secondLink, cond.item, cond.field}) out.Word(key);
    }
  }
}

// An empty slot and a used one take the same 32 bytes. In a used one, six words of two bytes and 4
// reserved bytes make 16, and the reserved half at the end makes up the rest.
void DumpChildSlots(RecordWriter& out) {
  constexpr size_t kSlotSize = 32;
  for (int number = 0; number < kMaxChildWnds; ++number) {
    const ChildSlot* child = ChildAtSlot(number);
    if (!child) {
      out.Reserved(kSlotSize);
      continue;
    }
    out.Word(child->serial);
    out.Reserved(4);
    out.Word(child->kind);
    out.Word(child->mode);
    // The same place holds a class for item windows and a view slot for the others.
    out.Word(IsItemKind(child->kind) ? child->Category() : child->viewSlot);
    out.Word(child->changed);
    out.Word(child->form);
    out.Reserved(kSlotSize / 2);
  }
}

constexpr void (*kSections[])(RecordWriter&){
    DumpCurrentFlds,
    DumpFldTables,
    [](RecordWriter& out) { out.Reserved(kOrderSlotsSize); },
    DumpClassTable,
    DumpMergedClasses,
    [](RecordWriter& out) { DumpEmptyBlock(out, 4); },
    [](RecordWriter& out) { DumpEmptyBlock(out, 13); },
    DumpLinkTable,
    DumpViewDirectory,
    [](RecordWriter& out) { out.Reserved(200); },
    DumpChildSlots,
    [](RecordWriter& out) { out.Reserved(kFileRefsSize); },
};

int dumpCounter = 0;  // Numbers the dumps of this run.
const StateReset reset([] { dumpCounter = 0; });

}  // namespace

bool WriteDiagDump() {
  Bytes bytes;
  RecordWriter out(bytes);
  out.Raw(AsBytes(kDataFileHeader));
  for (const auto section : kSections) {
    section(out);
    out.Word(kEndMark);
  }
  // Without a database the test stops before the counter moves, so no number is used up; a write
  // that fails does use one. The first dump of a run is pimdmp00.dmp, the next pimdmp01.dmp, and a
  // new run starts at 00 again, replacing the earlier file.
  return !DataDir.empty() &&
         os::ReplaceFile(DataFilePath(Format("pimdmp%02d.dmp", dumpCounter++)), bytes);
}

}  // namespace vantrell
