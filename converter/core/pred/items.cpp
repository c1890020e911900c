/*
 * Reads one block of a file of long texts, and turns connection rows into sets and back. Encoding
 * drops the empty rows at the end and decoding restores them, so both need the same target
 * capacity, and decoding the full row count.
 */
#include "converter/core/pred/items.h"

namespace vantrell::converter {

std::optional<PredTextBlock> ReadLongTextBlock(ByteView file, size_t offset) {
  if (offset + PredTextBlock::kHeadSize > file.size()) return std::nullopt;
  const size_t length = GetWord(file, offset);
  const size_t padding = GetWord(file, offset + 2);
  const ByteView rest = file.subspan(offset + PredTextBlock::kHeadSize);
  if (length + padding > rest.size()) return std::nullopt;
  // Both parts are views into the file's bytes and last no longer than those do.
  return PredTextBlock{rest.first(length), rest.subspan(length, padding)};
}

std::vector<ObjSet> DecodeLinkRows(ByteView file, int rows, int targetCapacity) {
  const size_t rowSize = ObjSet::SizeFor(targetCapacity);
  std::vector<ObjSet> sets(rows);
  for (size_t row = 0, at = kDataHeaderSize; row < sets.size() && at < file.size(); at += rowSize) {
    sets[row++] = ObjSet::FromBytes(file.subspan(at, std::min(rowSize, file.size() - at)));
  }
  return sets;
}

Bytes EncodeLinkRows(std::span<const ObjSet> rows, int targetCapacity) {
  while (!rows.empty() && rows.back().Empty()) rows = rows.first(rows.size() - 1);
  Bytes bytes;
  // Empty rows between filled ones are written too, since a row's place is its item's number.
  for (const ObjSet& row : rows) RecordWriter(bytes).Raw(row.BytesFor(targetCapacity));
  return bytes;
}

}  // namespace vantrell::converter
