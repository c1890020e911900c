// The dictionary that the packer and the unpacker each build from the same codes, and so keep in
// step. Once it is full, each new string takes the code of the oldest string that is no prefix.
#pragma once

#include <array>
#include <cstdint>

namespace vantrell {

using Code = uint16_t;

inline constexpr int kCodeBits = 12;
inline constexpr int kCodeCount = 1 << kCodeBits;
inline constexpr Code kEndCode = 0;  // Ends the stream; elsewhere it stands for "no code".
inline constexpr Code kFirstStringCode = 257;

constexpr Code CodeOfByte(uint8_t byte) {
  return byte + 1;
}

class CodeTable {
 public:
  CodeTable();

  bool IsDefined(Code code) const { return code != kEndCode && code < nextFree_; }
  Code Prefix(Code code) const { return entries_[code].prefix; }
  uint8_t LastByte(Code code) const { return entries_[code].lastByte; }
  int Length(Code code) const { return entries_[code].length; }

  // The code that the next string made from `prefix` will get. It is never `prefix` itself, which
  // could not be expanded afterwards: the next oldest is taken, or kEndCode if there is no other.
  Code NextCode(Code prefix) const;

  // Gives `code`, the answer of NextCode(prefix), its new string.
  void Define(Code code, Code prefix, uint8_t lastByte);
  // The unpacker learns a string's last byte only from the code that follows.
  void SetLastByte(Code code, uint8_t byte) { entries_[code].lastByte = byte; }

 private:
  // The leaves form a ring through the entry of kEndCode, whose `newer` is the oldest leaf.
  struct Entry {
    Code prefix = kEndCode;
    Code newer = kEndCode;
    Code older = kEndCode;
    uint16_t children = 0;
    uint16_t length = 0;
    uint8_t lastByte = 0;
  };

  void AddLeaf(Code code);
  void RemoveLeaf(Code code);

  std::array<Entry, kCodeCount> entries_;
  Code nextFree_ = kFirstStringCode;
};

}  // namespace vantrell
