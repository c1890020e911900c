// A series has no record of its own: its members are the items of one plain category that are
// connected with each other through that category's "Related Date" connection.
#pragma once

#include <optional>
#include <vector>

#include "detail/draft/obj_draft.h"
#include "engine/values/day_range.h"

namespace vantrell {

struct SeriesMember {
  ObjNum item;
  DayNum day;
};
using Series = std::vector<SeriesMember>;

bool IsRecurringObj(ObjRef item);

// With the item itself. Nothing when it cannot be read or the category has no recurring date.
std::optional<Series> ReadSeries(ObjRef item);
ObjSet MembersWithin(const Series& series, DayRange range);

// Those of the given fields whose value is not the stored one. Connections and pictures belong to
// each item alone and never count.
FldSet DiffObjFlds(const ObjBfr& record, ObjNum item);

// Writes the name and the `changed` fields to every member, and broadcasts them. False at the
// first that cannot be stored.
[[nodiscard]] bool ApplyFldsToSeries(ObjBfr record, const FldSet& changed, const ObjSet& members);

}  // namespace vantrell
