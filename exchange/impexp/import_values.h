// Turns the rows of an import file into items as text, testing each value by its field's type.
#pragma once

#include <optional>
#include <string>

#include "engine/items/obj_bfr.h"
#include "exchange/impexp/formats/rows.h"
#include "exchange/impexp/mapping.h"

namespace vantrell {

struct RefusedValue {
  int column = 0;
  std::optional<String> reason;  // None for a field that takes no values.
  std::string shown;             // The value, short enough for a message.
};

class RowConverter {
 public:
  RowConverter(ClassNum category, ColumnMap map, bool isDbf);

  // Reads the fields' defaults. Gives a mandatory field that would get no value at all, or kNone.
  [[nodiscard]] FldNum LoadDefaults();

  // Fills `record` with the mapped fields, unless a value is refused.
  [[nodiscard]] std::optional<RefusedValue> Convert(const RawRow& row, ObjBfr& record);

  // The item that has the record's name and, where the category has one, its clarify text.
  ObjNum FindExisting(const ObjBfr& record) const;

  // These stay set from the first value of which they were true.
  bool cutSomeValue = false;  // It was too long, or held a NUL.
  bool metUnknownItem = false;

 private:
  std::string ProgramText(std::string text, bool isNumber, const FldDesc& desc);
  std::optional<RefusedValue> CheckImpValue(std::string text, FldNum field, ObjBfr& record);
  std::string Cut(std::string text, size_t length);
  ObjSet FindConnected(std::string_view names, LinkNum end);
  std::optional<int32_t> ParseValue(const std::string& text, const FldDesc& desc) const;
  std::optional<bool> ParseCheck(const std::string& text) const;

  const ClassNum category_;
  const FldTable& fields_;
  const ColumnMap map_;
  const bool isDbf_;
  FldNum mayStayEmpty_ = kNone;  // The calendar's end field, although it is mandatory.
  std::array<std::string, kFldSlots> defaults_;
};

}  // namespace vantrell
