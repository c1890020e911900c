// Exports the items that a filter selects through a template.
#pragma once

#include "engine/records/qual_rec.h"
#include "exchange/impexp/imp_tmpl.h"
#include "exchange/impexp/run_monitor.h"
#include "platform/os/path.h"

namespace vantrell {

struct ExportJob {
  Path path;
  QualRec filter;        // One without a category selects all items of the template's.
  bool archive = false;  // Deletes the exported items once the file is safely on the disk.
};

// False when it was cancelled, or after a message. An earlier file of that name is replaced only
// by a complete export.
[[nodiscard]] bool ExportFile(const ImpTmpl& tmpl, const ExportJob& job, RunMonitor& monitor);

}  // namespace vantrell
