/*
 * Packs by extending the current match byte by byte, and writes its code when no longer string is
 * known. The unpacker defines the same strings one step behind, as it sees each one's last byte
 * only in the next code.
 */
#include "exchange/pack/coder.h"

namespace vantrell {

Packer::Packer() : extensions_(kCodeCount << 8, kEndCode) {}

void Packer::Add(ByteView bytes, Bytes& out) {
  for (const uint8_t byte : bytes) {
    if (matched_ != kEndCode) {
      if (const Code longer = Extension(matched_, byte); longer != kEndCode) {
        matched_ = longer;
        continue;
      }
      Learn(matched_, byte);
      Write(matched_, out);
    }
    matched_ = CodeOfByte(byte);
  }
}

void Packer::Finish(Bytes& out) {
  if (matched_ != kEndCode) Write(matched_, out);
  Write(kEndCode, out);
  // The stream is a whole number of code pairs.
  if (bitCount_ != 0) Write(kEndCode, out);
}

void Packer::Learn(Code prefix, uint8_t byte) {
  const Code code = table_.NextCode(prefix);
  if (code == kEndCode) return;
  // Forgets the string that the code stood for until now. A code never used before clears the slot
  // of kEndCode, which no match looks up.
  Extension(table_.Prefix(code), table_.LastByte(code)) = kEndCode;
  table_.Define(code, prefix, byte);
  Extension(prefix, byte) = code;
}

void Packer::Write(Code code, Bytes& out) {
  // Codes 0x102 and 0x042 come out as the bytes 0x10, 0x20 and 0x42.
  bits_ = bits_ << kCodeBits | code;
  for (bitCount_ += kCodeBits; bitCount_ >= 8;) {
    bitCount_ -= 8;
    out.push_back(static_cast<uint8_t>(bits_ >> bitCount_));
  }
}

Unpacker::State Unpacker::Add(ByteView bytes, Bytes& out) {
  for (const uint8_t byte : bytes) {
    if (state_ != State::kWantsMore) break;
    bits_ = bits_ << 8 | byte;
    bitCount_ += 8;
    if (bitCount_ < kCodeBits) continue;
    bitCount_ -= kCodeBits;
    state_ = Expand((bits_ >> bitCount_) % kCodeCount, out);
  }
  return state_;
}

Unpacker::State Unpacker::Expand(Code code, Bytes& out) {
  if (code == kEndCode) return State::kEnded;
  if (!table_.IsDefined(code)) return State::kDamaged;

  const size_t start = out.size();
  out.resize(start + table_.Length(code));
  uint8_t* at = out.data() + out.size();
  for (Code part = code; part != kEndCode; part = table_.Prefix(part))
    *--at = table_.LastByte(part);

  if (unfinished_ != kEndCode) table_.SetLastByte(unfinished_, out[start]);
  // A code can be used right after it is made. Packing AAA writes 66 and 257, and 257 ends with
  // its own first byte.
  if (code == unfinished_) out.back() = out[start];

  unfinished_ = table_.NextCode(code);
  if (unfinished_ != kEndCode) table_.Define(unfinished_, code, 0);
  return State::kWantsMore;
}

}  // namespace vantrell
