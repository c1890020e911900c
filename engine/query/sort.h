// Puts items in the order of up to four fields. Texts compare without regard to case, and items
// that are equal under every key stay in name order.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/records/obj_set.h"
#include "platform/os/hook.h"
#include "platform/os/program_state.h"

namespace vantrell {

struct SortKey {
  FldNum field = kNone;  // A slot below kNameFld ends the list of keys.
  bool descending = false;

  bool operator==(const SortKey&) const = default;
};

inline constexpr int kSortKeys = 4;
using SortKeys = std::array<SortKey, kSortKeys>;

enum class SortStatus {
  kSorted,
  kFailed,  // The items cannot be read, or a key's field cannot be sorted by.
  kCancelled,
};

struct SortedObjs {
  SortStatus status;
  std::vector<ObjNum> items;  // In name order when the sort did not finish.
};

enum class SortMode { kSilent, kWithProgress };

// Told the percentage done; answers false to cancel.
using SortProgress = std::function<bool(int percent)>;

struct SortHooks {
  // Calls `work` once, inside the Sorting Items dialog. Only for sorts that are large enough.
  Hook<void(const std::function<void(const SortProgress&)>& work)> runWithProgress;
};

void DescribeHooks(auto& list, SortHooks& hooks) {
  list("runWithProgress", hooks.runWithProgress);
}

inline SortHooks sortHooks;
inline const HookSet sortHooksReset("sortHooks", sortHooks);

SortedObjs SortObjs(ClassNum category, const SortKeys& keys, const ObjSet& selection,
                    SortMode mode = SortMode::kSilent);

// Puts an item where SortObjs() would, taking it out first if it is in the list, and gives its
// position.
int InsertSortedObj(ClassNum category, const SortKeys& keys, std::vector<ObjNum>& sorted,
                    ObjNum item);

}  // namespace vantrell
