// The name keys of the open database's items, in the index file of each category.
//
// The index follows the item records: a key is changed after its record was written. On first use,
// and after a failed change, an index is compared with the records, and one that is missing,
// damaged or different is built afresh. Each change keeps the orders of obj_order.h in step.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/files/idx_records.h"
#include "engine/records/obj_set.h"

namespace vantrell {

// An empty index with its name definition, in place of any that is there.
[[nodiscard]] bool CreateIdxFile(ClassNum category);

// The readers take a merged category too, and give nothing when the records cannot be read.

// One key for each item, in order.
[[nodiscard]] std::optional<std::vector<IdxKey>> ReadNameKeys(ClassNum category);
[[nodiscard]] std::optional<ObjSet> ReadKeyedObjs(ClassNum category);
// The first item of that name by CompareObjNames(), or kNone.
ObjNum FindNameKey(ClassNum category, std::string_view name);

// Whether the stored index names items past the end of the item file. No record is ever written
// after its key, so that file has lost its end.
bool HasKeysBeyondRecords(ClassNum category);

// Replaces the key that the item had before, if any.
[[nodiscard]] bool InsertNameKey(ClassNum category, ObjNum item, std::string_view name);
// An item without a key is no failure.
[[nodiscard]] bool DeleteNameKeys(ClassNum category, const ObjSet& items);

}  // namespace vantrell
