// Conditions that name an item of a merged category.
#pragma once

#include "engine/records/qual_rec.h"

namespace vantrell {

// A merged category's item numbers move whenever a member grows or leaves, so a condition that is
// to be kept names the item in the member that holds it, through that member's own connection.
// It selects the same items. Any other condition comes back as it is.
QualCond PinnedToMember(QualCond cond);

}  // namespace vantrell
