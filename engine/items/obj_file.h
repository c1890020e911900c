// A category's item file: one record of fixed length for each item number. The whole file is read
// on first use; a write goes to the disk first and then into memory.
#pragma once

#include <array>
#include <optional>

#include "engine/files/record_file.h"
#include "engine/records/fld_desc.h"

namespace vantrell {

// Where the fields of a table lie in a record: each is its slot number, then its value.
class ObjRecLayout {
 public:
  explicit ObjRecLayout(const FldTable& fields);

  size_t length() const { return length_; }
  // A record with its slot numbers in place and every value zero.
  Bytes BlankRecord() const;

  // The bytes of a field's value; none for a field that has no value in the record.
  template <typename Span>
  Span Value(Span record, FldNum field) const {
    if (record.empty() || !IsFldNum(field)) return {};
    return record.subspan(places_[field].offset, places_[field].size);
  }

 private:
  struct Place {
    size_t offset = 0;
    size_t size = 0;
  };

  std::array<Place, kFldSlots> places_{};
  size_t length_ = 0;
};

// A text value keeps its last byte for the terminating zero.
inline std::string_view GetFldStr(ByteView value) {
  return value.empty() ? std::string_view() : TextBeforeZero(value.first(value.size() - 1));
}
void PutFldStr(ByteSpan value, std::string_view text);
// Into a value of one, two or four bytes.
void PutFldNumber(ByteSpan value, int32_t number);

// What is left of a long text where there is room for one line only.
inline std::string_view FirstLine(std::string_view text) {
  return text.substr(0, text.find_first_of("\r\n"));
}

// Whether a record with this name is an item, and not a deleted or unwritten one.
inline bool IsLiveName(std::string_view name) {
  return !name.empty() && static_cast<uint8_t>(name.front()) > kDeletedMark;
}

class ObjFile {
 public:
  // Null for a merged or missing category and when the file cannot be read; a category without a
  // file has no records. The pointer lasts until the file is forgotten.
  static ObjFile* Use(ClassNum category);
  // Whether Use() can give the file, without reading its records: the category's layout is sound
  // and its file, when there is one, carries the mark of the system's files.
  static bool CanRead(ClassNum category);
  static void Forget(ClassNum category);
  static void ForgetAll();

  const ObjRecLayout& layout() const { return layout_; }
  int Count() const { return count_; }

  // These are empty for an item beyond the file, and last until the next write.
  ByteView Record(ObjNum item) const {
    if (item < 0 || item >= count_) return {};
    return ByteView(records_).subspan(item * layout_.length(), layout_.length());
  }
  ByteView Value(ObjNum item, FldNum field) const { return layout_.Value(Record(item), field); }
  std::string_view Name(ObjNum item) const { return GetFldStr(Value(item, kNameFld)); }
  bool IsLive(ObjNum item) const { return IsLiveName(Name(item)); }

  // Stores one record, or several that follow each other, with one write.
  [[nodiscard]] bool Write(ObjNum first, ByteView records);
  // Marks records deleted, with one write for each run of neighbours. `items` are ascending;
  // those beyond the file are passed over.
  [[nodiscard]] bool MarkDeleted(std::span<const ObjNum> items);

 private:
  ObjFile(ClassNum category, const FldTable& fields) : category_(category), layout_(fields) {}
  bool Load();
  // Writes bytes at a place of the records, without changing those kept.
  [[nodiscard]] bool Store(size_t offset, ByteView bytes);

  ClassNum category_;
  ObjRecLayout layout_;
  Bytes records_;
  int count_ = 0;
  std::optional<os::File> writer_;
};

}  // namespace vantrell
