// A set of the items of one category.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "engine/types.h"
#include "platform/os/bytes.h"

namespace vantrell {

// Item n is bit 0x80 >> (n % 8) of byte n / 8, in memory as in the connection files.
// A number that is no item number is in no set and cannot be added.
class ObjSet {
 public:
  static constexpr size_t SizeFor(int capacity) { return (capacity - 1) / 8 + 1; }

  ObjSet() = default;
  ObjSet(std::initializer_list<ObjNum> items);
  static ObjSet Of(std::span<const ObjNum> items);
  static ObjSet FromBytes(ByteView bytes);  // Fewer bytes than a whole set are zero-extended.

  bool Has(ObjNum item) const { return IsObjNum(item) && (bytes_[item / 8] & Bit(item)) != 0; }
  void Add(ObjNum item) { Set(item, true); }
  void Remove(ObjNum item) { Set(item, false); }
  void Set(ObjNum item, bool member) {
    if (Has(item) != member && IsObjNum(item)) bytes_[item / 8] ^= Bit(item);
  }

  bool Empty() const { return Next(kNone) == kNone; }
  int Count() const;
  ObjNum Next(ObjNum after) const;    // The lowest member above `after`, or kNone.
  std::vector<ObjNum> Items() const;  // Ascending.
  // The stored form for a category of this capacity.
  ByteView BytesFor(int capacity) const { return ByteView(bytes_).first(SizeFor(capacity)); }

  ObjSet& operator|=(const ObjSet& other);
  ObjSet& operator&=(const ObjSet& other);
  ObjSet& operator^=(const ObjSet& other);
  ObjSet& operator-=(const ObjSet& other);
  friend ObjSet operator|(ObjSet a, const ObjSet& b) { return a |= b; }
  friend ObjSet operator&(ObjSet a, const ObjSet& b) { return a &= b; }
  friend ObjSet operator^(ObjSet a, const ObjSet& b) { return a ^= b; }
  friend ObjSet operator-(ObjSet a, const ObjSet& b) { return a -= b; }
  bool operator==(const ObjSet&) const = default;

 private:
  static constexpr uint8_t Bit(ObjNum item) { return 0x80 >> item % 8; }

  std::array<uint8_t, kMaxObjs / 8> bytes_{};
};

}  // namespace vantrell
