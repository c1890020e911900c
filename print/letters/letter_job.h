// The letters that are being made from one template, and the steps that every way of making them
// shares. Each step that fails has told the user why.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/records/ltr_tmpl.h"
#include "print/letters/store/letter_files.h"

namespace vantrell {

struct LtrJob {
  ClassNum category = kNone;
  std::vector<ObjNum> items;
  LtrTmpl tmpl;
  bool print = false;  // Otherwise it is viewed.
  bool log = false;
  std::string logItemName;  // When empty, the log item is named after the template.
  Path letterPath;          // The last file that was made.

  LtrPlace Place() const { return log ? LtrPlace::kLogDir : LtrPlace::kTempDir; }
};

bool RequireLtrTmpls(ClassNum category);

std::optional<std::string> ReadLtrTmplText(const LtrTmpl& tmpl);
std::optional<std::string> MergeLtr(ObjRef item, std::string_view text, size_t maxLength);
// Writes a text into a new letter file, which becomes the job's.
bool SaveLtr(LtrJob& job, std::string_view text);

// Opens an Add Item window of the log category that names the job's letter and is connected to
// its items.
void LogLtr(const LtrJob& job);

}  // namespace vantrell
