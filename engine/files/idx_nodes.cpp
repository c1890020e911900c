/*
 * Keeps the nodes of an index tree in a map by file offset and, once a file is attached, writes
 * changes through to it. Free nodes are reused before the file grows. One of them, the free-list
 * node named in the header, stores the offsets of the others, which listed_ holds in memory.
 * Changes to the header reach the file through WriteHeader(), which allocating or freeing a node
 * does not call in every case.
 */
#include "engine/files/idx_nodes.h"

#include <functional>
#include <utility>

namespace vantrell {
namespace {

constexpr int kNodeSize = IdxNode::kStoredSize;
constexpr size_t kMaxListed = 10;
constexpr int kMaxDepth = 4;
constexpr uint8_t kUnusedPart = 0xFF;

std::optional<IdxNode> ReadIdxNode(ByteView image, NodeOffset offset) {
  const bool isNode = offset >= IdxHdr::kFirstNode &&
                      (offset - IdxHdr::kFirstNode) % kNodeSize == 0 &&
                      offset <= std::ssize(image) - kNodeSize;
  return isNode ? DecodeIdxNode(image.subspan(offset, kNodeSize)) : std::nullopt;
}

Bytes WholeNode(const IdxNode& node) {
  Bytes bytes = EncodeIdxNode(node);
  // The zeros added here overwrite whatever an earlier, longer node left in the same place.
  bytes.resize(kNodeSize);
  return bytes;
}

}  // namespace

IdxNodes::IdxNodes() {
  header_.defCount = 1;
  def().flags = IdxDef::kInUse;
  def().fields = {kNameFld, kUnusedPart, kUnusedPart, kUnusedPart};
  def().partFlags = {IdxDef::kAscending};
}

bool IdxNodes::Load(ByteView image) {
  if (image.size() < kDataHeaderSize) return false;
  const std::optional<IdxHdr> header = DecodeRecord<IdxHdr>(image.subspan(kDataHeaderSize));
  if (!header) return false;
  header_ = *header;
  // A free list that cannot be read does not fail the load, since the tree can be used without it;
  // AccountsForAll() is the stricter check.
  if (const auto list = ReadIdxNode(image, header_.freeList)) listed_ = list->listed;
  if (def().root == kNoNode) return true;
  // Depth 0 means that the root is a leaf. The limit also bounds the recursion of LoadTree.
  return def().depth >= 0 && def().depth <= kMaxDepth && LoadTree(image, def().root, def().depth);
}

bool IdxNodes::LoadTree(ByteView image, NodeOffset offset, int depth) {
  std::optional<IdxNode> read = ReadIdxNode(image, offset);
  const IdxNode::Type type = depth == 0 ? IdxNode::Type::kLeaf : IdxNode::Type::kInner;
  // The type must suit the level, and an offset met twice means a loop or a shared child, so the
  // tree is refused.
  if (!read || read->type != type || nodes_.contains(offset)) return false;
  // Adding to a std::map does not move its elements, so this reference outlasts the recursive
  // calls below.
  const IdxNode& node = nodes_[offset] = std::move(*read);
  return node.IsLeaf() || std::ranges::all_of(node.entries, [&](const IdxEntry& entry) {
           return LoadTree(image, entry.Child(), depth - 1);
         });
}

bool IdxNodes::AccountsForAll() const {
  // List() and TakeLowestListed() rely on the descending order.
  if (!std::ranges::is_sorted(listed_, std::greater())) return false;
  std::vector<NodeOffset> offsets = listed_;
  if (header_.freeList != kNoNode) offsets.push_back(header_.freeList);
  for (const auto& [offset, node] : nodes_) offsets.push_back(offset);
  std::ranges::sort(offsets);
  NodeOffset expected = IdxHdr::kFirstNode;
  for (const NodeOffset offset : offsets) {
    // Sorted offsets must follow each other node by node up to the header's end. A gap is a lost
    // node, and a repeated offset is one that is both used and free or listed twice.
    if (offset != expected) return false;
    expected += kNodeSize;
  }
  return expected == header_.end;
}

Bytes IdxNodes::Image() const {
  Bytes image(header_.end);
  std::ranges::copy(kDataFileHeader, image.begin());
  std::ranges::copy(EncodeRecord(header_), image.begin() + kDataHeaderSize);
  for (const auto& [offset, node] : nodes_) {
    std::ranges::copy(EncodeIdxNode(node), image.begin() + offset);
  }
  return image;
}

void IdxNodes::WriteHeader() {
  // The free-list node itself is not counted.
  header_.freeCount = static_cast<int>(listed_.size());
  Write(kDataHeaderSize, EncodeRecord(header_));
}

void IdxNodes::WriteIdxNode(NodeOffset offset) {
  if (file_) Write(offset, WholeNode(nodes_.at(offset)));
}

NodeOffset IdxNodes::AllocIdxNode(IdxNode node) {
  NodeOffset offset = header_.end;
  if (!listed_.empty()) {
    offset = TakeLowestListed();
    // The stored list gives up the node before its new content is written, so a stop in between
    // loses a node rather than leaving one both listed and in use.
    StoreFreeList();
  } else if (header_.freeList != kNoNode) {
    // With no other node listed, the free-list node itself is used up.
    offset = std::exchange(header_.freeList, kNoNode);
  } else {
    header_.end += kNodeSize;
  }
  nodes_[offset] = std::move(node);
  WriteIdxNode(offset);
  return offset;
}

void IdxNodes::FreeIdxNode(NodeOffset offset) {
  nodes_.erase(offset);
  if (header_.freeList == kNoNode) {
    header_.freeList = offset;
  } else {
    List(offset);
    // StoreFreeList() cuts listed nodes off the end first, and a list node above them all would
    // block that. So it joins the list and the lowest free node takes its role.
    if (header_.freeList > listed_.front()) {
      List(header_.freeList);
      header_.freeList = TakeLowestListed();
    }
  }
  StoreFreeList();
}

void IdxNodes::FreeAll() {
  nodes_.clear();
  listed_.clear();
  header_.freeList = kNoNode;
  def().root = kNoNode;
  // An empty tree has depth -1, as a lone leaf already has 0.
  def().depth = -1;
  def().keyCount = 0;
  CutAt(IdxHdr::kFirstNode);
}

void IdxNodes::CompactIdx() {
  if (listed_.size() <= kMaxListed) return;
  // The free-list node becomes an ordinary free place, since no list is left after compacting.
  List(std::exchange(header_.freeList, kNoNode));
  def().root = MoveDown(def().root);
  // The moved root is already written, so the header can lead to it. The old places of moved nodes
  // stay intact until the cut at the end.
  WriteHeader();
  MoveChildrenDown(def().root);
  listed_.clear();
  CutAt(nodes_.rbegin()->first + kNodeSize);
}

void IdxNodes::Write(NodeOffset offset, ByteView bytes) {
  ok_ = ok_ && (!file_ || file_->WriteAt(offset, bytes));
}

void IdxNodes::CutAt(NodeOffset end) {
  header_.end = end;
  // The header gets the new end before the file is cut, so a stop in between leaves a file too
  // long, not a header that points past its end.
  WriteHeader();
  ok_ = ok_ && (!file_ || file_->Truncate(end));
}

void IdxNodes::List(NodeOffset offset) {
  listed_.insert(std::ranges::lower_bound(listed_, offset, std::greater()), offset);
}

NodeOffset IdxNodes::TakeLowestListed() {
  const NodeOffset lowest = listed_.back();
  listed_.pop_back();
  return lowest;
}

// Copies a node that lies beyond the compacted file into the lowest free one.
NodeOffset IdxNodes::MoveDown(NodeOffset offset) {
  // The tree's nodes are to fill the first places without gaps: with 5 nodes, those in places 0 to
  // 4 stay and the rest move.
  if (offset < IdxHdr::kFirstNode + std::ssize(nodes_) * kNodeSize) return offset;
  const NodeOffset lower = TakeLowestListed();
  nodes_[lower] = std::move(nodes_.extract(offset).mapped());
  WriteIdxNode(lower);
  return lower;
}

void IdxNodes::MoveChildrenDown(NodeOffset parent) {
  if (nodes_.at(parent).IsLeaf()) return;
  // Moving a child changes the map, but the parent stays where it is, so its entries can still be
  // walked.
  for (IdxEntry& entry : nodes_.at(parent).entries) {
    entry.SetChild(MoveDown(entry.Child()));
    MoveChildrenDown(entry.Child());
  }
  // Written after its children are in their new places, so the stored parent leads to complete
  // nodes at every moment.
  WriteIdxNode(parent);
}

// Free nodes at the end of the file are cut off; the others are written into the free-list node.
void IdxNodes::StoreFreeList() {
  NodeOffset end = header_.end;
  // The highest offset comes first in listed_, so comparing the front with the last place is
  // enough.
  while (!listed_.empty() && listed_.front() == end - kNodeSize) {
    listed_.erase(listed_.begin());
    end -= kNodeSize;
  }
  if (listed_.empty() && header_.freeList == end - kNodeSize) {
    // With nothing left to list, a free-list node at the end of the file is cut off as well.
    end = std::exchange(header_.freeList, kNoNode);
  } else {
    Write(header_.freeList, WholeNode({IdxNode::Type::kFreeList, {}, listed_}));
  }
  if (end != header_.end) CutAt(end);
}

}  // namespace vantrell
