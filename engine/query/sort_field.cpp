#include "engine/query/sort_field.h"

#include "engine/files/idx_records.h"
#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "engine/values/phone_mask.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr int64_t kUnavailable = INT64_MIN;

}  // namespace

std::optional<SortField> SortField::For(ClassNum category, SortKey key) {
  const FldDesc& desc = GetFldDesc(category, key.field);
  if (!desc.InUse()) return std::nullopt;
  const auto as = [&](Kind kind) { return SortField(category, key, kind); };
  if (HasProperty(desc.type, kTypeHasWordValue)) return as(Kind::kShort);
  if (HasProperty(desc.type, kTypeHasLongValue)) return as(Kind::kLong);
  switch (desc.type) {
    case FldType::kName: return as(Kind::kName);
    case FldType::kText: return as(desc.IsLongText() ? Kind::kLongText : Kind::kText);
    case FldType::kTelephone: return as(Kind::kPhone);
    case FldType::kConnection: return as(Kind::kConnection);
    case FldType::kCheckBox: return as(Kind::kBox);
    case FldType::kRadioGroup: return as(Kind::kRadio);
    default: return std::nullopt;
  }
}

int SortField::Weight() const {
  switch (kind_) {
    case Kind::kName: return 0;
    case Kind::kText: return 2;
    case Kind::kLongText: return 4;
    default: return 1;
  }
}

SortValue SortField::Read(ObjNum item) const {
  const auto number = [](auto value) { return SortValue{value ? *value : kUnavailable}; };
  switch (kind_) {
    case Kind::kShort: return number(GetObjFldShort(category_, item, key_.field));
    case Kind::kLong: return number(GetObjFldLong(category_, item, key_.field));
    case Kind::kBox: return {GetObjFldByte(category_, item, key_.field).value_or(false)};
    case Kind::kRadio: {
      const FldNum button = GetObjRadioChoice(category_, item, key_.field);
      return {button == kNone ? kMaxRadioButtons : GetFldDesc(category_, button).position};
    }
    case Kind::kPhone: return {.text = StripPhoneToAlnum(ReadText(item))};
    default: return {.text = ReadText(item)};
  }
}

std::string SortField::ReadText(ObjNum item) const {
  const std::optional<std::string_view> stored = GetObjFldStr(category_, item, key_.field);
  if (stored) return std::string(*stored);
  return GetObjFldPlainText(category_, item, key_.field).value_or("");
}

int SortField::Compare(const SortValue& a, const SortValue& b) const {
  int order = (a.number > b.number) - (a.number < b.number);
  if (a.text != b.text) {
    order = IsName() ? CompareObjNames(a.text, b.text) : CollateNoCase(a.text, b.text);
  }
  return key_.descending ? -order : order;
}

}  // namespace vantrell
