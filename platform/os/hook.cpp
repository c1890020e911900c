#include "platform/os/hook.h"

#include <algorithm>

namespace vantrell {
namespace {

struct Registered {
  std::string_view name;
  const std::byte* at;
  size_t size;
  std::function<void(HookList&)> describe;
};

// Made on first use, since the sets register themselves while the program's statics are made.
std::vector<Registered>& Sets() {
  static std::vector<Registered> sets;
  return sets;
}

}  // namespace

void HookSet::Register(std::string_view name, const void* hooks, size_t size,
                       std::function<void(HookList&)> describe) {
  Sets().push_back({name, static_cast<const std::byte*>(hooks), size, std::move(describe)});
}

std::vector<HookState> HookSet::All() {
  std::vector<HookState> states;
  for (const Registered& set : Sets()) {
    HookList list;
    set.describe(list);
    std::ranges::sort(list.entries_, {}, &HookList::Entry::at);
    // The members, in their order, must tile the struct from its first byte to its last.
    const std::byte* next = set.at;
    for (const HookList::Entry& entry : list.entries_) {
      if (entry.at != next) break;
      next += entry.size;
      states.push_back({std::string(set.name) + "." + std::string(entry.member), entry.filled});
    }
    if (next != set.at + set.size) {
      states.push_back(
          {std::string(set.name) + ": a member that DescribeHooks() does not name once", false});
    }
  }
  return states;
}

}  // namespace vantrell
