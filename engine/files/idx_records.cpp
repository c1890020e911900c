#include "engine/files/idx_records.h"

#include "engine/files/name_hash.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr size_t kHashAt = 2;
constexpr size_t kPartTypesAt = 4;
constexpr uint8_t kLongTextPart = 3;

constexpr size_t kCountAt = 2;
constexpr size_t kNodeHeadSize = 48;
static_assert(sizeof(IdxEntry) == 48 && std::is_trivially_copyable_v<IdxEntry>);

}  // namespace

int CompareObjNames(std::string_view a, std::string_view b) {
  return CompareBy(a, b, FoldNameChar);
}

IdxKey::IdxKey(ObjNum item, std::string_view name) {
  PutWord(bytes_, 0, static_cast<uint16_t>(item));
  PutWord(bytes_, kHashAt, HashName16(name));
  bytes_[kPartTypesAt] = kLongTextPart;
  std::ranges::copy(name.substr(0, kStoredSize - kNameAt), bytes_.begin() + kNameAt);
}

int CompareIdxKey(const IdxKey& a, const IdxKey& b) {
  const int byName = CompareObjNames(a.name(), b.name());
  return byName != 0 ? byName : a.item() - b.item();
}

Bytes EncodeIdxNode(const IdxNode& node) {
  Bytes bytes(kNodeHeadSize);
  PutWord(bytes, 0, static_cast<uint16_t>(node.type));
  PutWord(bytes, kCountAt, static_cast<uint16_t>(node.entries.size() + node.listed.size()));
  RecordWriter io(bytes);
  io.Raw({reinterpret_cast<const uint8_t*>(node.entries.data()),
          node.entries.size() * sizeof(IdxEntry)});
  for (const NodeOffset offset : node.listed) io.Long(offset);
  return bytes;
}

std::optional<IdxNode> DecodeIdxNode(ByteView bytes) {
  IdxNode node;
  int count = 0;
  RecordReader io(bytes);
  io.Word(node.type);
  io.UnsignedWord(count);
  io.Reserved(kNodeHeadSize - kCountAt - sizeof(uint16_t));
  if (node.type == IdxNode::Type::kFreeList) {
    node.listed.resize(count);
    for (NodeOffset& offset : node.listed) io.Long(offset);
  } else if (node.type == IdxNode::Type::kInner || node.IsLeaf()) {
    if (count > static_cast<int>(IdxNode::kMaxEntries)) return std::nullopt;
    node.entries.resize(count);
    for (IdxEntry& entry : node.entries) {
      io.Raw(entry.child);
      io.Raw(entry.key.stored());
      io.Check(IsObjNum(entry.key.item()));
    }
  } else {
    return std::nullopt;
  }
  if (!io.ok()) return std::nullopt;
  return node;
}

}  // namespace vantrell
