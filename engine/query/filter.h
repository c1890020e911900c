// Evaluates filters. An empty condition passes every item, and so does an operator that does not
// suit its field.
#pragma once

#include <optional>

#include "engine/records/obj_set.h"
#include "engine/records/qual_rec.h"

namespace vantrell {

// The items of the filter's category that pass. Nothing when something that decides it cannot be
// read: a guess could select the wrong items for deletion.
[[nodiscard]] std::optional<ObjSet> BuildQualSet(const QualRec& qual);
// The same among some of the items only.
[[nodiscard]] std::optional<ObjSet> BuildQualSet(const QualRec& qual, const ObjSet& among);
// Whether one item passes; false also when that cannot be read.
bool TestQual(const QualRec& qual, ObjNum item);

// The category whose item or field a condition tests: the far end of its last connection, else
// `own`, the filter's category.
ClassNum TestedClass(const QualCond& cond, ClassNum own);

}  // namespace vantrell
