/*
 * Translates one field between its stored form, a descriptor with an attribute text, and the entry
 * that a user types. FieldEntryFor fills the panel, CheckFldPanel and CheckFldLabel test what was
 * typed, and StoreEditFld puts it into the draft. The store step relies on both checks having
 * passed: it looks for free slots and encodes formulas without testing again. Radio buttons are
 * fields of their own that occupy slots, so a group is checked and stored together with its
 * buttons.
 */
#include "schema/editing/field_edit.h"

#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "engine/values/date_text.h"
#include "engine/values/formula.h"
#include "engine/values/number_text.h"
#include "engine/values/phone_mask.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "resources/messages/common.h"
#include "resources/messages/schema.h"

namespace vantrell {
namespace {

using Check = std::optional<FieldRefusal>;

constexpr int kStartValueLimit = 2'000'000'000;
constexpr int kMinRadioButtons = 2;

// The flags that a field of each type can have. Some mean nothing to us and are only carried.
uint16_t KeptFlags(FldType type) {
  constexpr uint16_t kCarried = 0x8000;
  constexpr uint16_t kCarriedByEdits = kCarried | 0x0020;
  constexpr uint16_t kCarriedByText = kCarriedByEdits | 0x0010;
  constexpr uint16_t kCommon = kFldLocked | kFldMandatory;
  switch (type) {
    case FldType::kText: return kCommon | kCarriedByText | kFldLongText;
    case FldType::kDate: return kCommon | kCarriedByEdits | kFldRecurring | kFldMonthDayOnly;
    case FldType::kNumber:
    case FldType::kTelephone:
    case FldType::kCurrency:
    case FldType::kTime: return kCommon | kCarriedByEdits;
    case FldType::kCheckBox: return kFldLocked | kFldDefaultOn;
    case FldType::kName: return kCommon | kCarried;
    case FldType::kImage: return kCommon | kCarried | kFldActualSize | kFldKeepShape;
    // A calculation keeps no flags at all, so a lock or a mandatory mark is lost when a field
    // becomes one.
    case FldType::kCalculation: return 0;
    case FldType::kSequence: return kFldLocked | kCarried | kFldReadOnly | kFldStatic;
    default: return kCommon;
  }
}

FieldRefusal Refuse(FieldPart part, const Message& message, std::string argument = {}) {
  return {{message, std::move(argument)}, part};
}

bool IsAllDigits(std::string_view text) {
  // True for an empty text as well, so callers have to deal with that case separately.
  return std::ranges::all_of(text, IsDigit);
}

bool HasPhoneTemplate() {
  return !Prefs.phone.mask.empty();
}

std::vector<FldNum> ButtonsInOrder(const FldTable& fields, FldNum group) {
  std::vector<FldNum> buttons = ListRadioBtns(fields, group);
  // The order by position is what ties a button's slot to its row in FieldEntry, both when the
  // panel is filled and when it is stored.
  std::ranges::stable_sort(buttons, {}, [&](FldNum button) { return fields[button].position; });
  // Cut to the number of rows, since callers use the positions as indexes into the buttons array.
  buttons.resize(std::min<size_t>(buttons.size(), kMaxRadioButtons));
  return buttons;
}

int TextLength(const FieldEntry& entry) {
  if (entry.size == TextSize::kLimited) return LeadingInt(entry.limit);
  return entry.size == TextSize::kSmall ? kMaxShortText : kMaxLongText;
}

Check CheckStartValue(const std::string& text) {
  if (text.empty()) return Refuse(FieldPart::kText, kMsgEnterStartValue);
  if (!IsAllDigits(text)) return Refuse(FieldPart::kText, kMsgEnterWholeNumber);
  if (LeadingInt(text) >= kStartValueLimit) return Refuse(FieldPart::kText, kMsgStartValueTooLarge);
  return std::nullopt;
}

Check CheckText(const FieldEntry& entry) {
  const int length = TextLength(entry);
  // Tested before the range, so that "12a" is reported as not being a number, although its leading
  // part would give a usable length.
  if (entry.size == TextSize::kLimited && !IsAllDigits(entry.limit)) {
    return Refuse(FieldPart::kLimit, kMsgEnterWholeNumber);
  }
  if (length < 1) return Refuse(FieldPart::kLimit, kMsgEnterPositiveNumber);
  if (length > kMaxLongText) {
    return Refuse(FieldPart::kLimit, kMsgTextLimitTooLarge, std::to_string(kMaxLongText));
  }
  // The default is measured against the length just typed, not the one stored.
  if (std::ssize(entry.text) > length) return Refuse(FieldPart::kText, kMsgDefaultTooLong);
  return std::nullopt;
}

Check CheckButtons(const ClassEditBfr& edit, FldNum group, const FieldEntry& entry) {
  const auto refuse = [](const Message& message) { return Refuse(FieldPart::kButtons, message); };
  std::vector<std::string> names;
  for (const std::string& name : entry.buttons) {
    // Lower case makes "Yes" and "yes" count as equal, and sorting below brings such pairs side by
    // side for adjacent_find.
    if (!name.empty()) names.push_back(AnsiLower(name));
  }
  if (names.size() < kMinRadioButtons) return refuse(kMsgTooFewButtons);
  std::ranges::sort(names);
  if (std::ranges::adjacent_find(names) != names.end()) return refuse(kMsgButtonNamesEqual);

  const int existing = std::ssize(ButtonsInOrder(edit.fields, group));
  // The group's own buttons can be reused, and a group that is not yet in use needs one slot for
  // itself. With 5 free slots a new group has room for 0 + 5 - 1 = 4 buttons; one in use with 3
  // buttons and 2 free slots has room for 3 + 2 = 5.
  const int room = existing + CountFreeFldSlots(edit.fields) - (edit.fields[group].InUse() ? 0 : 1);
  if (std::ssize(names) > room) return refuse(kMsgTooManyButtons);
  // The default is the number of a typed row, gaps included, so it may point at an empty one.
  if (entry.buttons[entry.defaultButton].empty()) return refuse(kMsgDefaultButtonUnnamed);
  // Items may hold one of the stored buttons, so their rows must keep a name. With 3 existing
  // buttons, rows 0 to 2 may be renamed but not emptied, while later rows may stay blank.
  if (edit.IsStoredFld(group) &&
      std::count(entry.buttons.begin(), entry.buttons.begin() + existing, "") > 0) {
    return refuse(kMsgCannotDeleteButtons);
  }
  return std::nullopt;
}

bool IsValidDefault(const FldDesc& stored, const FieldEntry& entry) {
  switch (entry.type) {
    case FldType::kNumber: return static_cast<bool>(ParseNumber(entry.text));
    case FldType::kCurrency: return static_cast<bool>(ParseCurrency(entry.text));
    case FldType::kTime: return TimeTextToMinutes(entry.text) != kNoTime;
    case FldType::kDate:
      // Whether the year is left out is not part of the entry, so it is read from the field in the
      // slot.
      return DateTextToDayNum(entry.text, stored.Has(kFldMonthDayOnly)) != kNoDate;
    default: return true;
  }
}

std::string AttrText(const ClassEditBfr& edit, const FieldEntry& entry) {
  // The references are coded against the fields of the draft, so that the formula can be decoded
  // again with their current names.
  if (entry.type == FldType::kCalculation) return EncodeCalcExpr(edit.fields, entry.text).coded;
  if (entry.type == FldType::kTelephone && HasPhoneTemplate()) {
    // The bare template is no default.
    return StripPhoneToAlnum(entry.text).empty() ? "" : StripPhoneNumber(entry.text);
  }
  return IsTextLikeType(entry.type) ? entry.text : "";
}

FldDesc Describe(const FldDesc& stored, const FieldEntry& entry) {
  FldDesc desc = NewFldDesc(entry.name, entry.type);
  // The starting point for a new field or a changed type: of the old flags, only the lock passes
  // over. If the type stays, the old flags and length replace this, so that bits the panel does
  // not show survive.
  desc.flags = kFldActualSize | (stored.flags & kFldLocked);
  if (stored.Is(entry.type)) {
    desc.flags = stored.flags;
    desc.maxLength = stored.maxLength;
  }
  if (entry.type == FldType::kText) desc.maxLength = TextLength(entry);
  const auto set = [&](int flags, bool on) {
    desc.flags = on ? desc.flags | flags : desc.flags & ~flags;
  };
  set(kFldMandatory, entry.mandatory);
  set(kFldRecurring, entry.recurring);
  set(kFldDefaultOn, entry.checked);
  set(kFldLongText, desc.maxLength > kMaxShortText);
  set(kFldReadOnly | kFldStatic, entry.type == FldType::kSequence);
  // Most of the settings above are applied without regard to the type; this mask removes those
  // that the type cannot have.
  desc.flags &= KeptFlags(entry.type);
  return desc;
}

// The named buttons take the slots of the old ones in order; old ones left over are deleted.
void StoreButtons(ClassEditBfr& edit, FldNum group, const FieldEntry& entry) {
  const std::vector<FldNum> old = ButtonsInOrder(edit.fields, group);
  size_t position = 0;
  // For another type the loop does not run, position stays 0, and the loop at the end deletes the
  // buttons that a former group leaves behind.
  for (int typed = 0; entry.type == FldType::kRadioGroup && typed < kMaxRadioButtons; ++typed) {
    if (entry.buttons[typed].empty()) continue;
    const bool isOld = position < old.size();
    // The slot is filled right away, so the next search cannot find it again. With old slots 5, 6,
    // 7 and the rows "A", "", "C", A goes to 5 and C to 6, and 7 is deleted.
    const FldNum slot = isOld ? old[position] : FindFreeFldSlot(edit.fields);
    edit.fields[slot] = {.name = entry.buttons[typed],
                         .type = FldType::kRadioButton,
                         .group = group,
                         .position = static_cast<int>(position++),
                         .flags = typed == entry.defaultButton ? kFldDefaultOn : FldFlag{}};
    isOld ? edit.MarkFldChanged(slot) : edit.MarkFldAdded(slot);
  }
  for (; position < old.size(); ++position) DeleteEditFld(edit, old[position]);
}

std::string TypedText(const ClassEditBfr& edit, FldNum field) {
  const std::string& text = edit.attrTexts[field];
  if (edit.fields[field].Is(FldType::kCalculation)) return DecodeCalcExpr(edit.fields, text);
  return text;
}

}  // namespace

FieldEntry FieldEntryFor(const ClassEditBfr& edit, FldNum field, FldType type) {
  const FldDesc& desc = edit.fields[field];
  FieldEntry entry{.name = desc.name, .type = type};
  // Nothing but the name is taken over when another type is asked for, so its panel opens blank.
  if (desc.Is(type)) {
    entry.text = TypedText(edit, field);
    entry.mandatory = desc.Has(kFldMandatory);
    entry.recurring = desc.Has(kFldRecurring);
    entry.checked = desc.Has(kFldDefaultOn);
    // The two maximum lengths and 0 stand for the fixed sizes; another length is shown as a typed
    // limit.
    if (desc.maxLength == kMaxLongText) {
      entry.size = TextSize::kLarge;
    } else if (desc.maxLength != 0 && desc.maxLength != kMaxShortText) {
      entry.size = TextSize::kLimited;
      entry.limit = std::to_string(desc.maxLength);
    }
    for (int position = 0; const FldNum button : ButtonsInOrder(edit.fields, field)) {
      // The stored buttons have no gaps, so the default's position among them is also its row.
      if (button == FindDefaultRadio(edit.fields, field)) entry.defaultButton = position;
      entry.buttons[position++] = edit.fields[button].name;
    }
  }
  if (type == FldType::kSequence && entry.text.empty()) entry.text = "1";
  if (type == FldType::kTelephone && HasPhoneTemplate()) {
    // The stored number is stripped before it is fitted, so that an empty one shows the bare
    // template, which AttrText turns back into no default.
    entry.text = FitPhoneToMask(StripPhoneNumber(entry.text), PhoneFit::kEdit);
  }
  return entry;
}

Check CheckFldPanel(const ClassEditBfr& edit, FldNum field, const FieldEntry& entry) {
  switch (entry.type) {
    case FldType::kSequence: return CheckStartValue(entry.text);
    case FldType::kRadioGroup: return CheckButtons(edit, field, entry);
    case FldType::kText: return CheckText(entry);
    case FldType::kCalculation: {
      const CodedFormula formula = EncodeCalcExpr(edit.fields, entry.text);
      return formula.fault ? Refuse(FieldPart::kText, *formula.fault, formula.argument) : Check();
    }
    default:
      // A default is optional, so an empty text passes before its format is looked at.
      if (entry.text.empty() || IsValidDefault(edit.fields[field], entry)) return std::nullopt;
      return Refuse(FieldPart::kText, kMsgInvalidDefault);
  }
}

Check CheckFldLabel(const ClassEditBfr& edit, FldNum field, const FieldEntry& entry) {
  for (const FldNum button : {kSaveButtonFld, kCancelButtonFld}) {
    // These two names are compared without regard to case, unlike those in CheckFldName. An empty
    // name is left to that check, which has its own message.
    if (!entry.name.empty() && EqualsNoCase(entry.name, edit.fields[button].name)) {
      return Refuse(FieldPart::kName, kMsgReservedFldName, entry.name);
    }
  }
  const Objection objection = CheckFldName(edit.fields, entry.name, field);
  return objection ? FieldRefusal{*objection, FieldPart::kName} : Check();
}

bool ShrinksText(const ClassEditBfr& edit, FldNum field, const FieldEntry& entry) {
  return entry.type == FldType::kText && edit.IsStoredFld(field) &&
         TextLength(entry) < edit.fields[field].maxLength;
}

void StoreEditFld(ClassEditBfr& edit, FldNum field, const FieldEntry& entry) {
  FldDesc& desc = edit.fields[field];
  // Must come before the descriptor is replaced, since afterwards the slot would look used in
  // either case.
  desc.InUse() ? edit.MarkFldChanged(field) : edit.MarkFldAdded(field);
  edit.attrTexts[field] = AttrText(edit, entry);
  desc = Describe(desc, entry);
  // Comes after the group's descriptor is in place; otherwise the search for free slots could hand
  // the group's own slot to a button.
  StoreButtons(edit, field, entry);

  FldNum& clarify = edit.entry.clarifyField;
  // The new type may no longer be readable as a clarifying text. A recurring date then takes the
  // place if it is free, but does not push out another field.
  if (clarify == field && !CanClarify(desc)) clarify = kNone;
  if (clarify == kNone && desc.Has(kFldRecurring)) clarify = field;
}

}  // namespace vantrell
