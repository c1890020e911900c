#include "engine/items/obj_bfr.h"

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/date_text.h"
#include "engine/values/number_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/common.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

FldText& Give(ObjBfr& record, FldNum field) {
  std::optional<FldText>& slot = record.fields[field];
  if (!slot) slot.emplace();
  slot->unreadable = false;
  return *slot;
}

std::optional<int32_t> ValueOf(ParsedNumber number) {
  return number ? std::optional(*number) : std::nullopt;
}

std::optional<int32_t> Unless(int32_t value, int32_t invalid) {
  return value == invalid ? std::nullopt : std::optional(value);
}

bool FillText(FldText& fld, std::optional<std::string> text) {
  if (text) fld.text = std::move(*text);
  return text.has_value();
}

// Whole numbers go without separators, so that other programs can read them.
void FillNumber(FldText& fld, int32_t value, bool isCurrency) {
  fld.value = value;
  fld.text = isCurrency ? FormatCurrency(value) : std::to_string(value);
}

bool FillFld(FldText& fld, ClassNum category, ObjNum item, FldNum field) {
  const FldDesc& desc = GetFldDesc(category, field);
  fld.text.clear();
  fld.value = EmptyFldValue(desc.type);
  switch (desc.type) {
    case FldType::kRadioButton:
    case FldType::kImage: return true;
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kSequence:
      if (const std::optional<int32_t> value = GetObjFldLong(category, item, field)) {
        FillNumber(fld, *value, desc.type == FldType::kCurrency);
        return true;
      }
      break;
    case FldType::kCalculation:
      if (const std::optional<CalcValue> result = EvalCalcFld(category, item, field)) {
        FillNumber(fld, result->value, result->isCurrency);
      }
      return true;
    case FldType::kDate:
    case FldType::kTime:
      fld.value = GetObjFldShort(category, item, field).value_or(fld.value);
      break;
    case FldType::kCheckBox:
      if (const std::optional<bool> checked = GetObjFldByte(category, item, field)) {
        fld.text = (*checked ? kStrTrue : kStrFalse).str();
        return true;
      }
      break;
    case FldType::kConnection:
      if (fld.links) {
        const std::optional<ObjSet> linked = ReadQualBlock(desc.link, item);
        fld.links = linked.value_or(ObjSet());
        return linked.has_value();
      }
      break;
    default: break;
  }
  // This also tells a merged field that the item's category lacks from one that cannot be read.
  return FillText(fld, GetObjFldPlainText(category, item, field));
}

}  // namespace

const std::string& ObjBfr::Text(FldNum field) const {
  static const std::string kEmpty;
  return Has(field) ? fields[field]->text : kEmpty;
}

void ObjBfr::SetText(FldNum field, std::string_view text) {
  if (IsFldNum(field)) Give(*this, field).text = text;
}

void ObjBfr::SetValue(FldNum field, int32_t value, std::string_view text) {
  SetText(field, text);
  if (Has(field)) fields[field]->value = value;
}

void ObjBfr::SetLinks(FldNum field, const ObjSet& items) {
  if (IsFldNum(field)) Give(*this, field).links = items;
}

bool ObjBfr::Parse(FldNum field, std::string_view text) {
  const FldDesc& desc = GetFldDesc(category, field);
  const std::optional<int32_t> value = ParseFldValue(desc, text);
  if (!desc.InUse() || !value) return false;
  SetValue(field, *value, text);
  return true;
}

ObjBfr AllocFldText(ClassNum category, LinkForm form) {
  ObjBfr record{category};
  const FldTable& fields = GetClassFlds(category);
  for (FldNum field : ListFlds(fields)) {
    record.SetValue(field, EmptyFldValue(fields[field].type));
    if (form == LinkForm::kSets && fields[field].Is(FldType::kConnection))
      record.SetLinks(field, {});
  }
  return record;
}

bool FillFldTextFromObj(ObjBfr& record, ObjNum item) {
  bool filled = true;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (!record.Has(field) || !GetFldDesc(record.category, field).InUse()) continue;
    FldText& fld = *record.fields[field];
    fld.unreadable = !FillFld(fld, record.category, item, field);
    filled &= !fld.unreadable;
  }
  return filled;
}

std::optional<ObjBfr> ReadObjBfr(ClassNum category, ObjNum item, LinkForm form) {
  ObjBfr record = AllocFldText(category, form);
  if (!ClassExists(category) || !FillFldTextFromObj(record, item)) return std::nullopt;
  return record;
}

std::optional<int32_t> ParseFldValue(const FldDesc& desc, std::string_view text) {
  if (std::ranges::all_of(text, IsSpace)) return EmptyFldValue(desc.type);
  switch (desc.type) {
    case FldType::kNumber:
    case FldType::kSequence: return ValueOf(ParseNumber(text));
    case FldType::kCurrency: return ValueOf(ParseCurrency(text));
    case FldType::kDate: return Unless(DateTextToDayNum(text, desc.Has(kFldMonthDayOnly)), kNoDate);
    case FldType::kTime: return Unless(TimeTextToMinutes(text), kNoTime);
    default: return 0;
  }
}

bool IsTrueText(std::string_view text) {
  return text.starts_with('1') || EqualsNoCase(text, kStrOn) || EqualsNoCase(text, kStrYes) ||
         EqualsNoCase(text, kStrTrue);
}

}  // namespace vantrell
