// A letter template, the record of letter.mlw. Its text or document is a file of its own.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"
#include "platform/os/path.h"

namespace vantrell {

// Subdirectories of every database.
inline constexpr std::string_view kTemplatesDir = "tmplts";
inline constexpr std::string_view kLettersDir = "letters";

inline constexpr int kMaxLtrTmpls = 50;
inline constexpr int kMaxLtrTmplName = 24;

struct LtrTmpl {
  static constexpr size_t kStoredSize = 40;

  std::string name;
  ClassNum category = kNone;
  std::string fileName;  // Inside kTemplatesDir; a record that names any other place is damaged.

  // Otherwise it is formatted: a document of a word processor.
  bool IsText() const { return os::MatchesPattern(fileName, "*txt"); }
  bool operator==(const LtrTmpl&) const = default;
};

void Layout(auto& io, LtrTmpl& tmpl) {
  io.Text(tmpl.name, kMaxLtrTmplName + 1);
  io.Word(tmpl.category);
  io.Text(tmpl.fileName, 13);
  io.Check(tmpl.category == kNone || IsClassNum(tmpl.category));
  io.Check(tmpl.fileName.empty() || os::IsPlainFileName(tmpl.fileName));
}

}  // namespace vantrell
