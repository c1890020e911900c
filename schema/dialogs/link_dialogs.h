// The Connections dialog, in which a category's connections are added, renamed and deleted.
#pragma once

#include "engine/types.h"

namespace vantrell {

void OpenConnectionsDlg(ClassNum category);

}  // namespace vantrell
