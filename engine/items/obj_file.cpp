/*
 * Keeps each category's records in memory as one byte array and mirrors changes to its file. Use()
 * checks the layout, loads the file and caches it in objFiles; a category without a file gets zero
 * records, and its file is created at the first Store(). ObjRecLayout turns a field's slot number
 * into an offset inside a record. Write() and MarkDeleted() both go through Store(), and what they
 * keep in memory must match the file afterwards.
 */
#include "engine/items/obj_file.h"

#include <memory>
#include <utility>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

std::array<std::unique_ptr<ObjFile>, kMaxClasses> objFiles;
const StateReset reset([] { objFiles = {}; });

// A stored record length that differs from the one computed from the fields would cut the file at
// the wrong places, so such a category is refused before a byte of it is read.
bool HasSoundLayout(ClassNum category) {
  const FldDesc& name = GetFldDesc(category, kNameFld);
  return name.Is(FldType::kName) && name.maxLength > 0 && !IsMergedClass(category) &&
         GetClassEntry(category).recordLength == CalcObjRecLen(GetClassFlds(category));
}

}  // namespace

ObjRecLayout::ObjRecLayout(const FldTable& fields) {
  for (FldNum field : ListFlds(fields)) {
    const size_t size = FldValueSize(fields[field]);
    if (size == 0) continue;
    // The offset skips the slot number byte. If the first field's value takes 30 bytes, its number
    // is at 0 and its value at 1 to 30; the next number is at 31 and its value starts at 32.
    places_[field] = {length_ + 1, size};
    length_ += 1 + size;
  }
}

Bytes ObjRecLayout::BlankRecord() const {
  Bytes record(length_);
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (places_[field].size > 0) record[places_[field].offset - 1] = static_cast<uint8_t>(field);
  }
  return record;
}

// Cuts the text to leave room for the zero: "Bacon" in a value of 5 bytes becomes "Baco". The rest
// is filled with zeros, so nothing of a longer old text stays behind.
void PutFldStr(ByteSpan value, std::string_view text) {
  if (value.empty()) return;
  const auto end = std::ranges::copy(AsBytes(text.substr(0, value.size() - 1)), value.begin()).out;
  std::fill(end, value.end(), 0);
}

// Lowest byte first: 300 in two bytes gives 44, then 1. Higher bytes that do not fit are dropped.
void PutFldNumber(ByteSpan value, int32_t number) {
  for (uint8_t& byte : value) {
    byte = static_cast<uint8_t>(number);
    number >>= 8;
  }
}

ObjFile* ObjFile::Use(ClassNum category) {
  if (!IsClassNum(category)) return nullptr;
  if (!objFiles[category] && HasSoundLayout(category)) {
    // The file is built aside and cached only once loaded, so a failed read is tried again at the
    // next call.
    ObjFile file(category, GetClassFlds(category));
    if (file.Load()) objFiles[category] = std::make_unique<ObjFile>(std::move(file));
  }
  return objFiles[category].get();
}

bool ObjFile::CanRead(ClassNum category) {
  if (!IsClassNum(category)) return false;
  if (objFiles[category]) return true;
  if (!HasSoundLayout(category)) return false;
  const Path path = DataFilePath(DtlFileName(category));
  return !os::Exists(path) || OpenDataFileAt(path, DataMode::kRead).has_value();
}

void ObjFile::Forget(ClassNum category) {
  if (IsClassNum(category)) objFiles[category].reset();
}

void ObjFile::ForgetAll() {
  for (auto& file : objFiles) file.reset();
}

bool ObjFile::Load() {
  const Path path = DataFilePath(DtlFileName(category_));
  if (!os::Exists(path)) return true;
  const std::optional<os::File> file = OpenDataFileAt(path, DataMode::kRead);
  const std::optional<uint64_t> size = file ? file->Size() : std::nullopt;
  if (!size) return false;
  // A part of a record at the end is what a full disk leaves of a failed addition.
  const uint64_t whole = (*size - kDataHeaderSize) / layout_.length();
  // Records past the category's capacity are not taken into memory either.
  count_ = static_cast<int>(std::min<uint64_t>(whole, GetClassEntry(category_).capacity));
  records_.resize(count_ * layout_.length());
  return file->ReadAt(kDataHeaderSize, records_);
}

bool ObjFile::Store(size_t offset, ByteView bytes) {
  if (!writer_) writer_ = OpenDataFile(DtlFileName(category_), DataMode::kCreate);
  return writer_ && writer_->WriteAt(kDataHeaderSize + offset, bytes);
}

// `records` must hold whole records, since the count is derived from the byte length, and must not
// point into records_, which the resize may move. Writing beyond the end leaves zero records
// between in memory; their empty names mean they are not live.
bool ObjFile::Write(ObjNum first, ByteView records) {
  if (!IsObjNum(first)) return false;
  const size_t offset = first * layout_.length();
  if (!Store(offset, records)) return false;
  records_.resize(std::max(records_.size(), offset + records.size()));
  count_ = static_cast<int>(records_.size() / layout_.length());
  std::ranges::copy(records, records_.begin() + offset);
  return true;
}

// The records are marked where they lie and written from there, with no copy of a run: deleting
// every item of a category costs one pass over its records. A run that cannot be written is
// unmarked again, so that the records kept are always those of the file.
bool ObjFile::MarkDeleted(std::span<const ObjNum> items) {
  const size_t length = layout_.length();
  const auto markOf = [&](ObjNum item) -> uint8_t& {
    return layout_.Value(ByteSpan(records_).subspan(item * length, length), kNameFld).front();
  };
  std::vector<uint8_t> unmarked;  // Of the run so far.
  for (size_t i = 0; i < items.size() && items[i] >= 0 && items[i] < count_; ++i) {
    unmarked.push_back(std::exchange(markOf(items[i]), kDeletedMark));
    // The run goes on while the next number is adjacent and in the file. For items 3, 4, 7 it ends
    // at 4 with two marks kept, so `first` is 4 + 1 - 2 = 3.
    if (i + 1 < items.size() && items[i + 1] == items[i] + 1 && items[i + 1] < count_) continue;
    const ObjNum first = items[i] + 1 - static_cast<ObjNum>(unmarked.size());
    if (!Store(first * length,
               ByteView(records_).subspan(first * length, unmarked.size() * length))) {
      // Only the failed run is restored; earlier runs are in the file already and stay deleted.
      for (ObjNum item = first; const uint8_t mark : unmarked) markOf(item++) = mark;
      return false;
    }
    unmarked.clear();
  }
  return true;
}

}  // namespace vantrell
