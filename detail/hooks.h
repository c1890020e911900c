// What item windows need of the rest of the program. app/ fills these.
#pragma once

#include <functional>
#include <string>

#include "engine/records/qual_rec.h"
#include "engine/values/cell_value.h"
#include "platform/os/hook.h"
#include "platform/os/path.h"
#include "platform/os/program_state.h"

namespace vantrell {

// How a request for a spreadsheet cell ended.
struct CellReply {
  enum Outcome { kFailed, kData, kNotText, kFileNotFound, kBadReference };

  Outcome outcome = kFailed;
  std::string text;  // With kData.
};
using CellReplyProc = std::function<void(const CellReply&)>;

struct DetailHooks {
  // Asks for a cell's value; false when the request could not be started. `reply` is called at
  // most once, and may safely be called after the window that asked is gone.
  Hook<bool(const CellValue&, CellReplyProc reply)> ddeOpenWorkbook;
  // False when the word processor is not running; true when it took the document, or after a
  // message that it did not.
  Hook<bool(const Path& document)> openInWordProcessor;

  // The Multiple Filters dialog; true when it changed the filter.
  Hook<bool(QualRec& filter)> editQualifier;
  Hook<void(const std::string& title, ObjRef, FormNum)> printObjDetail;
  Hook<void(ObjRef)> createLtr;
};

void DescribeHooks(auto& list, DetailHooks& hooks) {
  list("ddeOpenWorkbook", hooks.ddeOpenWorkbook);
  list("openInWordProcessor", hooks.openInWordProcessor);
  list("editQualifier", hooks.editQualifier);
  list("printObjDetail", hooks.printObjDetail);
  list("createLtr", hooks.createLtr);
}

inline DetailHooks detailHooks;
inline const HookSet detailHooksReset("detailHooks", detailHooks);

}  // namespace vantrell
