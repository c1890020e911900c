// The dialogs that give a field condition its operator and its value, one for each kind of field.
#pragma once

#include "engine/records/qual_rec.h"

namespace vantrell {

// `category` is the one that the condition's field belongs to. False when the user cancelled, and
// for a field that cannot be tested.
bool EditCondValue(ClassNum category, QualCond& cond);

}  // namespace vantrell
