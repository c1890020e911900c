#include "engine/files/name_index.h"

#include <utility>

namespace vantrell {
namespace {

constexpr size_t kMinEntries = IdxNode::kMaxEntries / 2;

bool IsBelow(const IdxKey& a, const IdxKey& b) {
  return CompareIdxKey(a, b) < 0;
}

bool IsEqual(const IdxKey& a, const IdxKey& b) {
  return CompareIdxKey(a, b) == 0;
}

}  // namespace

NameIndex::NameIndex(Path path, std::span<const IdxKey> keys) : path_(std::move(path)) {
  for (const IdxKey& key : keys) Insert(key);
}

bool NameIndex::CreateIdxFile(const Path& path, std::span<const IdxKey> keys) {
  return os::ReplaceFile(path, NameIndex(path, keys).nodes_.Image());
}

std::optional<NameIndex> NameIndex::Open(const Path& path) {
  std::optional<os::File> file = OpenDataFileAt(path, DataMode::kUpdate);
  const std::optional<Bytes> image = file ? file->ReadToEnd() : std::nullopt;
  NameIndex index(path, {});
  if (!image || !index.nodes_.Load(*image)) return std::nullopt;

  const std::vector<IdxKey> keys = index.WalkIdx();
  IdxDef& def = index.nodes_.def();
  const IdxKey* floor = nullptr;
  const bool wellFormed = def.root == kNoNode || index.IsWellFormed(def.root, floor);
  if (!wellFormed || !index.nodes_.AccountsForAll()) return NameIndex(path, keys);
  def.keyCount = static_cast<int>(keys.size());
  index.nodes_.Attach(std::move(*file));
  return index;
}

std::vector<IdxKey> NameIndex::WalkIdx() const {
  std::vector<IdxKey> keys;
  keys.reserve(nodes_.def().keyCount);
  if (nodes_.def().root != kNoNode) Walk(nodes_.def().root, keys);
  return keys;
}

ObjNum NameIndex::FindIdxKey(std::string_view name) const {
  const IdxKey lowest(0, name);
  const IdxKey* found = KeyAt(Descend(lowest));
  return found && CompareObjNames(found->name(), lowest.name()) == 0 ? found->item() : kNone;
}

bool NameIndex::InsertIdxKey(const IdxKey& key) {
  if (!PrepareToWrite()) return false;
  Insert(key);
  return nodes_.ok();
}

bool NameIndex::DeleteIdxKey(const IdxKey& key) {
  const Trail trail = Descend(key);
  const IdxKey* found = KeyAt(trail);
  if (!found || !IsEqual(*found, key)) return nodes_.ok();
  IdxDef& def = nodes_.def();
  if (def.keyCount == 1) return DeleteAllKeys();
  if (!PrepareToWrite()) return false;

  std::vector<IdxEntry>& entries = nodes_[trail.back().offset].entries;
  entries.erase(entries.begin() + trail.back().at);
  --def.keyCount;
  std::vector<NodeOffset> emptied;
  size_t level = trail.size() - 1;
  for (; level > 0; --level) {
    const Step& parent = trail[level - 1];
    const IdxNode& node = nodes_[trail[level].offset];
    const bool lostLast = node.IsLeaf() && trail[level].at == node.entries.size();
    if (lostLast) nodes_[parent.offset].entries[parent.at].key = node.LastKey();
    if (node.entries.size() >= kMinEntries) {
      nodes_.WriteIdxNode(trail[level].offset);
      if (lostLast) nodes_.WriteIdxNode(parent.offset);
      break;
    }
    if (const std::optional<NodeOffset> merged = Refill(parent)) emptied.push_back(*merged);
  }
  if (level == 0) {
    const IdxNode& root = nodes_[def.root];
    if (trail.front().at == root.entries.size()) def.highest = root.LastKey();
    if (root.IsLeaf() || root.entries.size() > 1) {
      nodes_.WriteIdxNode(def.root);
    } else {
      emptied.push_back(std::exchange(def.root, root.entries.front().Child()));
      --def.depth;
    }
  }
  nodes_.WriteHeader();
  if (emptied.empty()) return nodes_.ok();

  for (const NodeOffset offset : emptied) nodes_.FreeIdxNode(offset);
  nodes_.CompactIdx();
  nodes_.WriteHeader();
  return nodes_.ok();
}

bool NameIndex::DeleteAllKeys() {
  if (!PrepareToWrite()) return false;
  nodes_.FreeAll();
  return nodes_.ok();
}

void NameIndex::Walk(NodeOffset offset, std::vector<IdxKey>& keys) const {
  const IdxNode& node = nodes_[offset];
  for (const IdxEntry& entry : node.entries) {
    if (node.IsLeaf()) {
      keys.push_back(entry.key);
    } else {
      Walk(entry.Child(), keys);
    }
  }
}

// Whether the nodes are full enough and the keys ascend from `floor` on, each within its bounds.
bool NameIndex::IsWellFormed(NodeOffset offset, const IdxKey*& floor) const {
  const IdxNode& node = nodes_[offset];
  const size_t leastInRoot = node.IsLeaf() ? 1 : 2;
  if (node.entries.size() < (offset == nodes_.def().root ? leastInRoot : kMinEntries)) return false;
  for (const IdxEntry& entry : node.entries) {
    if (node.IsLeaf()) {
      if (floor && !IsBelow(*floor, entry.key)) return false;
    } else if (!IsWellFormed(entry.Child(), floor) || IsBelow(entry.key, *floor)) {
      return false;
    }
    floor = &entry.key;
  }
  return true;
}

bool NameIndex::PrepareToWrite() {
  if (nodes_.IsAttached()) return nodes_.ok();
  if (!os::ReplaceFile(path_, nodes_.Image())) return false;
  std::optional<os::File> file = OpenDataFileAt(path_, DataMode::kUpdate);
  if (file) nodes_.Attach(std::move(*file));
  return nodes_.IsAttached();
}

// To the first key that is not below `key`, or past the last; empty in an empty index.
NameIndex::Trail NameIndex::Descend(const IdxKey& key) const {
  Trail trail;
  for (NodeOffset offset = nodes_.def().root; offset != kNoNode;) {
    const IdxNode& node = nodes_[offset];
    const auto last = node.entries.end() - (node.IsLeaf() ? 0 : 1);
    const auto entry =
        std::ranges::lower_bound(node.entries.begin(), last, key, IsBelow, &IdxEntry::key);
    trail.push_back({offset, static_cast<size_t>(entry - node.entries.begin())});
    offset = node.IsLeaf() ? kNoNode : entry->Child();
  }
  return trail;
}

// A bound may lie above the last key of its leaf; the key then is the first of the next leaf.
const IdxKey* NameIndex::KeyAt(const Trail& trail) const {
  for (auto step = trail.rbegin(); step != trail.rend(); ++step) {
    const IdxNode* node = &nodes_[step->offset];
    size_t at = node->IsLeaf() ? step->at : step->at + 1;
    if (at == node->entries.size()) continue;
    for (; !node->IsLeaf(); at = 0) node = &nodes_[node->entries[at].Child()];
    return &node->entries[at].key;
  }
  return nullptr;
}

void NameIndex::Insert(const IdxKey& key) {
  IdxDef& def = nodes_.def();
  const Trail trail = Descend(key);
  if (trail.empty()) {
    def.root = nodes_.AllocIdxNode({IdxNode::Type::kLeaf, {IdxEntry(key)}});
    def.depth = 0;
    def.keyCount = 1;
    def.highest = key;
    return nodes_.WriteHeader();
  }

  const Step& leaf = trail.back();
  std::vector<IdxEntry>& entries = nodes_[leaf.offset].entries;
  if (leaf.at < entries.size() && IsEqual(entries[leaf.at].key, key)) {
    entries[leaf.at].key = key;
    return nodes_.WriteIdxNode(leaf.offset);
  }
  bool isLast = leaf.at == entries.size();
  entries.emplace(entries.begin() + leaf.at, key);
  ++def.keyCount;

  size_t firstChanged = trail.size() - 1;
  while (isLast && firstChanged > 0) {
    const Step& step = trail[--firstChanged];
    nodes_[step.offset].entries[step.at].key = key;
    isLast = step.at + 1 == nodes_[step.offset].entries.size();
  }
  if (isLast) def.highest = key;
  for (size_t level = trail.size(); level-- > 0;) {
    if (nodes_[trail[level].offset].entries.size() <= IdxNode::kMaxEntries) break;
    Split(trail, level);
    if (level > 0) firstChanged = std::min(firstChanged, level - 1);
  }

  // From the top down, so that a node is cut short only once its new sibling can be reached.
  nodes_.WriteHeader();
  for (size_t level = firstChanged; level < trail.size(); ++level) {
    nodes_.WriteIdxNode(trail[level].offset);
  }
}

// Writes the nodes that are new, and none of the others.
void NameIndex::Split(const Trail& trail, size_t level) {
  const NodeOffset offset = trail[level].offset;
  IdxNode& node = nodes_[offset];
  const auto middle = node.entries.begin() + std::ssize(node.entries) / 2;
  const NodeOffset sibling = nodes_.AllocIdxNode({node.type, {middle, node.entries.end()}});
  node.entries.erase(middle, node.entries.end());

  const IdxEntry left(node.LastKey(), offset);
  if (level == 0) {
    const IdxEntry right(nodes_[sibling].LastKey(), sibling);
    nodes_.def().root = nodes_.AllocIdxNode({IdxNode::Type::kInner, {left, right}});
    ++nodes_.def().depth;
  } else {
    std::vector<IdxEntry>& entries = nodes_[trail[level - 1].offset].entries;
    const auto entry = entries.begin() + trail[level - 1].at;
    entry->SetChild(sibling);
    entries.insert(entry, left);
  }
}

// Gives a child that has run low one entry of a sibling, or else merges it into that sibling and
// returns its place. The parent is changed but not written.
std::optional<NodeOffset> NameIndex::Refill(const Step& parent) {
  std::vector<IdxEntry>& children = nodes_[parent.offset].entries;
  const bool fromLeft = parent.at > 0;
  const auto own = children.begin() + parent.at;
  const auto other = fromLeft ? own - 1 : own + 1;
  const NodeOffset offset = own->Child();
  std::vector<IdxEntry>& entries = nodes_[offset].entries;
  std::vector<IdxEntry>& sibling = nodes_[other->Child()].entries;

  if (sibling.size() <= kMinEntries) {
    sibling.insert(fromLeft ? sibling.end() : sibling.begin(), entries.begin(), entries.end());
    nodes_.WriteIdxNode(other->Child());
    if (fromLeft) other->key = own->key;
    children.erase(own);
    return offset;
  }
  const auto given = fromLeft ? sibling.end() - 1 : sibling.begin();
  entries.insert(fromLeft ? entries.begin() : entries.end(), *given);
  sibling.erase(given);
  IdxEntry& left = fromLeft ? *other : *own;
  left.key = nodes_[left.Child()].LastKey();
  nodes_.WriteIdxNode(offset);
  nodes_.WriteIdxNode(other->Child());
  return std::nullopt;
}

}  // namespace vantrell
