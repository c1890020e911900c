// A ViewData conversation's own view: a filtered, sorted list of one category's items. The list
// is made when first read and then keeps its length until the filter changes; an item that is
// deleted meanwhile leaves a gap. A clause whose connection, field or connected item is deleted
// becomes incomplete, and a sort key on a deleted field is dropped. On a merged category the
// deletion of a member's field counts as that of the merged field that showed it.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/broadcast.h"
#include "engine/query/sort.h"
#include "engine/records/class_rec.h"
#include "engine/records/qual_rec.h"
#include "exchange/dde/topics/dde_result.h"

namespace vantrell {

class DdeViewCur {
 public:
  explicit DdeViewCur(QualRec filter);

  bool valid() const { return valid_; }
  ClassNum category() const { return filter_.category; }

  void SetClause(int index, const QualCond& clause);
  void SetConnectors(const std::array<Connector, kQualConds - 1>& connectors);
  void SetSortKeys(const SortKeys& keys);

  // The code of the first clause whose connection was deleted, if there is one.
  DdeCode CheckClauses() const;
  // Brings the list up to date with the filter and the keys; the next three need that.
  [[nodiscard]] bool Load();
  int Count() const { return static_cast<int>(list_->size()); }
  ObjNum At(int index) const;      // kNone in a gap.
  int IndexOf(ObjNum item) const;  // kNone when it is not in the list.

  void Follow(const PimMsg& message);
  void Invalidate() { valid_ = false; }

 private:
  void DropItems(ClassNum category, const ObjSet& items);
  void DropConnection(LinkNum end);
  void DropField(ClassNum owner, FldNum field);
  void DropSortKey(FldNum field);
  void LearnMembers();

  QualRec filter_;
  // Which member fields a merged category shows, as last heard: by the time the deletion of a
  // member's field is told, the merged category has already forgotten it.
  MergeDef members_;
  SortKeys keys_{{{kNameFld}}};
  bool valid_ = true;
  std::array<bool, kQualConds> incomplete_{};
  // In the members' own numbers, since those of a merged category shift when a member grows.
  std::optional<std::vector<ObjRef>> list_;
  bool sorted_ = false;
};

}  // namespace vantrell
