#include "engine/query/sort.h"

#include <algorithm>
#include <numeric>

#include "engine/items/obj_order.h"
#include "engine/query/sort_field.h"

namespace vantrell {
namespace {

constexpr int kMaxSilentWork = 500;
constexpr size_t kItemsPerReport = 100;

using SortFields = std::vector<SortField>;

std::optional<SortFields> ResolveKeys(ClassNum category, const SortKeys& keys) {
  SortFields fields;
  for (const SortKey& key : keys) {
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

// Refines an order key by key. A value is read only for items that the earlier keys left equal.
class Refiner {
 public:
  Refiner(std::vector<ObjNum> items, const SortProgress& progress)
      : items_(std::move(items)), progress_(progress) {}

  // Nothing when it is cancelled.
  std::optional<std::vector<ObjNum>> Sort(const SortFields& fields) && {
    total_ = fields.size() * items_.size();
    ties_ = {items_};
    for (size_t key = 0; key < fields.size(); ++key) {
      for (const std::span<ObjNum> run : std::exchange(ties_, {})) {
        if (!ReadValues(fields[key], run, key * items_.size())) return std::nullopt;
        SortRun(fields[key], run);
      }
    }
    if (progress_) progress_(100);
    return std::move(items_);
  }

 private:
  bool ReadValues(const SortField& field, std::span<const ObjNum> run, size_t earlierKeys) {
    values_.clear();
    values_.reserve(run.size());
    for (const ObjNum& item : run) {
      values_.push_back(field.Read(item));
      if (!progress_ || ++read_ % kItemsPerReport != 0) continue;
      const size_t done = earlierKeys + (&item - items_.data());
      if (!progress_(static_cast<int>(done * 100 / total_))) return false;
    }
    return true;
  }

  void SortRun(const SortField& field, std::span<ObjNum> run) {
    const auto isBefore = [&](int a, int b) { return field.Compare(values_[a], values_[b]) < 0; };
    order_.resize(run.size());
    std::iota(order_.begin(), order_.end(), 0);
    if (!std::ranges::is_sorted(order_, isBefore)) std::ranges::stable_sort(order_, isBefore);

    for (size_t first = 0, end = 1; end <= run.size(); ++end) {
      if (end < run.size() && !isBefore(order_[first], order_[end])) continue;
      if (end - first > 1) ties_.push_back(run.subspan(first, end - first));
      first = end;
    }
    for (int& entry : order_) entry = run[entry];
    std::ranges::copy(order_, run.begin());
  }

  std::vector<ObjNum> items_;
  const SortProgress& progress_;
  size_t total_ = 0;
  size_t read_ = 0;
  std::vector<std::span<ObjNum>> ties_;  // Runs of items that are equal so far.
  std::vector<SortValue> values_;        // Of the run in work.
  std::vector<int> order_;
};

bool IsWorthProgress(const SortFields& fields, int count) {
  int weight = 0;
  for (const SortField& field : fields) weight += field.Weight();
  return (count - 1) * weight > kMaxSilentWork;
}

}  // namespace

SortedObjs SortObjs(ClassNum category, const SortKeys& keys, const ObjSet& selection,
                    SortMode mode) {
  std::vector<ObjNum> byName = GetObjsInOrder(category, selection);
  const std::optional<SortFields> fields = ResolveKeys(category, keys);
  if (!fields || !LoadObjOrder(category)) return {SortStatus::kFailed, std::move(byName)};
  if (TiesDescend(*fields)) std::ranges::reverse(byName);

  std::optional<std::vector<ObjNum>> sorted;
  const auto work = [&](const SortProgress& progress) {
    sorted = Refiner(byName, progress).Sort(*fields);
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
  std::erase(sorted, item);
  const SortFields fields = ResolveKeys(category, keys).value_or(SortFields());
  const auto goesBefore = [&](ObjNum other) {
    for (const SortField& field : fields) {
      if (const int order = field.Compare(field.Read(other), field.Read(item))) return order < 0;
    }
    const bool earlierByName = GetObjOrderPos(category, other) < GetObjOrderPos(category, item);
    return earlierByName != TiesDescend(fields);
  };
  const auto place = sorted.insert(std::ranges::partition_point(sorted, goesBefore), item);
  return static_cast<int>(place - sorted.begin());
}

}  // namespace vantrell
