// Adding, editing or copying a plain category, apart from the dialogs.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "schema/editing/class_draft.h"

namespace vantrell {

using AttrTexts = std::array<std::string, kFldSlots>;

struct ClassEditBfr : ClassDraft {
  FldTable fields;
  AttrTexts attrTexts;  // Default values, start values and coded formulas.

  // Whether items may hold values of the field already.
  bool IsStoredFld(FldNum field) const;
};

// Nothing when the attribute texts cannot be read. A copy leaves the connections out.
[[nodiscard]] std::optional<ClassEditBfr> BeginClassEdit(EditMode mode, ClassNum category = kNone);

// A radio group takes its buttons along.
void DeleteEditFld(ClassEditBfr& edit, FldNum field);

// The rules that hold between fields, and between the category and its items.
Objection CheckClassRules(const ClassEditBfr& edit);

struct SavedClass {
  ClassNum category = kNone;  // kNone when nothing was stored.
  Objection trouble;          // May also come with a category, whose forms are then amiss.
};

// Stores an edit that passed the checks, with the forms and the connection that it needs.
[[nodiscard]] SavedClass SaveClassEdit(const ClassEditBfr& edit);

}  // namespace vantrell
