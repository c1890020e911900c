// How lower code calls upward without knowing whom it calls.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/os/program_state.h"

namespace vantrell {

// A function that may be left unset; calling it then does nothing and gives a zero result.
template <typename Signature>
class Hook;

template <typename Result, typename... Args>
class Hook<Result(Args...)> {
 public:
  Hook& operator=(std::function<Result(Args...)> function) {
    function_ = std::move(function);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(function_); }
  Result operator()(Args... args) const {
    return function_ ? function_(std::forward<Args>(args)...) : Result();
  }

 private:
  std::function<Result(Args...)> function_;
};

// Whether one hook of a HookSet has been given its function.
struct HookState {
  std::string name;  // As "engineHooks.broadcast".
  bool filled = false;
};

// What DescribeHooks() is told of each member of a struct of hooks.
class HookList {
 public:
  template <typename Signature>
  void operator()(std::string_view member, const Hook<Signature>& hook) {
    Add(member, static_cast<bool>(hook), &hook, sizeof(hook));
  }

 private:
  friend class HookSet;
  struct Entry {
    std::string_view member;
    bool filled;
    const std::byte* at;
    size_t size;
  };
  void Add(std::string_view member, bool filled, const void* at, size_t size) {
    entries_.push_back({member, filled, static_cast<const std::byte*>(at), size});
  }
  std::vector<Entry> entries_;
};

// A struct of hooks that app/ fills at start-up. It is made only of hooks, and beside it a
// DescribeHooks() names each of them, as a stored record's Layout() names its fields:
//
//   void DescribeHooks(auto& list, FormHooks& hooks) { list("formDeleted", hooks.formDeleted); }
//   inline const HookSet formHooksReset("formHooks", formHooks);
//
// The set returns the struct to its start with the program's state, and All() lets a test find
// every hook that was left unset.
class HookSet {
 public:
  // Only for objects with static storage, as a StateReset.
  template <typename Hooks>
  HookSet(std::string_view name, Hooks& hooks) : reset_(StateReset::ToStart(hooks)) {
    Register(name, &hooks, sizeof(Hooks), [&hooks](HookList& list) { DescribeHooks(list, hooks); });
  }
  HookSet(const HookSet&) = delete;
  HookSet& operator=(const HookSet&) = delete;

  // Every hook of every set. A struct whose DescribeHooks() leaves a member out, or names one
  // twice, gives that as a hook that is not filled.
  static std::vector<HookState> All();

 private:
  static void Register(std::string_view name, const void* hooks, size_t size,
                       std::function<void(HookList&)> describe);

  StateReset reset_;
};

}  // namespace vantrell
