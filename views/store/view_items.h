// The items that a view shows, in the order in which it shows them. Needs no window.
#pragma once

#include <vector>

#include "engine/broadcast.h"
#include "engine/query/sort.h"
#include "engine/records/obj_set.h"
#include "engine/records/view_rec.h"

namespace vantrell {

struct ViewItems {
  ObjSet set;
  std::vector<ObjNum> order;

  int Count() const { return static_cast<int>(order.size()); }
  ObjNum At(int index) const { return index >= 0 && index < Count() ? order[index] : kNone; }
  int IndexOf(ObjNum item) const;  // kNone for an item that is not shown.
};

// The items that pass the view's filter, sorted.
ViewItems LoadViewItems(const ViewRec& view, SortMode mode = SortMode::kSilent);

// A Book is sorted by letter tab and name, a Report and a Gantt chart by their sort keys; a
// Calendar keeps its items in the order of their numbers.
std::vector<ObjNum> SortViewObjs(const ViewRec& view, const ObjSet& set,
                                 SortMode mode = SortMode::kSilent);

// Follows a change to one item of the view's category: it joins, moves or leaves. Gives the index
// that it has now or, if it left, the one it had; kNone when it neither was nor is shown.
int SyncViewObj(ViewItems& items, const ViewRec& view, Change change, ObjNum item);

// Moves the empty keys to the end; the others keep their order and their directions.
void CloseUpSortKeys(ViewSortKeys& keys);

// Whether two categories can hold the same item: a merged one shares those of its members.
bool ShareObjs(ClassNum a, ClassNum b);
// Those of `from`'s items that `to` holds as well, by the numbers that they have there.
ObjSet SameObjsIn(ClassNum to, ClassNum from, const ObjSet& items);

}  // namespace vantrell
