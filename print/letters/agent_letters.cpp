#include "print/letters/agent_letters.h"

#include <algorithm>

#include "print/letters/letter_print.h"
#include "print/letters/store/template_store.h"
#include "shell/fonts.h"

namespace vantrell {

bool PrintLtrByAgent(ClassNum category, const std::vector<ObjNum>& items,
                     const PrintLetterAct& action, std::string_view logItemName,
                     const Path& outputFile) {
  if (!RequireLtrTmpls(category)) return false;
  // A template that was deleted has no file, and so is reported as one that cannot be read.
  LtrJob job{.category = category,
             .items = items,
             .tmpl = GetLtrTmpl(action.letterTemplate).value_or(LtrTmpl()),
             .print = true,
             .log = action.log,
             .logItemName = std::string(logItemName)};
  LtrFont = MakeLogFont(action.font);
  if (!PrintLtrsForItems(job, {.copies = std::max(action.copies, 1)}, outputFile)) return false;
  if (job.log) LogLtr(job);
  return true;
}

}  // namespace vantrell
