// LZW with 12-bit codes, most significant bit first. Both directions take their input in pieces
// of any size and append what they produce to `out`.
#pragma once

#include <vector>

#include "exchange/pack/code_table.h"
#include "platform/os/bytes.h"

namespace vantrell {

class Packer {
 public:
  Packer();

  void Add(ByteView bytes, Bytes& out);
  void Finish(Bytes& out);  // Writes the last code, the end code and the fill bits.

 private:
  Code& Extension(Code prefix, uint8_t byte) { return extensions_[prefix << 8 | byte]; }
  void Learn(Code prefix, uint8_t byte);
  void Write(Code code, Bytes& out);

  CodeTable table_;
  std::vector<Code> extensions_;  // The code of each string one byte longer, if it has one.
  Code matched_ = kEndCode;
  uint32_t bits_ = 0;
  int bitCount_ = 0;
};

class Unpacker {
 public:
  enum class State { kWantsMore, kEnded, kDamaged };

  // Whatever follows the end code, or a code that means nothing, is not looked at.
  State Add(ByteView bytes, Bytes& out);

 private:
  State Expand(Code code, Bytes& out);

  CodeTable table_;
  State state_ = State::kWantsMore;
  Code unfinished_ = kEndCode;  // Made by the previous code, and still without its last byte.
  uint32_t bits_ = 0;
  int bitCount_ = 0;
};

}  // namespace vantrell
