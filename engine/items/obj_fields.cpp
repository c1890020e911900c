#include "engine/items/obj_fields.h"

#include "engine/items/link_sets.h"
#include "engine/items/long_text.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "engine/values/cell_value.h"
#include "engine/values/date_text.h"
#include "engine/values/formula.h"
#include "engine/values/number_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/common.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

constexpr size_t kMaxListedLongText = 149;
constexpr int64_t kMaxTotal = 2'147'483'646;

// A field of an item in the plain category that holds it.
struct OwnFld : FldRef {
  const FldDesc& desc;
  ByteView value;  // Empty when the record has none or cannot be read.

  bool Holds(std::same_as<FldType> auto... types) const {
    return !value.empty() && ((desc.type == types) || ...);
  }
  int32_t Long() const { return static_cast<int32_t>(GetLong(value, 0)); }
  int Short() const {
    const uint16_t word = GetWord(value, 0);
    return desc.type == FldType::kTime ? static_cast<int16_t>(word) : word;
  }
};

// An unused descriptor stands for a field that there is not.
OwnFld Locate(ClassNum category, ObjNum item, FldNum field) {
  FldRef at{category, item, field};
  const ObjFile* file = ObjFile::Use(category);
  if (!file) {
    at = MergedFldToMember(category, item, field).value_or(FldRef());
    if (at.category != category) file = ObjFile::Use(at.category);
  }
  return {at, GetFldDesc(at.category, at.field),
          file ? file->Value(at.item, at.field) : ByteView()};
}

std::string FormatAmount(int64_t value, bool isCurrency) {
  return isCurrency ? FormatCurrency(value) : FormatNumber(value);
}

std::optional<std::string> FirstLinkedName(const OwnFld& fld, std::string_view whenNone) {
  const std::optional<ObjSet> linked = ReadQualBlock(fld.desc.link, fld.item);
  if (!linked) return std::nullopt;
  if (linked->Empty()) return std::string(whenNone);
  const ClassNum target = GetLinkDef(fld.desc.link).target;
  const ObjNum first = GetFirstObj(target, *linked);
  if (first == kNone) return std::nullopt;
  return GetObjName(target, first);
}

std::optional<std::string> RecordText(const OwnFld& fld) {
  if (fld.value.empty()) return std::nullopt;
  switch (fld.desc.type) {
    case FldType::kText:
    case FldType::kName:
    case FldType::kDataFile:
    case FldType::kImage: return std::make_optional<std::string>(GetFldStr(fld.value));
    case FldType::kTelephone:
      return FitPhoneToMask(StripPhoneNumber(GetFldStr(fld.value)), PhoneFit::kCompact);
    case FldType::kNumber:
    case FldType::kSequence: return FormatNumber(fld.Long());
    case FldType::kCurrency: return FormatCurrency(fld.Long());
    case FldType::kDate: return FormatDate(GetWord(fld.value, 0), fld.desc.Has(kFldMonthDayOnly));
    case FldType::kTime: return FormatTime(std::max(fld.Short(), kNoTime));
    case FldType::kRadioGroup:
      return GetFldDesc(fld.category, GetObjRadioChoice(fld.category, fld.item, fld.field)).name;
    case FldType::kCheckBox: return (fld.value.front() != 0 ? kStrYes : kStrNo).str();
    case FldType::kExcelCell:
      return FormatCellValue(DecodeRecord<CellValue>(fld.value).value_or(CellValue()));
    default: return std::nullopt;
  }
}

// The text of any field, with a long text whole.
std::optional<std::string> WholeText(ClassNum category, const OwnFld& fld,
                                     std::string_view whenNoLinks) {
  if (!fld.desc.InUse()) return IsMergedClass(category) ? std::optional("") : std::nullopt;
  if (fld.desc.IsLongText()) return ReadObjMed(fld.category, fld.item, fld.field);
  if (fld.desc.type == FldType::kConnection) return FirstLinkedName(fld, whenNoLinks);
  if (fld.desc.type != FldType::kCalculation) return RecordText(fld);
  const std::optional<CalcValue> result = EvalCalcFld(fld.category, fld.item, fld.field);
  return result ? FormatAmount(result->value, result->isCurrency) : kStrUnavailable.str();
}

// A merged category has no formulas of its own: its amounts are money when any member's are.
bool HoldsCurrency(ClassNum category, FldNum field) {
  const FldDesc& desc = GetFldDesc(category, field);
  if (!desc.Is(FldType::kCalculation)) return desc.Is(FldType::kCurrency);
  if (!IsMergedClass(category)) {
    return IsCurrencyCalc(ReadClassRes(category, field).value_or(""), GetClassFlds(category));
  }
  return std::ranges::any_of(MergedMembers(category), [&](ClassNum member) {
    return HoldsCurrency(member, MergedFldOfMember(category, member, field));
  });
}

}  // namespace

std::optional<std::string> GetObjFldText(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (!fld.desc.IsLongText()) return WholeText(category, fld, kStrNone);
  const std::optional<std::string> text = WholeText(category, fld, kStrNone);
  return text ? std::optional(Left(FirstLine(*text), kMaxListedLongText)) : std::nullopt;
}

std::optional<std::string> GetObjFldPlainText(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  return fld.desc.Is(FldType::kImage) ? std::nullopt : WholeText(category, fld, {});
}

std::optional<std::string> GetObjClarifyText(ClassNum category, ObjNum item, FldNum field) {
  using enum FldType;
  const OwnFld fld = Locate(category, item, field);
  if (fld.Holds(kName, kDataFile, kImage, kExcelCell)) return std::nullopt;
  const std::optional<std::string> text = WholeText(category, fld, kStrNone);
  if (!text || text->empty()) return text;
  if (fld.Holds(kRadioGroup, kCheckBox)) return fld.desc.name + ' ' + *text;
  return Left(*text, fld.desc.IsLongText() ? kMaxClarifyText - 1 : kMaxClarifyText);
}

std::optional<std::string_view> GetObjFldStr(ClassNum category, ObjNum item, FldNum field) {
  using enum FldType;
  const OwnFld fld = Locate(category, item, field);
  if (!fld.Holds(kText, kName, kTelephone, kDataFile, kImage)) return std::nullopt;
  return GetFldStr(fld.value);
}

std::optional<CellValue> GetObjFldCell(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (!fld.Holds(FldType::kExcelCell)) return std::nullopt;
  return DecodeRecord<CellValue>(fld.value);
}

std::optional<int> GetObjFldShort(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (!fld.Holds(FldType::kDate, FldType::kTime)) return std::nullopt;
  return std::max(fld.Short(), kNoTime);
}

std::optional<int32_t> GetObjFldLong(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (fld.Holds(FldType::kNumber, FldType::kCurrency, FldType::kSequence)) return fld.Long();
  const std::optional<CalcValue> result = EvalCalcFld(category, item, field);
  return result ? std::optional(result->value) : std::nullopt;
}

std::optional<bool> GetObjFldByte(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (!fld.Holds(FldType::kCheckBox, FldType::kRadioButton)) return std::nullopt;
  return fld.value.front() != 0;
}

FldNum GetObjRadioChoice(ClassNum category, ObjNum item, FldNum group) {
  const FldTable& fields = GetClassFlds(category);
  for (FldNum button = kFirstUserFld; button < kFldSlots; ++button) {
    if (!fields[button].Is(FldType::kRadioButton) || fields[button].group != group) continue;
    if (GetObjFldByte(category, item, button).value_or(false)) return button;
  }
  return kNone;
}

std::optional<CalcValue> EvalCalcFld(ClassNum category, ObjNum item, FldNum field) {
  const OwnFld fld = Locate(category, item, field);
  if (!fld.desc.Is(FldType::kCalculation)) return std::nullopt;
  const std::optional<std::string> formula = ReadClassRes(fld.category, fld.field);
  if (!formula) return std::nullopt;
  const FldTable& fields = GetClassFlds(fld.category);
  const std::optional<int32_t> value =
      EvalFormula(*formula, fields, [&](FldNum slot) -> std::optional<int32_t> {
        const OwnFld operand = Locate(fld.category, fld.item, slot);
        if (operand.Holds(FldType::kNumber, FldType::kCurrency)) return operand.Long();
        return GetObjFldShort(fld.category, fld.item, slot);
      });
  if (!value) return std::nullopt;
  return CalcValue{*value, IsCurrencyCalc(*formula, fields)};
}

std::optional<FldTotal> SumObjFld(ClassNum category, FldNum field, const ObjSet& items,
                                  Total kind) {
  const FldDesc& desc = GetFldDesc(category, field);
  if (!desc.InUse() || !HasProperty(desc.type, kTypeHasLongValue)) return std::nullopt;
  int64_t total = 0;
  int count = 0;
  for (ObjNum item : items.Items()) {
    const std::optional<int32_t> value = GetObjFldLong(category, item, field);
    total += value.value_or(0);
    count += value.has_value();
  }
  if (std::abs(total) > kMaxTotal || (kind == Total::kAverage && count == 0)) return std::nullopt;
  if (kind == Total::kAverage) total /= count;
  return FldTotal{static_cast<int32_t>(total), FormatAmount(total, HoldsCurrency(category, field))};
}

}  // namespace vantrell
