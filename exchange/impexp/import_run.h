// Imports a file through a template. The whole file is scanned first, so that one with a fault in
// it changes nothing; then its records are stored by the template's rules.
#pragma once

#include "engine/records/obj_set.h"
#include "exchange/impexp/imp_tmpl.h"
#include "exchange/impexp/run_monitor.h"
#include "platform/os/path.h"

namespace vantrell {

struct ImportResult {
  bool completed = false;  // Else it was stopped, by the user or after a message.
  bool metUnknownItem = false;
  ClassNum category = kNone;
  ObjSet added;  // These stay, even when the run was stopped.
  ObjSet replaced;
};

// The caller broadcasts the added and the replaced items.
[[nodiscard]] ImportResult ImportFile(const ImpTmpl& tmpl, const Path& path, RunMonitor& monitor);

}  // namespace vantrell
