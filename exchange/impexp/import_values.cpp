/*
 * Turns one row of an import file at a time into a record, or into one refusal that gives the
 * column, the reason and a shortened value. LoadDefaults() has to run first, because both
 * Convert() and FindExisting() fall back on the defaults it reads. Convert() takes each mapped
 * cell through space replacement, code page conversion, ProgramText() and CheckImpValue(), and
 * stops at the first refusal. FindExisting() then looks up the item that a filled record matches.
 * The two public flags are set along the way and are not cleared here, so they sum up all rows
 * converted so far.
 */
#include "exchange/impexp/import_values.h"

#include <algorithm>

#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/values/date_text.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "resources/strings/value_reasons.h"

namespace vantrell {
namespace {

constexpr std::string_view kDigits = "0123456789";

bool HasDefaultText(FldType type) {
  using enum FldType;
  constexpr FldType kTypes[] = {kText, kNumber, kDate, kTelephone, kCurrency, kDataFile, kTime};
  return std::ranges::count(kTypes, type) != 0;
}

// Length is counted as shown, not in bytes. A text above 25 is cut to 22, so that with the three
// dots it still fits in 25.
RefusedValue Refuse(const String& reason, const std::string& text) {
  constexpr size_t kMaxShown = 25;
  constexpr std::string_view kEllipsis = "...";
  if (os::ShownLength(text) <= kMaxShown) return {.reason = reason, .shown = text};
  const std::string shown = os::CutShownText(text, kMaxShown - kEllipsis.size());
  return {.reason = reason, .shown = shown + std::string(kEllipsis)};
}

const String& ReasonFor(FldType type) {
  switch (type) {
    case FldType::kCurrency: return kStrReasonCurrency;
    case FldType::kDate: return kStrReasonDate;
    case FldType::kTime: return kStrReasonTime;
    // Covers kNumber and kSequence, the other types whose values CheckImpValue() parses.
    default: return kStrReasonNumber;
  }
}

// Other programs write a number with a point whatever the locale, and a whole one as "12.00".
std::string LocalNumber(std::string text, FldType type) {
  const size_t point = text.find('.');
  // Anything but digits after the first point leaves the text as it came: "1.2.3" and "1.5E3" are
  // not touched.
  if (point == text.npos || text.find_first_not_of(kDigits, point + 1) != text.npos) return text;
  const bool wantsWhole = type == FldType::kNumber || type == FldType::kSequence;
  // With a comma as the local separator, a kNumber "12.00" becomes "12" and "12.50" becomes
  // "12,50". A currency keeps its zeros: "12,00".
  if (wantsWhole && text.find_first_not_of('0', point + 1) == text.npos) return text.erase(point);
  if (wantsWhole || type == FldType::kCurrency) text[point] = Intl.decimalSep;
  return text;
}

// Programs write a narrow no-break space between the groups of digits. Our set has the no-break
// space alone, which a number or an amount reads as a blank thousands separator.
std::string WithNoBreakSpaces(std::string text, FldType type) {
  constexpr std::string_view kNarrowNoBreakSpace = "\u202F";
  constexpr std::string_view kNoBreakSpace = "\u00A0";
  if (type != FldType::kNumber && type != FldType::kCurrency) return text;
  // The search resumes at the place just replaced. That cannot loop, since the replacement does
  // not contain the character sought.
  for (size_t at = text.find(kNarrowNoBreakSpace); at != text.npos;
       at = text.find(kNarrowNoBreakSpace, at)) {
    text.replace(at, kNarrowNoBreakSpace.size(), kNoBreakSpace);
  }
  return text;
}

// An AM or PM after the seconds stays.
std::string WithoutSeconds(std::string text) {
  const size_t first = text.find(Intl.timeSep);
  // Without the test for npos, first + 1 would wrap to 0 and search the text from its start again.
  const size_t second = first == text.npos ? first : text.find(Intl.timeSep, first + 1);
  if (second == text.npos) return text;
  // With ':' as separator, "10:20:30 PM" becomes "10:20 PM". When nothing follows the seconds, the
  // count is huge and erase() stops at the end of the text.
  return text.erase(second, text.find_first_not_of(".0123456789", second + 1) - second);
}

// Takes exactly eight digits, year first: "20240315" is month 3, day 15, year 2024. The length
// test also keeps the substr() calls within the text.
DayNum ParseDbfDate(std::string_view text) {
  if (text.size() != 8 || text.find_first_not_of(kDigits) != text.npos) return kNoDate;
  return DateToDayNum({.month = LeadingInt(text.substr(4, 2)),
                       .day = LeadingInt(text.substr(6, 2)),
                       .year = LeadingInt(text.substr(0, 4))});
}

// What GetObjClarifyText() would give once the value is stored, however the file spelled it.
std::string ClarifyText(const FldDesc& desc, const FldText& given) {
  switch (desc.type) {
    case FldType::kNumber:
    case FldType::kSequence: return FormatNumber(given.value);
    case FldType::kCurrency: return FormatCurrency(given.value);
    case FldType::kDate: return FormatDate(given.value, desc.Has(kFldMonthDayOnly));
    case FldType::kTime: return FormatTime(given.value);
    case FldType::kTelephone:
      return FitPhoneToMask(StripPhoneNumber(given.text), PhoneFit::kCompact);
    case FldType::kRadioGroup:
    // The field's name goes in front, so a box "Paid" holding "Yes" gives "Paid Yes"; an empty
    // value gives an empty text without the name.
    case FldType::kCheckBox: return given.text.empty() ? "" : desc.name + ' ' + given.text;
    case FldType::kConnection: {
      // Of several connected items just the first in the order of GetFirstObj() counts; with none
      // the text is kStrNone.
      const ClassNum target = GetLinkDef(desc.link).target;
      const ObjNum first = GetFirstObj(target, given.links.value_or(ObjSet()));
      return first == kNone ? kStrNone.str() : GetObjName(target, first);
    }
    default: return Left(given.text, desc.IsLongText() ? kMaxClarifyText - 1 : kMaxClarifyText);
  }
}

}  // namespace

// The field table is kept by reference, so it must outlive the converter.
RowConverter::RowConverter(ClassNum category, ColumnMap map, bool isDbf)
    : category_(category), fields_(GetClassFlds(category)), map_(std::move(map)), isDbf_(isDbf) {
  const CalLyt calendar = ReadCalLyt(category).value_or(CalLyt());
  // An end field of its own may be left empty in the file. When start and end are the same field,
  // that field is the start as well, and no exception is made.
  if (calendar.inForce && calendar.endField != calendar.startField) {
    mayStayEmpty_ = calendar.endField;
  }
}

// Stops at the first field it reports, leaving the later defaults unread, so the converter is
// ready for rows only after kNone. A default that cannot be read is reported in the same way as a
// missing one.
FldNum RowConverter::LoadDefaults() {
  const auto isMapped = [&](FldNum field) { return std::ranges::count(map_, field) != 0; };
  if (!isMapped(kNameFld)) return kNameFld;
  for (const FldNum field : ListFlds(fields_)) {
    if (!HasDefaultText(fields_[field].type)) continue;
    const std::optional<std::string> text = ReadClassRes(category_, field);
    if (!text) return field;
    // A mapped mandatory field passes even with an empty default, since the file may fill it;
    // CheckImpValue() then refuses the rows that do not.
    if (text->empty() && fields_[field].Has(kFldMandatory) && !isMapped(field)) return field;
    defaults_[field] = *text;
  }
  return kNone;
}

std::optional<RefusedValue> RowConverter::Convert(const RawRow& row, ObjBfr& record) {
  // Clears what the previous row left, so that an unmapped field holds no value. After a refusal
  // the record stays partly filled and should not be stored.
  record = {.category = category_};
  for (int column = 0; column < std::ssize(map_); ++column) {
    const FldNum field = map_[column];
    if (field == kNone) continue;
    // The spaces must be replaced before the conversion: a narrow one has no exact counterpart in
    // our set and would get the whole row refused.
    os::Converted converted =
        os::Utf8ToAnsi(WithNoBreakSpaces(row[column].text, fields_[field].type));
    std::optional<RefusedValue> refused;
    if (converted.exact) {
      std::string text =
          ProgramText(std::move(converted.text), row[column].isNumber, fields_[field]);
      refused = CheckImpValue(std::move(text), field, record);
    } else {
      // Storing a stand-in would lose the character without a word.
      refused = Refuse(kStrReasonForeignChar, converted.text);
    }
    if (refused) {
      // The checks know the field but not the column, so it is filled in here.
      refused->column = column;
      return refused;
    }
  }
  return std::nullopt;
}

ObjNum RowConverter::FindExisting(const ObjBfr& record) const {
  const std::string& name = record.Text(kNameFld);
  const FldNum clarify = GetClassEntry(category_).clarifyField;
  if (clarify == kNone) return FindObjByName(category_, name);

  const FldDesc& desc = fields_[clarify];
  const std::string& fallback = defaults_[clarify];
  // An unmapped clarify field is compared by its default, parsed as a cell would be; a default
  // that does not parse counts as 0.
  const FldText given =
      record.fields[clarify].value_or(FldText{fallback, ParseFldValue(desc, fallback).value_or(0)});
  return FindObjByDispName(category_, name, ClarifyText(desc, given));
}

std::string RowConverter::ProgramText(std::string text, bool isNumber, const FldDesc& desc) {
  cutSomeValue |= std::erase(text, '\0') != 0;
  if (text.find('\n') != text.npos) text = os::ToCrLf(text);
  // A cell marked as a number loses spaces at both ends before its point is localized. Other text
  // loses only the trailing ones, so an indent survives.
  return isNumber ? LocalNumber(TrimSpace(text), desc.type) : TrimTrailingSpace(text);
}

std::optional<RefusedValue> RowConverter::CheckImpValue(std::string text, FldNum field,
                                                        ObjBfr& record) {
  const FldDesc& desc = fields_[field];
  // An empty cell in a name or mandatory field takes the default, and is refused when that is
  // empty too. In other fields, and in the calendar's end field, the empty text goes on to the
  // switch below.
  if (text.empty() && (field == kNameFld || desc.Has(kFldMandatory)) && field != mayStayEmpty_) {
    text = defaults_[field];
    if (text.empty()) return Refuse(kStrReasonMandatory, text);
  }

  switch (desc.type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kName: record.SetText(field, Cut(text, desc.maxLength)); break;
    case FldType::kDataFile: record.SetText(field, Cut(text, kMaxDataFilePath)); break;
    case FldType::kCalculation: record.SetText(field, text); break;
    // Names that match no item do not refuse the row; they only set metUnknownItem.
    case FldType::kConnection: record.SetLinks(field, FindConnected(text, desc.link)); break;

    case FldType::kSequence:
      if (text.empty()) break;  // A replaced item keeps its number.
      [[fallthrough]];
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kDate:
    case FldType::kTime: {
      const std::optional<int32_t> value = ParseValue(TrimSpace(text), desc);
      const bool isDbfDate = isDbf_ && desc.type == FldType::kDate;
      if (!value) return Refuse(ReasonFor(desc.type), isDbfDate ? "?" : text);
      // The value comes from the trimmed text, but the text is stored next to it as it stood.
      record.SetValue(field, *value, text);
      break;
    }
    case FldType::kRadioGroup: {
      const std::vector<FldNum> buttons = ListRadioBtns(fields_, field);
      const auto button = std::ranges::find_if(
          buttons, [&](FldNum slot) { return EqualsNoCase(fields_[slot].name, text); });
      if (button == buttons.end() && !text.empty()) return Refuse(kStrReasonRadio, text);
      // Stores the button's own spelling: "red" in the file becomes "Red" if that is the button's
      // name. An empty text matches no choice and must not dereference `button`.
      record.SetText(field, text.empty() ? text : fields_[*button].name);
      break;
    }
    case FldType::kCheckBox: {
      const std::optional<bool> checked = ParseCheck(text);
      if (!checked && !text.empty()) return Refuse(kStrReasonCheckBox, text);
      // `checked` can be dereferenced here, since a text that is neither empty nor understood was
      // refused above.
      record.SetText(field, text.empty() ? "" : *checked ? kStrYes.text : kStrNo.text);
      break;
    }
    default: return RefusedValue();
  }
  return std::nullopt;
}

std::string RowConverter::Cut(std::string text, size_t length) {
  if (text.size() <= length) return text;
  cutSomeValue = true;
  // The cut may fall just after a space, so the result can be shorter than `length`: "ab cd" cut
  // at 3 gives "ab".
  return TrimTrailingSpace(Left(text, length));
}

// Expects one name to a line and skips blank lines. TakeLine() shortens `names` as it goes, which
// is what ends the loop.
ObjSet RowConverter::FindConnected(std::string_view names, LinkNum end) {
  ObjSet items;
  while (!names.empty()) {
    const std::string name = TrimTrailingSpace(TakeLine(names));
    if (name.empty()) continue;
    const ObjNum item = FindObjByName(GetLinkDef(end).target, name);
    metUnknownItem |= item == kNone;
    items.Add(item);
  }
  return items;
}

std::optional<int32_t> RowConverter::ParseValue(const std::string& text,
                                                const FldDesc& desc) const {
  if (desc.type == FldType::kTime) return ParseFldValue(desc, WithoutSeconds(text));
  // Only a dBase date with text in it is read as eight digits; an empty one goes through
  // ParseFldValue() like any other value.
  if (desc.type != FldType::kDate || !isDbf_ || text.empty()) return ParseFldValue(desc, text);
  const DayNum day = ParseDbfDate(text);
  return day == kNoDate ? std::nullopt : std::optional(day);
}

// Gives nullopt for a text it does not know, including an empty one; the caller tells those two
// apart.
std::optional<bool> RowConverter::ParseCheck(const std::string& text) const {
  if (IsTrueText(text) || EqualsNoCase(text, "Y")) return true;
  for (const std::string_view word : {"off", "No", "FALSE", "N"}) {
    if (EqualsNoCase(text, word)) return false;
  }
  // Any text with a leading zero counts as unchecked, so "0" and "0.00" both do.
  if (text.starts_with('0')) return false;
  // In a dBase file the first letter is enough, so "T" and "t" both mean checked. Elsewhere a lone
  // "t" gets no such reading.
  if (isDbf_ && StartsWithNoCase(text, "t")) return true;
  if (isDbf_ && StartsWithNoCase(text, "f")) return false;
  return std::nullopt;
}

}  // namespace vantrell
