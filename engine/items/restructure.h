// Carrying a plain category's items over to a changed definition.
#pragma once

#include <optional>

#include "engine/records/class_rec.h"

namespace vantrell {

struct ClassChange {
  ClassNum category = kNone;
  ClassRec old;
  ClassRec now;
  FldChanges slots{};

  // The slot holds the same field before and after, so its values stay.
  bool KeepsValue(FldNum field) const;
  bool ShortensLongText(FldNum field) const;
  // The item records must be written anew.
  bool MovesValues() const;
};

// In this order; the first two run under the old definition and harm nothing that it needs.

// Clears the way for the fields that become long texts.
[[nodiscard]] bool PrepareLongTexts(const ClassChange& change);
// Gives the contents of the new item file. Texts that become long are stored at once, and an added
// sequence field advances the counter in `change`.
[[nodiscard]] std::optional<Bytes> RestructureObjs(ClassChange& change);
// Once the new definition is stored: deletes, cuts and starts long texts. A failure here leaves
// texts that are not needed or are too long, and loses nothing.
[[nodiscard]] bool FinishLongTexts(const ClassChange& change);

}  // namespace vantrell
