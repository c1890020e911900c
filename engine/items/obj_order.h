// Which items of a category exist, and their order by name. Everything here is answered from
// memory after the first call, and works for merged categories too.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/records/obj_set.h"

namespace vantrell {

struct ObjOrder {
  int PositionOf(ObjNum item) const {
    return item >= 0 && item < std::ssize(positions) ? positions[item] : kNone;
  }

  std::vector<ObjNum> items;   // By name, namesakes by number.
  std::vector<int> positions;  // By item number; kNone for a free one.
};

// These two tell a category that cannot be read (null, nothing) from an empty one, so whoever
// rewrites or deletes data asks them. The order is a snapshot that later changes leave alone.
[[nodiscard]] std::shared_ptr<const ObjOrder> LoadObjOrder(ClassNum category);
[[nodiscard]] std::optional<ObjSet> GetClassObjSet(ClassNum category);

// The rest take such a category for empty. An item or a position is kNone when there is none.
std::vector<ObjNum> GetObjsInOrder(ClassNum category);
std::vector<ObjNum> GetObjsInOrder(ClassNum category, const ObjSet& among);
ObjNum GetFirstObj(ClassNum category);
ObjNum GetFirstObj(ClassNum category, const ObjSet& among);
ObjNum GetNextObj(ClassNum category, ObjNum item);
ObjNum GetNthObj(ClassNum category, int n);
int GetObjOrderPos(ClassNum category, ObjNum item);
int GetObjOrderCount(ClassNum category);
ObjNum GetMaxObjNum(ClassNum category);
bool IsObjSlotFree(ClassNum category, ObjNum item);

// The lowest free number below the capacity; kNone also when the category cannot be read.
ObjNum GetFreeObjNum(ClassNum category);

// The category was deleted, or its capacity or its members changed: forgets its order and those of
// the merged categories that include it. Changes of keys need no such call.
void ForgetClassOrders(ClassNum category);
void DropAllOrders();

}  // namespace vantrell
