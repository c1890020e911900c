// Dispatch on a variant, one line a case.
#pragma once

#include <type_traits>
#include <variant>

namespace vantrell {

// Calls the case that takes the message's present type, and tells whether the message was
// handled: a case may say so by returning a bool, and a type without a case is not handled.
template <typename Variant, typename... Cases>
bool Match(const Variant& message, Cases... cases) {
  struct AllCases : Cases... {
    using Cases::operator()...;
  } all{cases...};
  return std::visit(
      [&](const auto& alternative) {
        if constexpr (!std::is_invocable_v<AllCases&, decltype(alternative)>) {
          return false;
        } else if constexpr (std::is_same_v<decltype(all(alternative)), bool>) {
          return all(alternative);
        } else {
          all(alternative);
          return true;
        }
      },
      message);
}

}  // namespace vantrell
