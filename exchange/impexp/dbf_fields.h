// The dBase columns of a template that has no sample file to take them from.
#pragma once

#include <vector>

#include "exchange/impexp/mapping.h"

namespace vantrell {

std::vector<ImpColumn> MakeDbfFields(ClassNum category, const ColumnMap& map);

}  // namespace vantrell
