/*
 * Keeps strings without overlap in one data block, from byte 1 up to used_, each found through the
 * offset and length in its slot. Deleting a string closes its gap and moves later offsets down; a
 * string of a new length is deleted and then appended at used_. FromBlocks() refuses stored blocks
 * that break this layout.
 */
#include "engine/files/str_table.h"

#include <algorithm>
#include <utility>

#include "engine/records/record_io.h"

namespace vantrell {
namespace {

constexpr int kHeaderCells = 2;
constexpr int kMaxCells = 16383;
constexpr int kMaxDataSize = 65535;

}  // namespace

std::optional<StrTable> StrTable::FromBlocks(ByteView index, ByteView data) {
  RecordReader io(index);
  int cells = 0;
  int used = 0;
  int dataSize = 0;
  io.UnsignedWord(cells);
  io.Reserved(2);
  io.UnsignedWord(used);
  io.UnsignedWord(dataSize);
  // The stored count includes two header cells, so 22 cells mean 20 slots. The data may be longer
  // than the stated size; the rest is dropped.
  if (cells < kHeaderCells || cells > kMaxCells || dataSize > std::ssize(data)) return std::nullopt;

  StrTable table(cells - kHeaderCells, dataSize);
  table.used_ = used;
  std::ranges::copy(data.first(dataSize), table.data_.begin());
  for (Slot& slot : table.slots_) {
    io.UnsignedWord(slot.offset);
    io.UnsignedWord(slot.length);
    // IsSound() and AddStrSlot() know an empty slot by its being equal to Slot{}, so a stray
    // length must go.
    if (slot.offset == 0) slot.length = 0;
  }
  if (!io.ok() || !table.IsSound()) return std::nullopt;
  return table;
}

// Every string lies inside the bytes in use, and no two share any.
bool StrTable::IsSound() const {
  std::vector<Slot> byOffset = slots_;
  std::erase(byOffset, Slot{});
  // Length breaks ties: an empty string at the offset of the next one sorts first and does not
  // count as an overlap.
  std::ranges::sort(byOffset, {}, [](Slot slot) { return std::pair(slot.offset, slot.length); });
  int end = 1;
  for (const Slot& slot : byOffset) {
    if (slot.offset < end) return false;
    end = slot.offset + slot.length;
  }
  return end <= used_ && used_ <= std::ssize(data_);
}

Bytes StrTable::IndexBlock() const {
  Bytes bytes;
  RecordWriter io(bytes);
  io.Word(slots_.size() + kHeaderCells);
  io.Reserved(2);
  io.Word(used_);
  io.Word(data_.size());
  for (const Slot& slot : slots_) {
    io.Word(slot.offset);
    io.Word(slot.length);
  }
  return bytes;
}

ByteView StrTable::GetStrEntry(int slot) const {
  if (!IsSlot(slot)) return {};
  return ByteView(data_).subspan(slots_[slot].offset, slots_[slot].length);
}

bool StrTable::SetStrEntry(int slot, ByteView bytes) {
  if (!IsSlot(slot) || used_ - slots_[slot].length + std::ssize(bytes) > kMaxDataSize) return false;
  const Bytes copy(bytes.begin(), bytes.end());  // They may be another entry of this table.
  const int length = static_cast<int>(copy.size());
  if (slots_[slot].offset == 0 || slots_[slot].length != length) {
    DeleteStrEntry(slot);
    // With 100 bytes, 95 of them in use and 10 to add, the block grows to 150. The check at the
    // top ensures that the string fits even when the cap applies.
    if (const int size = static_cast<int>(data_.size()); size - used_ <= length) {
      data_.resize(std::min(std::max(size * 3 / 2, std::max(size, used_) + length), kMaxDataSize));
    }
    slots_[slot] = {used_, length};
    used_ += length;
  }
  std::ranges::copy(copy, data_.begin() + slots_[slot].offset);
  return true;
}

void StrTable::DeleteStrEntry(int slot) {
  if (!IsSlot(slot)) return;
  // Removing 5 bytes at offset 10 moves a string from 15 to 10. For an empty slot offset and
  // length are 0, so nothing changes.
  const Slot gone = std::exchange(slots_[slot], {});
  std::shift_left(data_.begin() + gone.offset, data_.end(), gone.length);
  for (Slot& other : slots_) {
    if (other.offset > gone.offset) other.offset -= gone.length;
  }
  used_ -= gone.length;
}

std::optional<int> StrTable::AddStrSlot() {
  const int first = static_cast<int>(std::ranges::find(slots_, Slot{}) - slots_.begin());
  if (!IsSlot(first)) {
    // 20 slots become 31: 22 cells times 3/2, less 2. At the cap the size stays the same, and the
    // check below reports that no slot is left.
    slots_.resize(std::min((first + kHeaderCells) * 3 / 2, kMaxCells) - kHeaderCells);
  }
  if (!IsSlot(first)) return std::nullopt;
  return first;
}

std::string StrTable::GetText(int slot) const {
  return std::string(TextBeforeZero(GetStrEntry(slot)));
}

bool StrTable::SetText(int slot, std::string_view text) {
  return SetStrEntry(slot, AsBytes(std::string(text) + '\0'));
}

}  // namespace vantrell
