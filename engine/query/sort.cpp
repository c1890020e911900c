/*
 * Sorts items by turning the key fields of each into one byte string and ordering the strings.
 * SortObjs starts from the order by name, and RadixOrder leaves equal keys as they stood, so that
 * order settles ties. InsertSortedObj compares the same bytes and follows the same rule for ties,
 * which lets it place one item in a list that SortObjs has made. When sorting fails or is
 * cancelled, the list by name comes back with the status.
 */
#include "engine/query/sort.h"

#include <algorithm>

#include "engine/items/obj_order.h"
#include "engine/query/radix_order.h"
#include "engine/query/sort_field.h"

namespace vantrell {
namespace {

constexpr int kMaxSilentWork = 500;
constexpr size_t kItemsPerReport = 100;

using SortFields = std::vector<SortField>;

std::optional<SortFields> ResolveKeys(ClassNum category, const SortKeys& keys) {
  SortFields fields;
  for (const SortKey& key : keys) {
    // The first key without a field ends the list, and keys after it are ignored.
    if (key.field < kNameFld) break;
    const std::optional<SortField> field = SortField::For(category, key);
    if (!field) return std::nullopt;
    fields.push_back(*field);
  }
  return fields;
}

// The name order that settles ties takes the direction of the name, if that is a key.
bool TiesDescend(const SortFields& fields) {
  const auto name = std::ranges::find_if(fields, &SortField::IsName);
  return name != fields.end() && name->descending();
}

void AppendSortBytes(const SortFields& fields, ObjNum item, std::string& bytes) {
  for (const SortField& field : fields) field.AppendSortBytes(item, bytes);
}

// Nothing when it is cancelled. Reading the values is nearly all of the work.
std::optional<std::vector<ObjNum>> SortByFields(const SortFields& fields,
                                                const std::vector<ObjNum>& items,
                                                const SortProgress& progress) {
  std::string bytes;
  // Holds one entry more than there are items, so that each key has an end: keys of 3 and 2 bytes
  // give 0, 3, 5.
  std::vector<size_t> starts{0};
  for (size_t n = 0; n < items.size(); ++n) {
    const bool reports = progress && n % kItemsPerReport == 0;
    // With 400 items this reports 0, 25, 50 and 75 percent. A false answer cancels the sort.
    if (reports && !progress(static_cast<int>(n * 100 / items.size()))) return std::nullopt;
    AppendSortBytes(fields, items[n], bytes);
    starts.push_back(bytes.size());
  }
  // The views are made only now that `bytes` has stopped growing, since growth can move its
  // buffer.
  std::vector<std::string_view> keys(items.size());
  for (size_t n = 0; n < items.size(); ++n)
    keys[n] = {&bytes[starts[n]], starts[n + 1] - starts[n]};

  std::vector<int> order = RadixOrder(keys);
  // RadixOrder gives positions in `items`, which are exchanged here for the item numbers.
  for (int& entry : order) entry = items[entry];
  if (progress) progress(100);
  return order;
}

bool IsWorthProgress(const SortFields& fields, int count) {
  int weight = 0;
  for (const SortField& field : fields) weight += field.Weight();
  // With a total weight of 5, 101 items make 500 and stay silent, and 102 make 505 and show
  // progress.
  return (count - 1) * weight > kMaxSilentWork;
}

}  // namespace

SortedObjs SortObjs(ClassNum category, const SortKeys& keys, const ObjSet& selection,
                    SortMode mode) {
  std::vector<ObjNum> byName = GetObjsInOrder(category, selection);
  const std::optional<SortFields> fields = ResolveKeys(category, keys);
  if (!fields || !LoadObjOrder(category)) return {SortStatus::kFailed, std::move(byName)};
  if (TiesDescend(*fields)) std::ranges::reverse(byName);

  // Stays empty if the work is broken off, which is how a cancelled sort is told from a finished
  // one.
  std::optional<std::vector<ObjNum>> sorted;
  const auto work = [&](const SortProgress& progress) {
    sorted = SortByFields(*fields, byName, progress);
  };
  if (mode == SortMode::kWithProgress && sortHooks.runWithProgress &&
      IsWorthProgress(*fields, static_cast<int>(byName.size()))) {
    sortHooks.runWithProgress(work);
  } else {
    work(nullptr);
  }
  if (!sorted) return {SortStatus::kCancelled, std::move(byName)};
  return {SortStatus::kSorted, std::move(*sorted)};
}

int InsertSortedObj(ClassNum category, const SortKeys& keys, std::vector<ObjNum>& sorted,
                    ObjNum item) {
  // An item that is in the list already is taken out first, so it moves instead of appearing
  // twice.
  std::erase(sorted, item);
  // If the keys cannot be resolved, all byte strings are empty and equal, and the place goes by
  // name alone.
  const SortFields fields = ResolveKeys(category, keys).value_or(SortFields());
  std::string own;
  AppendSortBytes(fields, item, own);
  const auto goesBefore = [&](ObjNum other) {
    std::string bytes;
    AppendSortBytes(fields, other, bytes);
    if (bytes != own) return bytes < own;
    const bool earlierByName = GetObjOrderPos(category, other) < GetObjOrderPos(category, item);
    // The comparison turns the name order around when ties descend, to match the reversed list in
    // SortObjs.
    return earlierByName != TiesDescend(fields);
  };
  // The binary search relies on `sorted` being in the order of these same keys.
  const auto place = sorted.insert(std::ranges::partition_point(sorted, goesBefore), item);
  return static_cast<int>(place - sorted.begin());
}

}  // namespace vantrell
