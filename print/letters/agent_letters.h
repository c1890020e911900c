// What agents need of letters.
#pragma once

#include <string_view>
#include <vector>

#include "engine/records/act_rec.h"
#include "platform/os/path.h"

namespace vantrell {

// The Print Letter action: a letter for each item, on the printer or, when `outputFile` is not
// empty, into that file. An empty `logItemName` names the log item after the template. False
// after a message or a Cancel.
bool PrintLtrByAgent(ClassNum category, const std::vector<ObjNum>& items,
                     const PrintLetterAct& action, std::string_view logItemName,
                     const Path& outputFile);

}  // namespace vantrell
