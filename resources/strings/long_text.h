// Lines of the audit trace about long texts.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrOpenMergedMed{
    5523, "Attempt to really open merged multi.  Contact technical support."};
inline constexpr String kStrWriteMergedMed{
    5524, "Attempted write to a merged multi edit field.  Contact technical support."};
inline constexpr String kStrDeleteMergedMed{
    5525, "Attempt to delete merged multi edit details.  Contact technical support."};

}  // namespace vantrell
