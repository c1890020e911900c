// The records of an index file: its header, and the nodes that follow it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/files/data_file.h"
#include "engine/records/record_io.h"

namespace vantrell {

constexpr uint8_t FoldNameChar(char c) {
  return static_cast<uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
}

// The order of item names: by byte, with only A to Z folded. Negative, zero or positive.
int CompareObjNames(std::string_view a, std::string_view b);

// An item's number and name. It is kept in its stored form, so that nodes are cheap to write.
class IdxKey {
 public:
  static constexpr size_t kStoredSize = 44;

  IdxKey() = default;
  IdxKey(ObjNum item, std::string_view name);

  ObjNum item() const { return GetWord(bytes_, 0); }
  std::string_view name() const { return TextBeforeZero(ByteView(bytes_).subspan(kNameAt)); }
  ByteSpan stored() { return bytes_; }

 private:
  static constexpr size_t kNameAt = 8;

  std::array<uint8_t, kStoredSize> bytes_{};
};

// By name, then by item number.
int CompareIdxKey(const IdxKey& a, const IdxKey& b);

using NodeOffset = int32_t;
inline constexpr NodeOffset kNoNode = -1;

struct IdxDef {
  static constexpr uint8_t kInUse = 0x80;
  static constexpr uint8_t kAscending = 0x01;

  uint8_t flags = 0;
  std::array<uint8_t, 4> fields{};
  std::array<uint8_t, 4> partFlags{};
  NodeOffset root = kNoNode;
  int keyCount = 0;
  int depth = -1;  // Inner levels above the leaves.
  IdxKey highest;
};

void Layout(auto& io, IdxDef& def) {
  io.Byte(def.flags);
  io.Raw(def.fields);
  io.Raw(def.partFlags);
  io.Long(def.root);
  io.UnsignedWord(def.keyCount);
  io.Word(def.depth);
  io.Raw(def.highest.stored());
}

class IdxEntry {
 public:
  explicit IdxEntry(const IdxKey& key = {}, NodeOffset child = 0) : key(key) { SetChild(child); }

  NodeOffset Child() const { return static_cast<NodeOffset>(GetLong(child, 0)); }
  void SetChild(NodeOffset offset) { PutLong(child, 0, offset); }

  std::array<uint8_t, 4> child{};  // Zero in a leaf.
  IdxKey key;                      // In an inner node, no key below the child is above it.
};

struct IdxNode {
  static constexpr int kStoredSize = 8092;
  static constexpr size_t kMaxEntries = 167;
  enum class Type : uint16_t { kInner = 1, kLeaf = 2, kFreeList = 3 };

  bool IsLeaf() const { return type == Type::kLeaf; }
  const IdxKey& LastKey() const { return entries.back().key; }

  Type type = Type::kLeaf;
  std::vector<IdxEntry> entries;
  std::vector<NodeOffset> listed;  // In the free-list node; descending.
};

// The bytes up to the last entry; the rest of a stored node is zero.
Bytes EncodeIdxNode(const IdxNode& node);
std::optional<IdxNode> DecodeIdxNode(ByteView bytes);

struct IdxHdr {
  static constexpr size_t kStoredSize = 321;
  static constexpr NodeOffset kFirstNode = kDataHeaderSize + kStoredSize;

  int nodeSize = IdxNode::kStoredSize;
  NodeOffset end = kFirstNode;
  int freeCount = 0;
  NodeOffset freeList = kNoNode;
  int defCount = 0;
  std::array<IdxDef, 5> defs{};  // Only the first is ever used, for the names.
};

void Layout(auto& io, IdxHdr& header) {
  io.UnsignedWord(header.nodeSize);
  io.Reserved(2);
  io.Long(header.end);
  io.UnsignedWord(header.freeCount);
  io.Long(header.freeList);
  io.UnsignedWord(header.defCount);
  for (IdxDef& def : header.defs) Layout(io, def);
  io.Check(header.nodeSize == IdxNode::kStoredSize && (header.defs[0].flags & IdxDef::kInUse));
}

}  // namespace vantrell
