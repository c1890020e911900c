// Editing a filter. Each function changes its argument only when it gives true.
#pragma once

#include "engine/records/qual_rec.h"

namespace vantrell {

// Multiple Filters: all four conditions and their connectors. False also when nothing changed.
bool EditQualifier(QualRec& filter);

// Simple Filter: one condition, which replaces the whole filter.
bool EditSimpleQual(QualRec& filter);

}  // namespace vantrell
