// The nodes of an index file: all of them in memory, written through one at a time, with the
// list of the free ones. After a write has failed no other is tried, so the file is left as a
// stopped program would leave it.
#pragma once

#include <map>

#include "engine/files/idx_records.h"

namespace vantrell {

class IdxNodes {
 public:
  IdxNodes();  // An empty name index.

  // Takes the header and the nodes of the tree from a file's bytes; false when they are damaged.
  [[nodiscard]] bool Load(ByteView image);
  // Whether every node of the file is in the tree or else in the free list.
  bool AccountsForAll() const;
  Bytes Image() const;

  // Until a file is attached, changes are made in memory only.
  void Attach(os::File file) { file_ = std::move(file); }
  bool IsAttached() const { return file_.has_value(); }
  bool ok() const { return ok_; }

  IdxDef& def() { return header_.defs[0]; }
  const IdxDef& def() const { return header_.defs[0]; }
  IdxNode& operator[](NodeOffset offset) { return nodes_.at(offset); }
  const IdxNode& operator[](NodeOffset offset) const { return nodes_.at(offset); }

  void WriteHeader();
  void WriteIdxNode(NodeOffset offset);
  NodeOffset AllocIdxNode(IdxNode node);  // And writes it.
  // The file must no longer lead to the node.
  void FreeIdxNode(NodeOffset offset);
  void FreeAll();
  // Once many nodes are free, moves the others to the front and cuts the file.
  void CompactIdx();

 private:
  bool LoadTree(ByteView image, NodeOffset offset, int depth);
  void Write(NodeOffset offset, ByteView bytes);
  void CutAt(NodeOffset end);
  void List(NodeOffset offset);
  NodeOffset TakeLowestListed();
  NodeOffset MoveDown(NodeOffset offset);
  void MoveChildrenDown(NodeOffset parent);
  void StoreFreeList();

  std::optional<os::File> file_;
  bool ok_ = true;
  IdxHdr header_;
  std::map<NodeOffset, IdxNode> nodes_;  // Those of the tree.
  std::vector<NodeOffset> listed_;       // Descending.
};

}  // namespace vantrell
