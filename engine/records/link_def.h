// A connection's records in links.pim.
#pragma once

#include <string>

#include "engine/types.h"

namespace vantrell {

// One end of a connection. Ends 2k and 2k + 1 are the two directions of connection k.
struct LinkDef {
  static constexpr size_t kStoredSize = 26;
  static constexpr uint8_t kOneName = 0x01;  // Both directions are the same and share one file.

  std::string name;  // Empty in an unused entry.
  ClassNum source = 0;
  ClassNum target = 0;
  uint8_t flags = 0;

  bool InUse() const { return !name.empty(); }
  bool IsOneName() const { return (flags & kOneName) != 0; }
  bool operator==(const LinkDef&) const = default;
};

void Layout(auto& io, LinkDef& def) {
  io.Text(def.name, 21);
  io.Word(def.source);
  io.Word(def.target);
  io.Byte(def.flags);
  io.Check(!def.InUse() || (IsClassNum(def.source) && IsClassNum(def.target)));
}

constexpr LinkNum OtherEnd(LinkNum end) {
  return end ^ 1;
}
constexpr LinkNum ForwardEnd(LinkNum end) {
  return end & ~1;
}

}  // namespace vantrell
