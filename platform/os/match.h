// Dispatch on a variant, one line a case.
#pragma once

#include <type_traits>
#include <variant>

namespace vantrell {

// Calls the case that takes the message's present type. A type without a case is passed over.
template <typename Variant, typename... Cases>
void Match(const Variant& message, Cases... cases) {
  struct AllCases : Cases... {
    using Cases::operator()...;
  } all{cases...};
  std::visit(
      [&](const auto& alternative) {
        if constexpr (std::is_invocable_v<AllCases&, decltype(alternative)>) all(alternative);
      },
      message);
}

}  // namespace vantrell
