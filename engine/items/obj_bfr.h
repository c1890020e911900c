// An item as text: the form in which windows, import, DDE and agents get and give whole items.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/fld_desc.h"
#include "engine/records/obj_set.h"

namespace vantrell {

struct FldText {
  // A radio group holds its button's name, a check box a text for IsTrueText(), and a connection
  // without `links` the name of one item to connect.
  std::string text;
  // What is stored for a number, currency, date, time or sequence field; its text is not read.
  int32_t value = 0;
  std::optional<ObjSet> links;  // All the connected items.
  bool unreadable = false;      // It could not be read, so a store leaves the field alone.
};

struct ObjBfr {
  ClassNum category = kNone;
  std::array<std::optional<FldText>, kFldSlots> fields{};  // Nothing where a field is not given.

  bool Has(FldNum field) const { return IsFldNum(field) && fields[field].has_value(); }
  // Empty, and 0, for a field that is not given.
  const std::string& Text(FldNum field) const;
  int32_t Value(FldNum field) const { return Has(field) ? fields[field]->value : 0; }

  void SetText(FldNum field, std::string_view text);
  void SetValue(FldNum field, int32_t value, std::string_view text = {});
  void SetLinks(FldNum field, const ObjSet& items);
  // Sets the text and, where the field has one, the value that it stands for. False, and nothing
  // is set, when it stands for none or the category has no such field.
  [[nodiscard]] bool Parse(FldNum field, std::string_view text);
};

enum class LinkForm { kFirstName, kSets };

// A record in which every field of the category is given, and empty.
ObjBfr AllocFldText(ClassNum category, LinkForm form = LinkForm::kFirstName);

// Fills the given fields from a stored item. False when any was unreadable; the rest are filled.
[[nodiscard]] bool FillFldTextFromObj(ObjBfr& record, ObjNum item);
// Both of the above; nothing when a field was unreadable.
std::optional<ObjBfr> ReadObjBfr(ClassNum category, ObjNum item,
                                 LinkForm form = LinkForm::kFirstName);

constexpr int32_t EmptyFldValue(FldType type) {
  return type == FldType::kTime ? kNoTime : 0;
}

// The stored value for the text of a number, currency, date, time or sequence field. An empty
// text is 0, no date or no time.
std::optional<int32_t> ParseFldValue(const FldDesc& desc, std::string_view text);

// Whether a text stands for a checked box.
bool IsTrueText(std::string_view text);

}  // namespace vantrell
