// Raw bytes, and the two ways of looking at a text as bytes and back.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vantrell {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;
using ByteSpan = std::span<uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The text that starts at the first byte and ends before the first zero, or with the bytes.
inline std::string_view TextBeforeZero(ByteView bytes) {
  const std::string_view text = AsText(bytes);
  return text.substr(0, text.find('\0'));
}

// Little-endian numbers at an offset that the caller has checked.
inline uint16_t GetWord(ByteView bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

inline uint32_t GetLong(ByteView bytes, size_t at) {
  return GetWord(bytes, at) | static_cast<uint32_t>(GetWord(bytes, at + 2)) << 16;
}

inline void PutWord(ByteSpan bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<uint8_t>(value);
  bytes[at + 1] = static_cast<uint8_t>(value >> 8);
}

inline void PutLong(ByteSpan bytes, size_t at, uint32_t value) {
  PutWord(bytes, at, static_cast<uint16_t>(value));
  PutWord(bytes, at + 2, static_cast<uint16_t>(value >> 16));
}

}  // namespace vantrell
