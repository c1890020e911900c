// The string store: numbered byte strings in memory, in an index block and a data block that are
// also a stored format. An agent keeps its texts in one. A copy is independent of its source.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os/bytes.h"

namespace vantrell {

class StrTable {
 public:
  // The default sizes are those of a new agent's table. Both grow on demand.
  StrTable() : StrTable(20, 100) {}
  StrTable(int slotCount, int dataSize) : slots_(slotCount), data_(dataSize) {}

  // Nothing when the blocks are damaged.
  [[nodiscard]] static std::optional<StrTable> FromBlocks(ByteView index, ByteView data);
  Bytes IndexBlock() const;
  const Bytes& DataBlock() const { return data_; }

  // No bytes for an empty slot or one beyond the table. The view lasts until the next change.
  ByteView GetStrEntry(int slot) const;
  // Fails, and keeps the old string, for a slot beyond the table or beyond 65535 bytes in all.
  [[nodiscard]] bool SetStrEntry(int slot, ByteView bytes);
  void DeleteStrEntry(int slot);
  // The first empty slot, after growing the table if need be. It stays empty until it is set.
  [[nodiscard]] std::optional<int> AddStrSlot();

  // For entries that hold a text and its terminating zero.
  std::string GetText(int slot) const;
  [[nodiscard]] bool SetText(int slot, std::string_view text);

  bool operator==(const StrTable&) const = default;

 private:
  struct Slot {
    int offset = 0;  // 0 in an empty slot; byte 0 of the data block is never used.
    int length = 0;

    bool operator==(const Slot&) const = default;
  };

  bool IsSlot(int slot) const { return slot >= 0 && slot < std::ssize(slots_); }
  bool IsSound() const;

  std::vector<Slot> slots_;
  Bytes data_;
  int used_ = 1;
};

}  // namespace vantrell
