/*
 * Packs a bit set into runs of equal bits and unpacks it again. Bits count from the highest of
 * each byte. The first byte of a run holds the bit value on top, then a flag for a second length
 * byte, then six bits of length. Since each run carries its own value, one beyond 16383 bits is
 * simply split.
 */
#include "engine/files/bit_runs.h"

#include <algorithm>
#include <bit>

namespace vantrell {
namespace {

constexpr uint8_t kMethodPlain = 0;
constexpr uint8_t kMethodRuns = 1;
constexpr size_t kLengthAt = 1;
constexpr size_t kHeadSize = 3;

constexpr uint8_t kOnes = 0x80;
constexpr uint8_t kTwoBytes = 0x40;
constexpr size_t kMaxShortRun = 0x3F;
constexpr size_t kMaxRun = 0x3FFF;

constexpr uint8_t BitMask(size_t bit) {
  return 0x80 >> bit % 8;
}

// The first bit from `bit` on that differs from the run's, or the number of bits.
size_t EndOfRun(ByteView bytes, size_t bit, bool ones) {
  for (size_t at = bit / 8; at < bytes.size(); ++at) {
    uint8_t differing = ones ? ~bytes[at] : bytes[at];
    // Bits before the start are cleared so that they cannot end the run: from bit 3 the mask is
    // 0x1F.
    if (at == bit / 8) differing &= 0xFF >> bit % 8;
    if (differing != 0) return at * 8 + std::countl_zero(differing);
  }
  return bytes.size() * 8;
}

}  // namespace

std::optional<Bytes> EncodeBitRuns(ByteView plain) {
  Bytes coded{kMethodRuns, 0, 0};
  PutWord(coded, kLengthAt, static_cast<uint16_t>(plain.size()));
  for (size_t bit = 0; bit < plain.size() * 8 && coded.size() < plain.size();) {
    const bool ones = (plain[bit / 8] & BitMask(bit)) != 0;
    const size_t run = std::min(EndOfRun(plain, bit, ones) - bit, kMaxRun);
    const uint8_t kind = ones ? kOnes : 0;
    if (run <= kMaxShortRun) {
      coded.push_back(static_cast<uint8_t>(kind | run));
    } else {
      // High bits of the length come first: 300 ones (0x12C) become 0xC1 and 0x2C.
      coded.push_back(static_cast<uint8_t>(kind | kTwoBytes | run >> 8));
      coded.push_back(static_cast<uint8_t>(run));
    }
    bit += run;
  }
  // Also drops a coding that the loop gave up halfway, and empty input, whose head alone is
  // longer.
  if (coded.size() >= plain.size()) return std::nullopt;
  return coded;
}

std::optional<Bytes> DecodeBitRuns(ByteView coded) {
  if (coded.size() < kHeadSize) return std::nullopt;
  if (coded.front() == kMethodPlain) return Bytes(coded.begin() + kHeadSize, coded.end());
  if (coded.front() != kMethodRuns) return std::nullopt;

  Bytes plain(GetWord(coded, kLengthAt));
  size_t bit = 0;
  for (size_t at = kHeadSize; at < coded.size();) {
    const uint8_t code = coded[at++];
    size_t run = code & kMaxShortRun;
    if (code & kTwoBytes) {
      if (at == coded.size()) return std::nullopt;
      run = run << 8 | coded[at++];
    }
    const size_t end = bit + run;
    // Checked before any bit is set, so a damaged length cannot reach past the end.
    if (run == 0 || end > plain.size() * 8) return std::nullopt;
    // Runs of zeros need no work, as the bytes start at zero.
    for (; (code & kOnes) && bit < end; ++bit) plain[bit / 8] |= BitMask(bit);
    bit = end;
  }
  if (bit != plain.size() * 8) return std::nullopt;
  return plain;
}

}  // namespace vantrell
