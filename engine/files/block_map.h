// Which blocks of a record store are free.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace vantrell {

struct BlockRun {
  uint32_t first = 0;
  uint32_t count = 0;

  uint32_t end() const { return first + count; }
  bool Overlaps(BlockRun other) const { return first < other.end() && other.first < end(); }
};

// Blocks below the floor belong to the slot table and are never handed out; runs are clipped to
// it. A gap is a free run that a used block ends.
class BlockMap {
 public:
  explicit BlockMap(uint32_t floor = 0) : floor_(floor), top_(floor) {}

  // Everything from this block on is free.
  uint32_t top() const { return top_; }
  bool IsFree(BlockRun run) const;
  // The first block of the smallest gap of at least `count` blocks, the earliest of its size.
  std::optional<uint32_t> FindFreeBlocks(uint32_t count) const;

  void Take(BlockRun run);     // It must be free.
  void Release(BlockRun run);  // It must have been taken.

 private:
  BlockRun Clipped(BlockRun run) const;
  std::optional<BlockRun> GapAround(uint32_t block) const;
  void AddGap(uint32_t first, uint32_t end);
  void RemoveGap(BlockRun gap);

  uint32_t floor_;
  uint32_t top_;
  std::map<uint32_t, uint32_t> gaps_;                 // First block to count.
  std::set<std::pair<uint32_t, uint32_t>> gapSizes_;  // Count and first block.
};

}  // namespace vantrell
