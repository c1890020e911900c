// Building one condition of a filter: first what it tests, then the value or the item.
#pragma once

#include "engine/records/qual_rec.h"

namespace vantrell {

enum class ChooserForm {
  kSimple,
  kFull,  // Can also step through a connection to the fields and connections beyond it.
};

// Changes the condition and gives true only when the user went through to the end.
bool SelectQualTarget(ClassNum category, QualCond& cond, ChooserForm form);

}  // namespace vantrell
