// Printing text letters.
#pragma once

#include <optional>

#include "platform/os/program_state.h"
#include "platform/ui/font.h"
#include "print/letters/letter_job.h"

namespace vantrell {

inline const ui::Font kFirstLtrFont{"Arial", 120};
inline ui::Font LtrFont = kFirstLtrFont;  // Lasts until the program ends.
inline const StateReset ltrFontReset = StateReset::ToStart(LtrFont);

struct LtrPrintOpts {
  int copies = 1;
  bool draft = false;
};

// The Print Letter dialog; nothing on Cancel.
std::optional<LtrPrintOpts> AskLtrPrintOpts();

// Prints a merged letter as a document of its own.
void PrintLtrText(ObjRef item, std::string_view text, const LtrPrintOpts& opts);

// Merges a letter for each of the job's items and prints them as one document. The job's log file
// gets the merged letter of a single item, or else the template; so does `outputFile`, if it is
// given, and then nothing is printed. True when all was done.
bool PrintLtrsForItems(LtrJob& job, const LtrPrintOpts& opts, const Path& outputFile = {});

}  // namespace vantrell
