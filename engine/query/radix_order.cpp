#include "engine/query/radix_order.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace vantrell {
namespace {

// So few keys are quicker to compare than to deal into buckets.
constexpr size_t kMaxCompared = 16;
constexpr size_t kBuckets = 257;  // The keys that have ended, then one for each byte.

// Keys that agree in their first `depth` bytes.
struct Run {
  std::span<int> indexes;
  size_t depth;
};

void SortByComparing(std::span<const std::string_view> keys, Run run) {
  std::ranges::sort(run.indexes, [&](int a, int b) {
    const int order = keys[a].substr(run.depth).compare(keys[b].substr(run.depth));
    return order != 0 ? order < 0 : a < b;
  });
}

// Sorts a run by its next byte, and adds the runs that still agree after it to `pending`.
void Deal(std::span<const std::string_view> keys, Run run, std::vector<Run>& pending) {
  const auto bucketOf = [&](int index) {
    return run.depth < keys[index].size() ? 1 + static_cast<uint8_t>(keys[index][run.depth]) : 0;
  };
  std::array<uint32_t, kBuckets> places{};
  for (const int index : run.indexes) ++places[bucketOf(index)];
  uint32_t start = 0;
  for (size_t bucket = 0; start < run.indexes.size(); ++bucket) {
    const uint32_t count = places[bucket];
    if (bucket > 0 && count > 1)
      pending.push_back({run.indexes.subspan(start, count), run.depth + 1});
    if (count == run.indexes.size()) return;
    places[bucket] = start;
    start += count;
  }
  const std::vector<int> before(run.indexes.begin(), run.indexes.end());
  for (const int index : before) run.indexes[places[bucketOf(index)]++] = index;
}

}  // namespace

std::vector<int> RadixOrder(std::span<const std::string_view> keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  for (std::vector<Run> pending{{order, 0}}; !pending.empty();) {
    const Run run = pending.back();
    pending.pop_back();
    if (run.indexes.size() <= kMaxCompared) {
      SortByComparing(keys, run);
    } else {
      Deal(keys, run, pending);
    }
  }
  return order;
}

}  // namespace vantrell
