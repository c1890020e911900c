// The dialogs that say which field stands in which column of a template's file.
#pragma once

#include "exchange/impexp/imp_tmpl.h"

namespace vantrell {

// With a sample file the columns are given and fields are assigned to them; without one, the
// columns are built from the fields. After Cancel, which gives false, `tmpl` is not to be kept.
bool RunMappingDlg(ImpTmpl& tmpl);

}  // namespace vantrell
