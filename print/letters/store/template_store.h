// The letter templates of the open database: their records in letter.mlw and their files in the
// templates directory. A template is known by its slot. Nothing here needs a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/ltr_tmpl.h"

namespace vantrell {

struct StoredLtrTmpl {
  int slot = kNone;
  LtrTmpl tmpl;
};

// Nothing for a slot that is free or damaged.
std::optional<LtrTmpl> GetLtrTmpl(int slot);
int FindLtrTmpl(std::string_view name);  // Case counts; kNone when there is none.
// In slot order; kNone stands for every category.
std::vector<StoredLtrTmpl> ListLtrTmpls(ClassNum category = kNone);
int CountLtrTmplsOfClass(ClassNum category);
bool HasRoomForLtrTmpl();

enum class LtrSave { kSaved, kNoStore, kFull, kNameTaken, kRecordFailed, kFileFailed };

struct LtrSaveResult {
  LtrSave status = LtrSave::kSaved;
  int slot = kNone;
  Path file;  // The template's, once that is known.

  explicit operator bool() const { return status == LtrSave::kSaved; }
};

// A save that fails leaves the record and the file as they were.
[[nodiscard]] LtrSaveResult AddTextLtrTmpl(std::string_view name, ClassNum category,
                                           std::string_view text);
// Its document starts as a copy of the sample for that extension, or empty.
[[nodiscard]] LtrSaveResult AddFormattedLtrTmpl(std::string_view name, ClassNum category,
                                                std::string_view extension);
// Without a text the file stays as it is.
[[nodiscard]] LtrSaveResult RewriteLtrTmpl(int slot, const LtrTmpl& tmpl,
                                           std::optional<std::string_view> text = {});

// These delete the files too.
bool DeleteLtrTmpl(int slot);
void DelLtrTplsOfClass(ClassNum category);  // kNone stands for every category.

}  // namespace vantrell
