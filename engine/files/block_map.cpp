/*
 * Keeps free space as everything from top_ on plus the gaps below it. Each gap stands in two
 * indexes, by first block and by size, which AddGap and RemoveGap change together. Release merges
 * neighbours, so no two gaps touch and none ends at top_.
 */
#include "engine/files/block_map.h"

#include <algorithm>

namespace vantrell {

bool BlockMap::IsFree(BlockRun run) const {
  if (run.first >= top_) return true;
  const std::optional<BlockRun> gap = GapAround(run.first);
  return gap && run.end() <= gap->end();
}

std::optional<uint32_t> BlockMap::FindFreeBlocks(uint32_t count) const {
  // No gap of this size sorts before {count, 0}. With gaps of 3 blocks at 20 and of 5 at 8 and 30,
  // a count of 4 gives 8.
  const auto best = gapSizes_.lower_bound({count, 0});
  if (best == gapSizes_.end()) return std::nullopt;
  return best->second;
}

void BlockMap::Take(BlockRun run) {
  run = Clipped(run);
  if (run.count == 0) return;
  if (const std::optional<BlockRun> gap = GapAround(run.first)) {
    RemoveGap(*gap);
    AddGap(gap->first, run.first);
    AddGap(run.end(), gap->end());
  } else {
    AddGap(top_, run.first);
    top_ = run.end();
  }
}

void BlockMap::Release(BlockRun run) {
  run = Clipped(run);
  if (run.count == 0) return;
  uint32_t first = run.first;
  uint32_t end = run.end();
  // For block 0 this wraps to the highest number, which lies in no gap.
  if (const std::optional<BlockRun> before = GapAround(first - 1)) {
    RemoveGap(*before);
    first = before->first;
  }
  if (const std::optional<BlockRun> after = GapAround(end)) {
    RemoveGap(*after);
    end = after->end();
  }
  // With top_ at 20 and a gap from 10 to 14, releasing 14 to 20 lowers top_ to 10.
  if (end == top_) {
    top_ = first;
  } else {
    AddGap(first, end);
  }
}

BlockRun BlockMap::Clipped(BlockRun run) const {
  const uint32_t first = std::max(run.first, floor_);
  // With a floor of 4, blocks 2 to 6 become 4 to 6; a run wholly below it gets count 0.
  return {first, std::max(run.end(), first) - first};
}

std::optional<BlockRun> BlockMap::GapAround(uint32_t block) const {
  auto after = gaps_.upper_bound(block);
  if (after == gaps_.begin()) return std::nullopt;
  const auto [first, count] = *--after;
  if (block >= first + count) return std::nullopt;
  return BlockRun{first, count};
}

void BlockMap::AddGap(uint32_t first, uint32_t end) {
  if (end <= first) return;
  gaps_[first] = end - first;
  gapSizes_.emplace(end - first, first);
}

void BlockMap::RemoveGap(BlockRun gap) {
  gaps_.erase(gap.first);
  gapSizes_.erase({gap.count, gap.first});
}

}  // namespace vantrell
