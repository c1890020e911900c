/*
 * Checks an edited draft and turns it into a record to store. ParseDraftFlds reads the typed
 * values once, and the later steps share that table: validation reports the faults in it,
 * SettleEndTime corrects the end time in place, and the conflict search and the collecting of the
 * record read the result. The end time must therefore be settled before those last two. Pictures
 * are not part of the record and are written separately for a given item.
 */
#include "detail/draft/draft_check.h"

#include <algorithm>
#include <functional>

#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/cell_value.h"
#include "engine/values/date_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/value_reasons.h"

namespace vantrell {
namespace {

constexpr MinOfDay kHalfDay = kHoursPerHalfDay * kMinutesPerHour;

bool HasValue(FldType type) {
  // Calculations are left out whatever their properties say, as their text is not parsed here.
  return type != FldType::kCalculation && HasProperty(type, kTypeHasWordValue | kTypeHasLongValue);
}

bool HasTimes(const CalLyt& calendar) {
  // Start and end may still be the same field, which the callers handle themselves.
  return calendar.inForce && IsFldNum(calendar.startField) && IsFldNum(calendar.endField);
}

bool IsEmptyFld(const ObjDraft& draft, FldNum field) {
  switch (draft.Fields()[field].type) {
    // A number made of marks and blanks alone counts as empty.
    case FldType::kTelephone: return StripPhoneToAlnum(draft.texts.Text(field)).empty();
    case FldType::kImage:
      // `placed` is tested first because at() throws for a field without a picture.
      return !draft.placed[field] || draft.pictures.at(field).picture.status == Picture::kAbsent;
    case FldType::kExcelCell:
      // Either half missing makes the whole field empty.
      return draft.Cell(field).file.empty() || draft.Cell(field).cell.empty();
    case FldType::kConnection: return draft.Links(field).Empty();
    case FldType::kRadioGroup:
    case FldType::kRadioButton:
    case FldType::kCalculation: return false;
    default: return draft.TrimmedText(field).empty();
  }
}

const String* MandatoryFault(const ObjDraft& draft, FldNum field, const CalLyt& calendar) {
  // A missing end time is no fault, since SettleEndTime fills it with the start. With one field
  // for both there is nothing to fill it from.
  const bool takesStartTime =
      HasTimes(calendar) && field == calendar.endField && field != calendar.startField;
  const bool missing =
      draft.Fields()[field].Has(kFldMandatory) && !takesStartTime && IsEmptyFld(draft, field);
  return missing ? &kStrReasonMandatory : nullptr;
}

const String* TelephoneFault(const ObjDraft& draft, FldNum field) {
  const FldDesc& desc = draft.Fields()[field];
  // An exact text is passed unchecked, and CollectFld stores it unchanged.
  if (desc.type != FldType::kTelephone || draft.Exact(field) != nullptr) return nullptr;
  const std::string number = StripPhoneNumber(draft.TrimmedText(field));
  if (std::ssize(number) > desc.maxLength) return &kStrReasonTelephone;
  // If a group opens at the second character, the first must be a blank or the mark of a verbatim
  // number: 1[44]555 is refused, while [44]555 has its group at the front and passes.
  const bool groupFollows = number.size() > 1 && (number[1] == '[' || number[1] == '(');
  const bool badStart = groupFollows && number[0] != ' ' && number[0] != kPhoneVerbatimMark;
  return badStart ? &kStrReasonTelephoneStart : nullptr;
}

const String* CellFault(const ObjDraft& draft, FldNum field) {
  if (!draft.Fields()[field].Is(FldType::kExcelCell)) return nullptr;
  // Its stored text would end the file at that mark, and so move a part of the cell into it.
  if (draft.Cell(field).cell.find(kCellSeparator) != std::string::npos) return &kStrReasonCellMark;
  const std::string text = draft.CellText(field);
  // An empty cell passes here; whether it may be empty is for the mandatory check.
  return text.empty() || ParseCellValue(text) ? nullptr : &kStrReasonCellText;
}

void CollectFld(const ObjDraft& draft, FldNum field, const FldValues& values, ObjBfr& record) {
  const FldType type = draft.Fields()[field].type;
  switch (type) {
    // These put nothing into the record. Pictures go through WriteObjPictures.
    case FldType::kRadioButton:
    case FldType::kImage:
    case FldType::kCalculation: break;
    case FldType::kConnection:
      // For an item that already exists, the record carries no links.
      if (draft.IsNew()) record.SetLinks(field, draft.Links(field));
      break;
    case FldType::kTelephone: {
      const FldText* exact = draft.Exact(field);
      record.SetText(field, exact != nullptr ? exact->text : draft.texts.Text(field));
      break;
    }
    case FldType::kExcelCell: record.SetText(field, draft.CellText(field)); break;
    default:
      // Types without a value store 0 beside their text.
      record.SetValue(field, HasValue(type) ? values[field].value : 0, draft.TrimmedText(field));
  }
}

}  // namespace

FldValues ParseDraftFlds(const ObjDraft& draft) {
  FldValues values{};
  for (const FldNum field : ListFlds(draft.Fields())) {
    // A value that cannot be read is not refused here; its fault stays in the table until
    // ValidateObjWnd looks for it.
    if (HasValue(draft.Fields()[field].type)) values[field] = ParseDraftFld(draft, field);
  }
  return values;
}

std::optional<FldFault> ValidateObjWnd(const ObjDraft& draft, const FldValues& values,
                                       const CalLyt& calendar) {
  using Pass = std::function<const String*(FldNum)>;
  const auto valuesOf = [&](FldType one, FldType other) -> Pass {
    // The two types are copied because they are parameters of the outer lambda and end with its
    // call.
    return [&, one, other](FldNum field) {
      const FldType type = draft.Fields()[field].type;
      return type == one || type == other ? values[field].fault : nullptr;
    };
  };
  // The order of the passes outranks the order of the fields: an empty mandatory field at the end
  // is reported before a bad number at the beginning.
  const std::array<Pass, 6> passes{
      [&](FldNum field) { return MandatoryFault(draft, field, calendar); },
      [&](FldNum field) { return TelephoneFault(draft, field); },
      [&](FldNum field) { return CellFault(draft, field); },
      valuesOf(FldType::kNumber, FldType::kCurrency),
      valuesOf(FldType::kTime, FldType::kTime),
      valuesOf(FldType::kDate, FldType::kDate),
  };
  for (const Pass& pass : passes) {
    for (const FldNum field : ListFlds(draft.Fields())) {
      if (field == kNameFld || !draft.TakesPart(field)) continue;
      if (const String* reason = pass(field)) return FldFault{field, *reason};
    }
  }
  return std::nullopt;
}

bool SettleEndTime(const ObjDraft& draft, const CalLyt& calendar, FldValues& values) {
  if (!HasTimes(calendar) || !draft.TakesPart(calendar.endField)) return true;
  if (calendar.startField == calendar.endField) return true;
  const MinOfDay start = values[calendar.startField].value;
  FldValue& end = values[calendar.endField];
  if (end.value == kNoTime) {
    end.value = start;
  } else if (end.value == 0) {
    // An end of 0 is midnight at the close of the day, so it becomes 1440 and lies after any
    // start.
    end.value = kMinutesPerDay;
  }
  // An end whose half of the day was only assumed may move to the later half: with a start of 660,
  // an end of 60 becomes 780. With a start of 840 it also becomes 780, which is still too early,
  // and the result is false.
  if (end.value < start && end.value <= kHalfDay && end.halfAssumed) end.value += kHalfDay;
  return end.value >= start;
}

ObjNum FindTimeConflict(const ObjDraft& draft, const CalLyt& calendar, const FldValues& values) {
  if (!calendar.checksConflicts || !HasTimes(calendar) || !IsFldNum(calendar.dateField)) {
    return kNone;
  }
  const std::array used{calendar.dateField, calendar.startField, calendar.endField};
  // A draft that touches none of the three fields cannot bring about a new conflict.
  if (std::ranges::none_of(used, [&](FldNum field) { return draft.TakesPart(field); })) {
    return kNone;
  }
  const int day = values[calendar.dateField].value;
  const MinOfDay start = values[calendar.startField].value;
  const MinOfDay end = values[calendar.endField].value;
  if (day == kNoDate || start < 0 || end < 0) return kNone;

  for (const ObjNum other : GetClassObjSet(draft.category).value_or(ObjSet()).Items()) {
    const auto valueOf = [&](FldNum field) {
      return GetObjFldShort(draft.category, other, field).value_or(kNoTime);
    };
    if (other == draft.item || valueOf(calendar.dateField) != day) continue;
    const MinOfDay otherStart = valueOf(calendar.startField);
    // Times that only touch do not conflict: 540 to 600 leaves room for 600 to 660. Equal starts
    // are tested separately, because two entries of no length at the same minute would not
    // overlap.
    if (start == otherStart || (start < valueOf(calendar.endField) && otherStart < end)) {
      return other;
    }
  }
  return kNone;
}

FldNum FindRecurWordFld(const ObjDraft& draft) {
  for (const FldNum field : ListFlds(draft.Fields())) {
    const FldDesc& desc = draft.Fields()[field];
    if (desc.Is(FldType::kDate) && desc.Has(kFldRecurring) &&
        IsRecurWord(draft.TrimmedText(field))) {
      return field;
    }
  }
  return kNone;
}

bool IsDraftNameTaken(const ObjDraft& draft) {
  if (GetClassEntry(draft.category).Has(kClassAllowsDuplicates)) return false;
  const ObjNum namesake = FindObjByName(draft.category, draft.TrimmedText(kNameFld));
  // The draft's own item may keep its name.
  return namesake != kNone && namesake != draft.item;
}

ObjBfr CollectObjWndText(const ObjDraft& draft, const FldValues& values) {
  ObjBfr record;
  record.category = draft.category;
  for (const FldNum field : ListFlds(draft.Fields())) {
    // The name is collected even when it takes no part; other fields that take no part are left
    // out of the record.
    if (field == kNameFld || draft.TakesPart(field)) CollectFld(draft, field, values, record);
  }
  return record;
}

FldNum WriteObjPictures(const ObjDraft& draft, ObjNum item) {
  for (const auto& [field, slot] : draft.pictures) {
    // Unchanged pictures are skipped only when the draft's own item is written. Another item has
    // none of them yet, so it gets them all.
    if (!slot.changed && item == draft.item) continue;
    // Stops at the first failure and names its field; pictures written before it stay.
    if (!WritePictureFile({draft.category, item}, field, slot.picture)) return field;
  }
  return kNone;
}

}  // namespace vantrell
