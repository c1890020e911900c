// The one 16-bit hash of the file formats: index keys, record check words, password checks.
#pragma once

#include <cstdint>

#include "platform/os/bytes.h"

namespace vantrell {

// No bytes at all hash like a single zero byte, the terminator of an empty text.
uint16_t HashName16(ByteView bytes);

inline uint16_t HashName16(std::string_view text) {
  return HashName16(AsBytes(text));
}

}  // namespace vantrell
