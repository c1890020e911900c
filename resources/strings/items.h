// The names that every category starts with, and the texts of field values.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrSaveFld{320, "Save"};
inline constexpr String kStrCancelFld{321, "Cancel"};
inline constexpr String kStrNameFld{322, "Name"};
inline constexpr String kStrRelatedDate{323, "Related Date"};
inline constexpr String kStrTrue{768, "TRUE"};
inline constexpr String kStrFalse{769, "FALSE"};
inline constexpr String kStrOn{0, "on"};
inline constexpr String kStrUnavailable{0, "(unavailable)"};
inline constexpr String kStrItemDeleted{6153, "Item '%s' deleted."};

}  // namespace vantrell
