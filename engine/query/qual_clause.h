// Tests one field of many items against a condition's operator and value.
#pragma once

#include <optional>

#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"

namespace vantrell {

// The two differ only in how they take midnight: for a list it is the end of the day.
enum class QualUse { kList, kOneItem };

// Those of `items` whose field passes; the condition's connections and its Not are left to the
// caller. Nothing when a text cannot be read.
std::optional<ObjSet> ApplyQualClause(ClassNum category, const QualCond& cond, const ObjSet& items,
                                      QualUse use);

}  // namespace vantrell
