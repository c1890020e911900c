// An item while it is being edited. The draft holds every field as its control shows it, whether
// the form has a control for it or not; the window only keeps the two in step.
#pragma once

#include <bitset>
#include <map>
#include <optional>
#include <string>

#include "detail/pictures/picture_file.h"
#include "engine/items/obj_bfr.h"
#include "engine/values/cell_value.h"

namespace vantrell {

using FldSet = std::bitset<kFldSlots>;

// A text can say less than what it stands for: a year cut to two digits, a telephone number that
// does not fit the template. While a field still shows `shown`, it is saved as `stored`.
struct ExactValue {
  std::string shown;
  FldText stored;
};

// An Excel Cell field's two parts, while the field still holds `text`.
struct DraftCell {
  std::string text;
  CellValue value;
};

struct DraftPicture {
  Picture picture;
  bool changed = false;
};

struct ObjDraft {
  ClassNum category = kNone;
  ObjNum item = kNone;  // kNone while it is new.
  FldSet placed;        // The fields that are on the form.
  ObjBfr texts;
  std::map<FldNum, ExactValue> exact;
  std::map<FldNum, DraftPicture> pictures;  // Of the placed image fields.
  std::map<FldNum, DraftCell> cells;        // Excel Cell fields read or typed.
  std::map<FldNum, std::string> formulas;   // Coded.
  MinOfDay startMinutes = kNoTime;          // What "start" means in a time field.

  bool IsNew() const { return item == kNone; }
  ObjRef Ref() const { return {category, item}; }
  const FldTable& Fields() const;
  // A new item is saved whole; of a stored one, only what the form shows.
  bool TakesPart(FldNum field) const { return IsNew() || placed[field]; }

  std::string TrimmedText(FldNum field) const;
  const FldText* Exact(FldNum field) const;  // Null once the field shows something else.
  bool IsChecked(FldNum field) const;        // A check box or a radio button.
  void Check(FldNum field, bool checked);
  ObjSet Links(FldNum field) const;
  CellValue Cell(FldNum field) const;
  const CellValue* KnownCell(FldNum field) const;  // Null once the field holds another text.
  void SetCell(FldNum field, const CellValue& value);
  // The text that stores an Excel Cell field: its two parts with the "!" between them even when
  // one is empty, since the shown form drops it and would not read back. A text that the field
  // was given and that no control shows stays as it is.
  std::string CellText(FldNum field) const;
};

// A new item: `start`, with defaults in the fields that it leaves empty.
ObjDraft NewObjDraft(const ObjBfr& start, const FldSet& placed);
// A stored item of a plain category; nothing when it cannot be read.
std::optional<ObjDraft> ReadObjDraft(ObjRef item, const FldSet& placed);

// Writes a date that was typed in any way, such as "next friday", in the field's own format.
void TidyDraftDate(ObjDraft& draft, FldNum field);

// The telephone template of the preferences, cut to a field's length.
std::string PhoneMaskFor(int maxLength);

// The first date field that may hold a recurrence word, or kNone.
FldNum FindRecurDateFld(const FldTable& fields);

}  // namespace vantrell
