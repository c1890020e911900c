// The predecessor's item names, long texts and connections, each a file of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converter/core/pred/files.h"
#include "engine/records/obj_set.h"

namespace vantrell::converter {

// Added to a predecessor date other than 0, it gives the DayNum of the same day.
inline constexpr int kPredDayOffset = 20454;

// The file of names begins with a word: the first item of the chain.
inline constexpr size_t kItemNamesStart = kDataHeaderSize + 2;

struct PredItemName {
  static constexpr size_t kStoredSize = 28;

  std::string name;
  ObjNum next = kNone;  // In name order.
};

void Layout(auto& io, PredItemName& item) {
  io.Text(item.name, 26);
  io.Word(item.next);
}

// A file of long texts has one offset for each item, 0 for no text, and then the blocks.
inline constexpr size_t kTextOffsetSize = 4;

constexpr size_t TextOffsetPlace(ObjNum item) {
  return kDataHeaderSize + kTextOffsetSize * item;
}

struct PredTextBlock {
  static constexpr size_t kHeadSize = 4;  // The lengths of the two parts.

  ByteView text;
  ByteView padding;  // Zeros.

  size_t Size() const { return kHeadSize + text.size() + padding.size(); }
};

// Nothing unless the whole block lies inside the file.
std::optional<PredTextBlock> ReadLongTextBlock(ByteView file, size_t offset);

// A file of connections has one row of bits for each item of the source category. Gives `rows`
// sets; what lies beyond the file is empty.
std::vector<ObjSet> DecodeLinkRows(ByteView file, int rows, int targetCapacity);
// Without the file's header, and up to the last row that is not empty.
Bytes EncodeLinkRows(std::span<const ObjSet> rows, int targetCapacity);

}  // namespace vantrell::converter
