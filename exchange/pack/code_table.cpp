/*
 * Stores each string as a prefix code plus one byte, and keeps the strings that nothing extends in
 * a ring ordered by age. NextCode picks a code and Define then fills it, with no other Define
 * between them.
 */
#include "exchange/pack/code_table.h"

namespace vantrell {

CodeTable::CodeTable() {
  // The child that a single byte starts with keeps it from ever becoming a leaf.
  for (int byte = 0; byte <= UINT8_MAX; ++byte) {
    entries_[CodeOfByte(byte)] = {.children = 1, .length = 1, .lastByte = uint8_t(byte)};
  }
}

Code CodeTable::NextCode(Code prefix) const {
  if (nextFree_ < kCodeCount) return nextFree_;
  const Code oldest = entries_[kEndCode].newer;
  return oldest == prefix ? entries_[oldest].newer : oldest;
}

void CodeTable::Define(Code code, Code prefix, uint8_t lastByte) {
  Entry& entry = entries_[code];
  if (code == nextFree_) {
    ++nextFree_;
  } else {
    RemoveLeaf(code);
    // Losing its last child makes the old prefix reusable. This must read the entry's prefix
    // before it is overwritten below.
    if (--entries_[entry.prefix].children == 0) AddLeaf(entry.prefix);
  }
  // A prefix with a child must leave the ring, or its code could be reused under that child.
  if (entries_[prefix].children++ == 0) RemoveLeaf(prefix);
  AddLeaf(code);
  entry.prefix = prefix;
  entry.length = entries_[prefix].length + 1;
  entry.lastByte = lastByte;
}

void CodeTable::AddLeaf(Code code) {
  const Code newest = entries_[kEndCode].older;
  entries_[code].older = newest;
  entries_[code].newer = kEndCode;
  entries_[newest].newer = code;
  entries_[kEndCode].older = code;
}

void CodeTable::RemoveLeaf(Code code) {
  const Entry& entry = entries_[code];
  entries_[entry.older].newer = entry.newer;
  entries_[entry.newer].older = entry.older;
}

}  // namespace vantrell
