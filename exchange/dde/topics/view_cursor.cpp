/*
 * Keeps a filtered, sorted list of items readable while the database changes under it. The setters
 * and Follow only note what has changed: a new filter drops the list, new keys clear sorted_, and
 * a deletion marks clauses in incomplete_ or empties entries. Load does the real work at the next
 * read. Count, At and IndexOf read list_ directly, so they need a Load that succeeded. Load does
 * not look at incomplete_; CheckClauses tells about that.
 */
#include "exchange/dde/topics/view_cursor.h"

#include <algorithm>

#include "engine/items/obj_delete.h"
#include "engine/query/filter.h"
#include "engine/records/link_def.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "engine/schema/propagation.h"
#include "platform/os/match.h"

namespace vantrell {
namespace {

// The number that an item has in a category: its own, or a merged one.
ObjNum NumberIn(ClassNum category, ObjRef ref) {
  if (ref.category == category || ref.item == kNone) return ref.item;
  return MemberToMergedObj(category, ref.category, ref.item);
}

}  // namespace

DdeViewCur::DdeViewCur(QualRec filter) : filter_(std::move(filter)) {
  LearnMembers();
}

// Only this clause becomes complete again; the others keep their mark. The index must be below
// kQualConds, which is not checked here.
void DdeViewCur::SetClause(int index, const QualCond& clause) {
  filter_.conds[index] = clause;
  incomplete_[index] = false;
  list_.reset();
}

void DdeViewCur::SetConnectors(const std::array<Connector, kQualConds - 1>& connectors) {
  filter_.connectors = connectors;
  list_.reset();
}

void DdeViewCur::SetSortKeys(const SortKeys& keys) {
  keys_ = keys;
  sorted_ = false;
}

DdeCode DdeViewCur::CheckClauses() const {
  const auto clause = std::ranges::find(incomplete_, true);
  if (clause == incomplete_.end()) return kDdeOk;
  return static_cast<DdeCode>(kDdeFirstClauseIncomplete + (clause - incomplete_.begin()));
}

// Without a list the filter is run. A list that is merely unsorted is sorted again from its own
// items, so those that came to match since then stay out. On failure list_ and sorted_ are left as
// they were, and the next call tries again.
bool DdeViewCur::Load() {
  if (list_ && sorted_) return true;
  std::optional<ObjSet> set = list_ ? ObjSet() : BuildQualSet(filter_);
  if (!set) return false;
  for (int index = 0; list_ && index < Count(); ++index) set->Add(At(index));
  const SortedObjs sorted = SortObjs(category(), keys_, *set);
  if (sorted.status != SortStatus::kSorted) return false;

  std::vector<ObjRef> list;
  for (const ObjNum item : sorted.items) {
    list.push_back(MergedObjToMember(category(), item).value_or(ObjRef()));
  }
  // A list of five with two gaps sorts to three items and is filled up to five.
  if (list_) list.resize(list_->size());  // The gaps go to the end.
  list_ = std::move(list);
  sorted_ = true;
  return true;
}

ObjNum DdeViewCur::At(int index) const {
  return NumberIn(category(), (*list_)[index]);
}

int DdeViewCur::IndexOf(ObjNum item) const {
  const std::optional<ObjRef> ref = MergedObjToMember(category(), item);
  const auto entry = ref ? std::ranges::find(*list_, *ref) : list_->end();
  return entry == list_->end() ? kNone : static_cast<int>(entry - list_->begin());
}

// Apart from a relayout only deletions count: new or edited items do not alter a list that has
// been made.
void DdeViewCur::Follow(const PimMsg& message) {
  Match(
      message,
      [&](const PIM_CLASSCHANGED& changed) {
        if (changed.change == Change::kDeleted && changed.category == category()) Invalidate();
      },
      [&](const PIM_ITEMCHANGED& changed) {
        if (changed.change == Change::kDeleted) DropItems(changed.category, {changed.item});
      },
      [&](const PIM_ITEMSDELETED& deleted) { DropItems(deleted.category, deleted.items); },
      [&](const PIM_LINKCHANGED& changed) {
        if (changed.change == Change::kDeleted) DropConnection(changed.end);
      },
      [&](const PIM_FIELDCHANGED& changed) {
        if (changed.change == Change::kDeleted) DropField(changed.category, changed.field);
      },
      [&](const PIM_RELAYOUT&) { LearnMembers(); });
}

void DdeViewCur::DropItems(ClassNum category, const ObjSet& items) {
  // The references are cleared in a copy just to see which clauses differ; filter_ itself stays as
  // it is.
  QualRec cleared = filter_;
  if (ClearQualObjSetRef(cleared, category, items)) {
    for (int index = 0; index < kQualConds; ++index) {
      incomplete_[index] |= cleared.conds[index] != filter_.conds[index];
    }
  }
  if (!list_) return;
  std::ranges::replace_if(
      *list_, [&](ObjRef ref) { return items.Has(NumberIn(category, ref)); }, ObjRef());
}

void DdeViewCur::DropConnection(LinkNum end) {
  for (int index = 0; index < kQualConds; ++index) {
    for (const LinkNum used : {filter_.conds[index].link, filter_.conds[index].secondLink}) {
      // ForwardEnd brings both ends of a connection to one number, so a clause that uses it from
      // the other side is marked too.
      incomplete_[index] |= used != kNone && ForwardEnd(used) == ForwardEnd(end);
    }
  }
}

void DdeViewCur::DropField(ClassNum owner, FldNum field) {
  for (int index = 0; index < kQualConds; ++index) {
    const QualCond& cond = filter_.conds[index];
    const ClassNum tested = cond.link == kNone ? category() : GetLinkDef(cond.link).target;
    incomplete_[index] |= CondNamesFld(cond, tested, owner, field);
  }
  if (owner == category()) DropSortKey(field);
  // If a member's field 9 is shown as merged field 5, the loss of 9 is handled again as the loss
  // of this category's own field 5.
  for (int member = 0; member < kMaxMergedMembers; ++member) {
    if (members_.members[member] != owner) continue;
    for (FldNum own = kNameFld; own < kFldSlots; ++own) {
      if (members_.maps[member][own] != field) continue;
      members_.maps[member][own] = kNone;
      DropField(category(), own);
    }
  }
}

// The keys behind it move up; without a key of its own the list is in name order.
void DdeViewCur::DropSortKey(FldNum field) {
  SortKeys keys{};
  auto next = keys.begin();
  for (const SortKey& key : keys_) {
    if (key.field < kNameFld) break;
    if (key.field != field) *next++ = key;
  }
  if (next == keys.begin()) keys.front().field = kNameFld;
  // Unchanged keys must not clear sorted_, or deleting an unrelated field would make Load move the
  // gaps.
  if (keys != keys_) SetSortKeys(keys);
}

void DdeViewCur::LearnMembers() {
  members_ = IsMergedClass(category()) ? GetClassSpec(category()).merge : EmptyMergeDef();
}

}  // namespace vantrell
