// Reading one field of one item. Every reader takes a merged category too, and gives nothing when
// the field's type does not suit it or the value cannot be read. They do not ask whether the item
// is live. Records are held in memory, so a call costs no file access.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/records/obj_set.h"
#include "engine/values/cell_value.h"

namespace vantrell {

inline constexpr size_t kMaxClarifyText = 40;

// The field as a list shows it: the first line of a long text, the first connected item or
// "(none)", "Yes" or "No". A merged field that the item's own category lacks is empty.
std::optional<std::string> GetObjFldText(ClassNum category, ObjNum item, FldNum field);
// The same with a long text whole, and empty for a connection without items.
std::optional<std::string> GetObjFldPlainText(ClassNum category, ObjNum item, FldNum field);
// What follows an item's name when this is the clarify field.
std::optional<std::string> GetObjClarifyText(ClassNum category, ObjNum item, FldNum field);

// The stored characters of a name, short text, telephone, data file or image field. The view
// lasts until the database is next changed.
std::optional<std::string_view> GetObjFldStr(ClassNum category, ObjNum item, FldNum field);
// The workbook and the cell of an Excel Cell field, apart: their text form cannot tell a workbook
// alone from a cell alone.
std::optional<CellValue> GetObjFldCell(ClassNum category, ObjNum item, FldNum field);
// A DayNum (never negative) or a MinOfDay.
std::optional<int> GetObjFldShort(ClassNum category, ObjNum item, FldNum field);
// A number, an amount in minor units, a sequence number or the result of a calculation.
std::optional<int32_t> GetObjFldLong(ClassNum category, ObjNum item, FldNum field);
// A check box or a radio button.
std::optional<bool> GetObjFldByte(ClassNum category, ObjNum item, FldNum field);
// The slot, in `category`, of a radio group's selected button; kNone when there is none.
FldNum GetObjRadioChoice(ClassNum category, ObjNum item, FldNum group);

struct CalcValue {
  int32_t value = 0;
  bool isCurrency = false;
};
std::optional<CalcValue> EvalCalcFld(ClassNum category, ObjNum item, FldNum field);

enum class Total { kSum, kAverage };
struct FldTotal {
  int32_t value = 0;
  std::string text;
};
// Over a number, currency, sequence number or calculation field; values that are unavailable are
// left out. Nothing for a sum that does not fit or an average of no values.
std::optional<FldTotal> SumObjFld(ClassNum category, FldNum field, const ObjSet& items, Total kind);

}  // namespace vantrell
