/*
 * Builds a draft for a new or a stored item and answers what its fields stand for while they are
 * edited. Both builders begin with StartDraft; a new item then gets its defaults, and a stored one
 * has its fields shown by ShowStoredFld. The `exact` and `cells` maps remember the full value
 * behind a text. Each lookup in them compares the remembered text with the present one, so an edit
 * need not clear an entry: it simply stops matching.
 */
#include "detail/draft/obj_draft.h"

#include "engine/items/obj_fields.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

std::string JoinCell(const CellValue& value) {
  return value.file + kCellSeparator + value.cell;
}

std::string AttrText(ClassNum category, FldNum field) {
  if (!GetFldDesc(category, field).Has(kFldHasAttrText)) return {};
  return ReadClassRes(category, field).value_or("");
}

ObjDraft StartDraft(const ObjBfr& texts, const FldSet& placed) {
  ObjDraft draft;
  draft.category = texts.category;
  draft.placed = placed;
  draft.texts = texts;
  // Read once, so that "start" means the same minute for as long as the draft lives.
  draft.startMinutes = GetNowMinutes();
  for (const FldNum field : ListFlds(draft.Fields())) {
    const FldType type = draft.Fields()[field].type;
    if (type == FldType::kCalculation) draft.formulas[field] = AttrText(draft.category, field);
    // Image fields get a slot only when they are on the form, while formulas are kept for every
    // calculation field, placed or not.
    if (type == FldType::kImage && placed[field]) draft.pictures[field] = {};
  }
  return draft;
}

void ShowExactly(ObjDraft& draft, FldNum field, const std::string& shown, FldText stored) {
  // Trailing space is trimmed because Exact compares this with TrimmedText. An untrimmed copy
  // ending in a space would never match.
  draft.exact[field] = {TrimTrailingSpace(shown), std::move(stored)};
  draft.texts.SetText(field, shown);
}

void ShowTelephone(ObjDraft& draft, FldNum field, const std::string& number) {
  const std::string mask = PhoneMaskFor(draft.Fields()[field].maxLength);
  FldText stored;
  // The whole number is kept as the stored text, so one that the mask cuts short is still saved in
  // full while the field is unedited.
  stored.text = number;
  ShowExactly(draft, field, FitPhoneToMask(mask, StripPhoneNumber(number), PhoneFit::kEdit),
              stored);
}

void ApplyFldDefault(ObjDraft& draft, FldNum field) {
  const FldDesc& desc = draft.Fields()[field];
  const std::string given = draft.texts.Text(field);
  const auto givenOrDefault = [&] {
    return given.empty() ? AttrText(draft.category, field) : given;
  };
  switch (desc.type) {
    case FldType::kCheckBox:
      // A given text wins over kFldDefaultOn, so a box that is on by default can be prepared as
      // off.
      draft.Check(field, given.empty() ? desc.Has(kFldDefaultOn) : IsTrueText(given));
      break;
    case FldType::kRadioButton:
      // The choice lives in the group's text. Testing that for empty keeps a given choice, and of
      // several default-on buttons the first one listed wins.
      if (desc.Has(kFldDefaultOn) && draft.texts.Text(desc.group).empty()) draft.Check(field, true);
      break;
    case FldType::kSequence:
      // Replaces even a given text. The number is only read here; the class entry's counter does
      // not move.
      draft.texts.SetText(field, std::to_string(GetClassEntry(draft.category).nextSequence));
      break;
    case FldType::kTelephone: ShowTelephone(draft, field, givenOrDefault()); break;
    case FldType::kCalculation: break;
    default:
      if (IsTextLikeType(desc.type)) draft.texts.SetText(field, givenOrDefault());
  }
}

void ApplyNewObjDefaults(ObjDraft& draft) {
  for (const FldNum field : ListFlds(draft.Fields())) ApplyFldDefault(draft, field);
}

void ShowStoredFld(ObjDraft& draft, FldNum field) {
  const FldType type = draft.Fields()[field].type;
  if (type == FldType::kExcelCell) {
    // The text keeps the stored form, so that a value saved unchanged keeps its bytes.
    const std::optional<CellValue> stored = GetObjFldCell(draft.category, draft.item, field);
    // Remembered under the very text the field holds now, so KnownCell finds these parts until
    // that text changes.
    if (stored) draft.cells[field] = {draft.texts.Text(field), *stored};
  } else if (type == FldType::kTelephone) {
    const auto number = GetObjFldStr(draft.category, draft.item, field);
    ShowTelephone(draft, field, std::string(number.value_or("")));
  } else if (type != FldType::kCalculation &&
             HasProperty(type, kTypeHasWordValue | kTypeHasLongValue)) {
    // Copied before ShowExactly puts the shown form over the same field's text.
    const FldText stored = draft.texts.fields[field].value_or(FldText());
    ShowExactly(draft, field,
                GetObjFldText(draft.category, draft.item, field).value_or(stored.text), stored);
  }
}

}  // namespace

const FldTable& ObjDraft::Fields() const {
  return GetClassFlds(category);
}

std::string ObjDraft::TrimmedText(FldNum field) const {
  return TrimTrailingSpace(texts.Text(field));
}

const FldText* ObjDraft::Exact(FldNum field) const {
  const auto found = exact.find(field);
  // Typing the shown text back makes the entry count again. The pointer leads into the map, so
  // showing the field anew changes what it points to.
  if (found == exact.end() || found->second.shown != TrimmedText(field)) return nullptr;
  return &found->second.stored;
}

bool ObjDraft::IsChecked(FldNum field) const {
  const FldDesc& desc = Fields()[field];
  // A radio button has no text of its own: it is on when its group's text is its name.
  if (desc.Is(FldType::kRadioButton)) return texts.Text(desc.group) == desc.name;
  return IsTrueText(texts.Text(field));
}

void ObjDraft::Check(FldNum field, bool checked) {
  const FldDesc& desc = Fields()[field];
  if (!desc.Is(FldType::kRadioButton)) {
    texts.SetText(field, checked ? kStrTrue : kStrFalse);
  } else if (checked) {
    // Naming this button in the group turns off the one named before. Unchecking a radio button
    // therefore does nothing.
    texts.SetText(desc.group, desc.name);
  }
}

ObjSet ObjDraft::Links(FldNum field) const {
  return texts.Has(field) ? texts.fields[field]->links.value_or(ObjSet()) : ObjSet();
}

const CellValue* ObjDraft::KnownCell(FldNum field) const {
  const auto known = cells.find(field);
  // Compared without trimming, unlike in Exact, so even an added trailing space makes the parts
  // unknown.
  if (known == cells.end() || known->second.text != texts.Text(field)) return nullptr;
  return &known->second.value;
}

CellValue ObjDraft::Cell(FldNum field) const {
  if (const CellValue* known = KnownCell(field)) return *known;
  const std::string& text = texts.Text(field);
  // Splits at the last separator: "a!b!C3" gives the file "a!b" and the cell "C3". Without a
  // separator the whole text is the file and the cell is empty.
  const size_t separator = text.rfind(kCellSeparator);
  if (separator == std::string::npos) return {text, {}};
  return {text.substr(0, separator), text.substr(separator + 1)};
}

void ObjDraft::SetCell(FldNum field, const CellValue& value) {
  const std::string text = JoinCell(value);
  texts.SetText(field, text);
  // Keeps the parts as they were given. The file "a" and the cell "b!c" join to "a!b!c", which
  // splitting alone would read as "a!b" and "c".
  cells[field] = {text, value};
}

std::string ObjDraft::CellText(FldNum field) const {
  if (const CellValue* known = KnownCell(field)) return JoinCell(*known);
  if (!placed[field]) return TrimmedText(field);
  // As its control gives the parts back.
  const CellValue shown = Cell(field);
  // Joining always puts the separator in, so a placed field that holds just "Book" is stored as
  // "Book!".
  return JoinCell({TrimTrailingSpace(shown.file), TrimTrailingSpace(shown.cell)});
}

ObjDraft NewObjDraft(const ObjBfr& start, const FldSet& placed) {
  ObjDraft draft = StartDraft(start, placed);
  ApplyNewObjDefaults(draft);
  return draft;
}

std::optional<ObjDraft> ReadObjDraft(ObjRef item, const FldSet& placed) {
  const std::optional<ObjBfr> stored = ReadObjBfr(item.category, item.item, LinkForm::kSets);
  // An item with an empty name counts as one that cannot be read.
  if (!stored || stored->Text(kNameFld).empty()) return std::nullopt;
  ObjDraft draft = StartDraft(*stored, placed);
  // Must be set before the loop, as ShowStoredFld reads the stored values by this number.
  draft.item = item.item;
  for (const FldNum field : ListFlds(draft.Fields())) ShowStoredFld(draft, field);
  for (auto& [field, slot] : draft.pictures) slot.picture = ReadObjPicture(item, field);
  return draft;
}

void TidyDraftDate(ObjDraft& draft, FldNum field) {
  // An untouched date keeps its stored day; parsing its shortened text again might give another
  // year.
  if (draft.Exact(field) != nullptr) return;
  const bool monthDayOnly = draft.Fields()[field].Has(kFldMonthDayOnly);
  const DayNum day = DateTextToDayNum(draft.TrimmedText(field), monthDayOnly);
  // Text that is no date stays as it was typed, for ParseDraftFld to report.
  if (day == kNoDate) return;
  FldText stored;
  stored.value = day;
  // The day goes in beside the text, so saving does not depend on what the written format leaves
  // out.
  ShowExactly(draft, field, FormatDate(day, monthDayOnly), stored);
}

std::string PhoneMaskFor(int maxLength) {
  return Left(Prefs.phone.mask, maxLength);
}

FldNum FindRecurDateFld(const FldTable& fields) {
  for (const FldNum field : ListFlds(fields)) {
    if (fields[field].Is(FldType::kDate) && fields[field].Has(kFldRecurring)) return field;
  }
  return kNone;
}

}  // namespace vantrell
