// File > Import and File > Export: the list of templates, from which they are defined and run.
#pragma once

#include "engine/records/qual_rec.h"

namespace vantrell {

enum class Direction { kImport, kExport };

// With a view's filter, only the templates of its category are listed and only its items exported.
void RunImpExpDlg(Direction direction, const QualRec& filter = {});

}  // namespace vantrell
