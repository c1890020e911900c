// Orders byte strings in a time that grows only with their total length.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vantrell {

// The indexes of the keys in ascending order of their bytes, equal keys by index.
std::vector<int> RadixOrder(std::span<const std::string_view> keys);

}  // namespace vantrell
