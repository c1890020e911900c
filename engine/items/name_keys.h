// The name keys of the open database's items, in the index file of each category. A key is what
// makes an item exist: it is inserted after the item's values are written and deleted before they
// are cleared. Each change keeps the orders of obj_order.h in step, merged ones included.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/files/idx_records.h"
#include "engine/records/obj_set.h"

namespace vantrell {

// An empty index with its name definition, in place of any that is there.
[[nodiscard]] bool CreateIdxFile(ClassNum category);

// One key for each item, in order. Not for a merged category, like all that change keys.
[[nodiscard]] std::optional<std::vector<IdxKey>> ReadNameKeys(ClassNum category);
// The first item of that name by CompareObjNames(), or kNone. Also for a merged category.
ObjNum FindNameKey(ClassNum category, std::string_view name);

// After a failure the change may have been made all the same; IsObjSlotFree() tells.
[[nodiscard]] bool InsertNameKey(ClassNum category, ObjNum item, std::string_view name);
// By number, whatever name the key holds. An item without a key is no failure.
[[nodiscard]] bool DeleteNameKey(ClassNum category, ObjNum item);
[[nodiscard]] bool DeleteNameKeys(ClassNum category, const ObjSet& items);
// Inserts the new key, calls `storeName` to write the item's record, and deletes the old key. If
// that is cut short the item has two keys, and the next reader keeps the one that the record names.
[[nodiscard]] bool RenameNameKey(ClassNum category, ObjNum item, std::string_view newName,
                                 const std::function<bool()>& storeName);

}  // namespace vantrell
