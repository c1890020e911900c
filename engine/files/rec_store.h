// The record store: numbered records of any length in one file, each in a run of blocks and
// under a check word. It holds long texts, connection sets, attribute texts and agents, and needs
// no open database.
//
// Wherever a write fails or the program is stopped, the record under way is whole, old or new,
// and every other record is as it was.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/files/block_map.h"
#include "engine/files/data_file.h"

namespace vantrell {

inline constexpr int kMedBlockSize = 128;
inline constexpr int kLnkBlockSize = 16;

struct RecFileShape {
  int blockSize;  // These two are for a new file; an old one keeps its own.
  int slotCount;
  bool codesBitRuns = false;  // Records are stored run-length coded where that is shorter.
};

inline constexpr RecFileShape kClassResShape{32, 520};
inline constexpr RecFileShape kRuleFileShape{128, 30};

class RecStore {
 public:
  // Cuts an open data file to its six header bytes and lays it out as an empty store.
  [[nodiscard]] static std::optional<RecStore> CreateRecFile(os::File file, RecFileShape shape);
  // A file that holds no more than its six header bytes is laid out first.
  [[nodiscard]] static std::optional<RecStore> Open(os::File file, RecFileShape shape);
  [[nodiscard]] static std::optional<RecStore> Open(const Path& path, DataMode mode,
                                                    RecFileShape shape);

  // No bytes for an empty slot or one beyond the table; nothing for an unreadable record.
  [[nodiscard]] std::optional<Bytes> ReadRec(int n) const;
  // At most 255 blocks less four bytes. No bytes at all delete the record.
  [[nodiscard]] bool WriteRec(int n, ByteView data);
  [[nodiscard]] bool DeleteRec(int n);
  [[nodiscard]] bool DeleteRecSet(std::span<const int> records);  // In one write.

  [[nodiscard]] bool Sync() { return file_.Sync(); }

 private:
  struct Slot {
    static constexpr size_t kStoredSize = 4;
    static Slot Unpack(uint32_t entry);
    uint32_t Pack() const;
    bool InUse() const { return blocks.first != 0; }
    // Whether this entry would find a record that was written for the other.
    bool Serves(const Slot& other) const;

    BlockRun blocks;
    bool coded = false;
  };

  RecStore(os::File file, bool codesBitRuns) : file_(std::move(file)), codes_(codesBitRuns) {}

  bool Load(uint64_t fileSize);
  bool HasRec(int n) const;
  uint32_t BlocksFor(uint64_t bytes) const;
  uint32_t TableBlocks(size_t slotCount) const;
  uint32_t EndBlock() const;
  std::optional<Bytes> ReadStored(const Slot& slot) const;
  uint32_t ChoosePlace(const Slot& old, uint32_t count);
  bool PutRec(int n, const Slot& slot, ByteView stored);
  bool PutRecByDetour(int n, const Slot& slot, ByteView stored);
  bool SetSlot(int n, const Slot& slot);
  bool GrowSlotTable(size_t slotCount);

  os::File file_;
  bool codes_;
  uint32_t blockSize_ = 0;
  uint32_t growthStep_ = 0;
  uint64_t fileSize_ = 0;
  std::vector<Slot> slots_;
  BlockMap blocks_;
};

}  // namespace vantrell
