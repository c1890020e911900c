#include "engine/files/name_hash.h"

#include <array>

namespace vantrell {
namespace {

// The powers of 45 modulo 257, a permutation of the bytes. Stored files depend on it.
constexpr std::array<uint8_t, 256> kTable = [] {
  std::array<uint8_t, 256> table{};
  int power = 1;
  for (uint8_t& entry : table) {
    entry = static_cast<uint8_t>(power);
    power = power * 45 % 257;
  }
  return table;
}();

}  // namespace

uint16_t HashName16(ByteView bytes) {
  const uint8_t first = bytes.empty() ? 0 : bytes.front();
  uint8_t high = kTable[first];
  uint8_t low = kTable[(first + 1) % 255];
  for (size_t i = 1; i < bytes.size(); ++i) {
    high = kTable[high ^ bytes[i]];
    low = kTable[low ^ bytes[i]];
  }
  return static_cast<uint16_t>(high << 8 | low);
}

}  // namespace vantrell
