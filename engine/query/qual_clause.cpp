/*
 * Tests one field of a set of items, with a test chosen by the field's type. ApplyQualClause
 * bundles the condition into a Clause; each test converts the wanted value once and then runs the
 * items through Clause::Where. An operator that does not suit the type passes every item. Only a
 * text that cannot be read makes the result nothing; the other tests give an unavailable value a
 * fixed meaning.
 */
#include "engine/query/qual_clause.h"

#include "engine/items/obj_fields.h"
#include "engine/query/text_match.h"
#include "engine/schema/class_table.h"
#include "engine/values/date_text.h"
#include "engine/values/number_text.h"
#include "engine/values/time_of_day.h"

namespace vantrell {
namespace {

using enum QualOp;

// A condition on a field, and the items that it is put to.
struct Clause {
  ObjSet Where(auto passes) const {
    ObjSet passing;
    for (ObjNum item = items.Next(kNone); item != kNone; item = items.Next(item)) {
      if (passes(item)) passing.Add(item);
    }
    return passing;
  }

  ClassNum category;
  FldNum field;
  // The references point to data of ApplyQualClause and its caller, so a Clause must not outlive
  // that call.
  const FldDesc& desc;
  QualOp op;
  const std::string& value;
  const ObjSet& items;
};

std::optional<ObjSet> TestTexts(const Clause& clause) {
  const bool isPhone = clause.desc.Is(FldType::kTelephone);
  const std::optional<TextTest> test = TextTest::For(clause.op, clause.value, isPhone);
  if (!test) return clause.items;
  // Only a short text of a category that is not merged is compared as GetObjFldStr gives it.
  // Telephone numbers, long texts and merged categories go through GetObjFldPlainText.
  const bool shownAsStored =
      !isPhone && !clause.desc.IsLongText() && !IsMergedClass(clause.category);
  bool readable = true;
  const auto passes = [&](const auto& text) {
    // One unreadable text spoils the whole result, because a partial set would look like a
    // complete answer, and a negated condition would even select the unread items.
    readable &= text.has_value();
    return text && test->Passes(*text);
  };
  const ObjSet passing = clause.Where([&](ObjNum item) {
    return shownAsStored ? passes(GetObjFldStr(clause.category, item, clause.field))
                         : passes(GetObjFldPlainText(clause.category, item, clause.field));
  });
  if (!readable) return std::nullopt;
  return passing;
}

// A value that is unavailable is unequal to everything, and neither less nor greater.
bool CompareNumbers(QualOp op, std::optional<int32_t> value, int32_t wanted) {
  switch (op) {
    case kLessThan: return value && *value < wanted;
    case kGreaterThan: return value && *value > wanted;
    case kEqualTo: return value == wanted;
    case kNotEqualTo: return value != wanted;
    default: return true;
  }
}

ObjSet TestNumbers(const Clause& clause) {
  const int32_t number = *ParseNumber(clause.value);
  // Both readings of the value are made ready, because a calculation tells only with each result
  // whether it is a currency amount.
  const int32_t amount = *ParseCurrency(clause.value);
  if (clause.desc.Is(FldType::kCalculation)) {
    return clause.Where([&](ObjNum item) {
      const std::optional<CalcValue> result = EvalCalcFld(clause.category, item, clause.field);
      if (!result) return CompareNumbers(clause.op, std::nullopt, number);
      return CompareNumbers(clause.op, result->value, result->isCurrency ? amount : number);
    });
  }
  const int32_t wanted = clause.desc.Is(FldType::kCurrency) ? amount : number;
  return clause.Where([&](ObjNum item) {
    return CompareNumbers(clause.op, GetObjFldLong(clause.category, item, clause.field), wanted);
  });
}

ObjSet TestDates(const Clause& clause) {
  const int wanted = DateTextToDayNum(clause.value, clause.desc.Has(kFldMonthDayOnly));
  return clause.Where([&](ObjNum item) {
    const int date = GetObjFldShort(clause.category, item, clause.field).value_or(kNoDate);
    switch (clause.op) {
      // A missing date must be ruled out here, or its marker would be compared as if it were a
      // day. A date that is unavailable counts as missing.
      case kBefore: return date != kNoDate && date < wanted;
      case kOn: return date == wanted;
      case kAfter: return date > wanted;
      default: return true;
    }
  });
}

ObjSet TestTimes(const Clause& clause, QualUse use) {
  const MinOfDay wanted = TimeTextToMinutes(clause.value);
  // Midnight can be stored as 0 or as 1440. For a list both become 1440, so midnight is not before
  // 8:00 (1440 < 480 fails); for one item both become 0, and it is.
  const auto forBefore = [&](MinOfDay time) {
    if (use == QualUse::kOneItem) return time % kMinutesPerDay;
    return time == 0 ? kMinutesPerDay : time;
  };
  return clause.Where([&](ObjNum item) {
    const MinOfDay time = GetObjFldShort(clause.category, item, clause.field).value_or(kNoTime);
    switch (clause.op) {
      case kBefore: return forBefore(time) < forBefore(wanted);
      // The remainder makes 0 and 1440 the same time, whichever of them is stored or wanted.
      case kAt: return time % kMinutesPerDay == wanted % kMinutesPerDay;
      case kAfter: return time > wanted;
      default: return true;
    }
  });
}

// The caller names the operators that ask for a set and for a clear button, so radio groups and
// check boxes share this test. A button whose value is unavailable counts as clear.
ObjSet TestButtons(const Clause& clause, FldNum button, QualOp whenSet, QualOp whenClear) {
  if (clause.op != whenSet && clause.op != whenClear) return clause.items;
  return clause.Where([&](ObjNum item) {
    return GetObjFldByte(clause.category, item, button).value_or(false) == (clause.op == whenSet);
  });
}

}  // namespace

std::optional<ObjSet> ApplyQualClause(ClassNum category, const QualCond& cond, const ObjSet& items,
                                      QualUse use) {
  const FldDesc& desc = GetFldDesc(category, cond.field);
  // A condition on a field slot that is not in use passes every item.
  if (!desc.InUse()) return items;
  const Clause clause{category, cond.field, desc, cond.op, cond.value, items};
  switch (desc.type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kName:
    case FldType::kDataFile: return TestTexts(clause);
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kSequence:
    case FldType::kCalculation: return TestNumbers(clause);
    case FldType::kDate: return TestDates(clause);
    case FldType::kTime: return TestTimes(clause, use);
    // The first character of the value is the field number of the button that is tested. "Equal
    // to" passes the items where it is set, "not equal to" those where it is clear.
    case FldType::kRadioGroup: return TestButtons(clause, cond.value[0], kEqualTo, kNotEqualTo);
    case FldType::kCheckBox: return TestButtons(clause, cond.field, kChecked, kNotChecked);
    default: return items;
  }
}

}  // namespace vantrell
