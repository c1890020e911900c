// A category's index file: a B-tree of its items' names. It needs no open database.
//
// A key that moves is written to its new node before it leaves the old one, so wherever a write
// fails or the program is stopped, every earlier key can still be reached from the root. Opening
// builds the tree afresh from those keys when it finds a change half done. After a failed change
// the object is spent, and the file must be opened again.
#pragma once

#include <span>

#include "engine/files/idx_nodes.h"

namespace vantrell {

class NameIndex {
 public:
  // Writes a whole index file, in place of any that is there, as inserting the keys one after
  // the other would leave it.
  [[nodiscard]] static bool CreateIdxFile(const Path& path, std::span<const IdxKey> keys = {});
  [[nodiscard]] static std::optional<NameIndex> Open(const Path& path);
  // An index of these keys that takes the file's place when it is first changed. Until then it
  // needs no room on the disk.
  NameIndex(Path path, std::span<const IdxKey> keys);

  std::vector<IdxKey> WalkIdx() const;  // Every key, in order.
  // The lowest-numbered item of that name, or kNone.
  ObjNum FindIdxKey(std::string_view name) const;

  // A key that compares equal to a stored one replaces it.
  [[nodiscard]] bool InsertIdxKey(const IdxKey& key);
  // Succeeds also when there is no such key.
  [[nodiscard]] bool DeleteIdxKey(const IdxKey& key);
  [[nodiscard]] bool DeleteAllKeys();

 private:
  // A node on the way from the root to a key, and the entry that leads on.
  struct Step {
    NodeOffset offset;
    size_t at;
  };
  using Trail = std::vector<Step>;

  void Walk(NodeOffset offset, std::vector<IdxKey>& keys) const;
  bool IsWellFormed(NodeOffset offset, const IdxKey*& floor) const;
  bool PrepareToWrite();
  Trail Descend(const IdxKey& key) const;
  const IdxKey* KeyAt(const Trail& trail) const;
  void Insert(const IdxKey& key);
  void Split(const Trail& trail, size_t level);
  std::optional<NodeOffset> Refill(const Step& parent);

  Path path_;
  IdxNodes nodes_;
};

}  // namespace vantrell
