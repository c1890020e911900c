/*
 * Finds the items of a recurring series and carries changed fields from one of them over to
 * others. Members are joined by a link from their category to itself; ReadSeries() pairs each with
 * its date and MembersWithin() narrows them to a range. DiffObjFlds() compares a record with the
 * store and yields the field set that ApplyFldsToSeries() takes. The comparison must come before
 * the edited item is stored, or it finds no difference.
 */
#include "detail/recurring/series.h"

#include <algorithm>
#include <tuple>

#include "engine/broadcast.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/values/cell_value.h"
#include "engine/values/phone_mask.h"
#include "platform/os/text.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

std::optional<ObjSet> RelatedObjs(ObjRef item) {
  // Both ends of the link are in the same category. A category without such a link has no
  // recurring items.
  const LinkNum end = FindLink(kStrRelatedDate, item.category, item.category);
  return end == kNone ? std::nullopt : ReadQualBlock(end, item.item);
}

bool HasSameValue(const ObjBfr& record, const ObjBfr& stored, ObjNum item, FldNum field) {
  const std::string& text = record.Text(field);
  // The comparison follows the field's type, so that another spelling of the same value or a
  // trailing space is not taken for a change.
  switch (GetFldDesc(record.category, field).type) {
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kSequence:
    case FldType::kDate:
    case FldType::kTime: return record.Value(field) == stored.Value(field);
    case FldType::kCheckBox: return IsTrueText(text) == IsTrueText(stored.Text(field));
    case FldType::kTelephone:
      // The stored record's text is laid out by the template; the characters themselves count.
      return StripPhoneNumber(text) ==
             StripPhoneNumber(GetObjFldStr(record.category, item, field).value_or(""));
    case FldType::kName:
    case FldType::kText:
    case FldType::kRadioGroup:
    case FldType::kDataFile:
      return TrimTrailingSpace(text) == TrimTrailingSpace(stored.Text(field));
    case FldType::kExcelCell: {
      // Its text may say the value with or without the "!" that its read form drops.
      const std::optional<CellValue> value = GetObjFldCell(record.category, item, field);
      // A cell that cannot be read from the store counts as changed.
      return value && CellOfText(text, *value) == value;
    }
    // The remaining types are reported as equal, so DiffObjFlds() does not mark them.
    default: return true;
  }
}

}  // namespace

bool IsRecurringObj(ObjRef item) {
  return !RelatedObjs(item).value_or(ObjSet()).Empty();
}

std::optional<Series> ReadSeries(ObjRef item) {
  const FldNum dateField = FindRecurDateFld(GetClassFlds(item.category));
  const std::optional<ObjSet> related = RelatedObjs(item);
  if (!related || dateField == kNone) return std::nullopt;
  Series series;
  // The item is added to its related ones, so the series includes it whether or not the block
  // names it.
  for (const ObjNum member : (*related | ObjSet{item.item}).Items()) {
    if (IsObjSlotFree(item.category, member)) continue;
    const std::optional<int> day = GetObjFldShort(item.category, member, dateField);
    // One unreadable date gives up the whole series, since a shortened one would pass for
    // complete.
    if (!day) return std::nullopt;
    series.push_back({member, static_cast<DayNum>(*day)});
  }
  return series;
}

ObjSet MembersWithin(const Series& series, DayRange range) {
  ObjSet members;
  for (const auto& [item, day] : series) members.Set(item, day >= range.from && day <= range.to);
  return members;
}

FldSet DiffObjFlds(const ObjBfr& record, ObjNum item) {
  ObjBfr stored = record;
  std::ignore = FillFldTextFromObj(stored, item);  // It marks what it cannot read.
  FldSet changed;
  for (const FldNum field : ListFlds(GetClassFlds(record.category))) {
    // Has() must be tested first, as the next test looks into the field. A field whose stored
    // value is unknown stays unmarked and is thus not spread over the series.
    if (!record.Has(field) || stored.fields[field]->unreadable) continue;
    changed[field] = !HasSameValue(record, stored, item, field);
  }
  return changed;
}

bool ApplyFldsToSeries(ObjBfr record, const FldSet& changed, const ObjSet& members) {
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    // Emptied fields are left out of the partial store, so each member keeps its own values there.
    // The record is a copy, and the caller's stays whole.
    if (!changed[field]) record.fields[field].reset();
  }
  // The first failure ends the loop, and members after it are not written. The broadcast still
  // goes out, because those before it may have changed.
  const bool stored = std::ranges::all_of(members.Items(), [&](ObjNum item) {
    return static_cast<bool>(StoreObjFromFldText(record, item, StoreMode::kPartial));
  });
  if (!members.Empty()) BroadcastPimMsg(PIM_ITEMSCHANGED{record.category, members});
  return stored;
}

}  // namespace vantrell
