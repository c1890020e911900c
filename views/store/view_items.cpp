/*
 * Turns a view's filter into a set of items and an order to show them in, and keeps both in step
 * as single items change. The set and the order must always hold the same items. The last part
 * compares categories, where a merged one numbers the items of its members in its own way.
 */
#include "views/store/view_items.h"

#include <algorithm>

#include "engine/query/filter.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "views/store/book_tabs.h"

namespace vantrell {
namespace {

SortKeys SortKeysOf(const ViewRec& view) {
  // A Book ignores the view's stored sort keys.
  if (view.type == ViewType::kBook) return {{{kNameFld}}};
  SortKeys keys;
  std::ranges::transform(view.sortKeys, keys.begin(), [](const ViewSortKey& key) {
    // The direction is turned round: a view stores whether a key ascends, a SortKey the opposite.
    return SortKey{key.field, !key.ascending};
  });
  return keys;
}

// The plain categories that hold a category's items.
std::vector<ClassNum> HoldersOf(ClassNum category) {
  return IsMergedClass(category) ? MergedMembers(category) : std::vector{category};
}

}  // namespace

int ViewItems::IndexOf(ObjNum item) const {
  const auto found = std::ranges::find(order, item);
  return found == order.end() ? kNone : static_cast<int>(found - order.begin());
}

ViewItems LoadViewItems(const ViewRec& view, SortMode mode) {
  // A filter for which no set can be built shows no items.
  const ObjSet set = BuildQualSet(view.filter).value_or(ObjSet{});
  return {set, SortViewObjs(view, set, mode)};
}

std::vector<ObjNum> SortViewObjs(const ViewRec& view, const ObjSet& set, SortMode mode) {
  if (view.type == ViewType::kCalendar) return set.Items();
  std::vector<ObjNum> order = SortObjs(view.category(), SortKeysOf(view), set, mode).items;
  // Grouping follows the sort by name, as the tabs are the outer order.
  if (view.type == ViewType::kBook) GroupByBookTab(view.category(), order);
  return order;
}

int SyncViewObj(ViewItems& items, const ViewRec& view, Change change, ObjNum item) {
  // The filter is not tested on a deleted item.
  const bool shown = change != Change::kDeleted && TestQual(view.filter, item);
  items.set.Set(item, shown);
  if (!shown) {
    // The index must be taken before the item is erased: when 9 leaves 4, 9, 2, the result is 1.
    const int index = items.IndexOf(item);
    std::erase(items.order, item);
    return index;
  }
  if (view.type == ViewType::kReport || view.type == ViewType::kGantt) {
    return InsertSortedObj(view.category(), SortKeysOf(view), items.order, item);
  }
  // Here sort keys alone do not give the place, so the order is made anew from the set updated
  // above.
  items.order = SortViewObjs(view, items.set);
  return items.IndexOf(item);
}

void CloseUpSortKeys(ViewSortKeys& keys) {
  std::ranges::stable_partition(keys, [](const ViewSortKey& key) { return key.field != kNone; });
}

bool ShareObjs(ClassNum a, ClassNum b) {
  const std::vector<ClassNum> holders = HoldersOf(a);
  return std::ranges::find_first_of(holders, HoldersOf(b)) != holders.end();
}

ObjSet SameObjsIn(ClassNum to, ClassNum from, const ObjSet& items) {
  if (to == from) return items;
  ObjSet same;
  for (const ClassNum holder : HoldersOf(from)) {
    // Say merged category 9 has members 2 and 3. For `to` = 3, the pass for 3 returns its part at
    // once; for a merged `to` with members 3 and 5, that part is renumbered and added to `same`.
    const ObjSet held = holder == from ? items : ExtractMemberBits(from, items, holder);
    if (holder == to) return held;
    if (IsMergedMember(holder, to)) InsertMemberBits(held, to, holder, same);
  }
  return same;
}

}  // namespace vantrell
