/*
 * Builds, counts, walks and combines sets held as a fixed bit array, one bit per item. Count() and
 * Next() load eight bytes at a time, so the array must be a whole number of 64-bit words. Items()
 * walks a set by feeding each result of Next() back in until it gets kNone.
 */
#include "engine/records/obj_set.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vantrell {

ObjSet::ObjSet(std::initializer_list<ObjNum> items) : ObjSet(Of(items)) {}

ObjSet ObjSet::Of(std::span<const ObjNum> items) {
  ObjSet set;
  for (const ObjNum item : items) set.Add(item);
  return set;
}

// Bytes beyond a whole set are ignored.
ObjSet ObjSet::FromBytes(ByteView bytes) {
  ObjSet set;
  std::ranges::copy(bytes.first(std::min(bytes.size(), set.bytes_.size())), set.bytes_.begin());
  return set;
}

int ObjSet::Count() const {
  int count = 0;
  for (size_t at = 0; at < bytes_.size(); at += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, &bytes_[at], sizeof word);
    count += std::popcount(word);
  }
  return count;
}

ObjNum ObjSet::Next(ObjNum after) const {
  constexpr int kWordBits = 64;
  for (ObjNum item = std::max(after + 1, 0); item < kMaxObjs;) {
    uint64_t word = 0;
    std::memcpy(&word, &bytes_[item / kWordBits * sizeof word], sizeof word);
    // Puts the word's first item in the top bit, so that counting leading zeros runs in item
    // order. With `after` 9 and 12 the next member, the word is shifted left by 10, two zeros
    // lead, and 10 + 2 gives 12.
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    word <<= item % kWordBits;
    if (word != 0) return item + std::countl_zero(word);
    item += kWordBits - item % kWordBits;
  }
  return kNone;
}

std::vector<ObjNum> ObjSet::Items() const {
  std::vector<ObjNum> items;
  for (ObjNum item = Next(kNone); item != kNone; item = Next(item)) items.push_back(item);
  return items;
}

ObjSet& ObjSet::operator|=(const ObjSet& other) {
  for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] |= other.bytes_[i];
  return *this;
}

ObjSet& ObjSet::operator&=(const ObjSet& other) {
  for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] &= other.bytes_[i];
  return *this;
}

ObjSet& ObjSet::operator^=(const ObjSet& other) {
  for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] ^= other.bytes_[i];
  return *this;
}

ObjSet& ObjSet::operator-=(const ObjSet& other) {
  for (size_t i = 0; i < bytes_.size(); ++i) bytes_[i] &= ~other.bytes_[i];
  return *this;
}

}  // namespace vantrell
