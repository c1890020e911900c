/*
 * Builds field tables and descriptors, searches them and works out how many bytes an item's values
 * take. The searches share two helpers that pass over unused slots, so a caller only gives a
 * condition and, for a single field, the slot to start from. Functions that are given a table work
 * on that copy, saved or not, while those that are given a category number read the class table. A
 * connection field takes its display name from the link table, so a search by display name depends
 * on both tables.
 */
#include "engine/schema/fields.h"

#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/values/cell_value.h"
#include "platform/os/text.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

constexpr std::string_view kLinkFldName = "R";
constexpr int kCalculationLength = 18;
constexpr int kImageSizeWord = 20;

// The lowest matching slot wins. `first` decides what can be found at all: a start at the name
// leaves the save and cancel buttons out.
FldNum FindFld(const FldTable& fields, FldNum first, auto matches) {
  for (FldNum field = first; field < kFldSlots; ++field) {
    if (fields[field].InUse() && matches(fields[field])) return field;
  }
  return kNone;
}

std::vector<FldNum> SelectFlds(const FldTable& fields, auto matches) {
  std::vector<FldNum> slots;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    if (fields[field].InUse() && matches(fields[field])) slots.push_back(field);
  }
  return slots;
}

// A button's `group` holds the slot number of its radio group field, so moving a group to another
// slot means changing its buttons too.
bool IsButtonOf(const FldDesc& desc, FldNum group) {
  return desc.type == FldType::kRadioButton && desc.group == group;
}

// Names and calculations are text-like as well; without their own cases they would get
// kMaxShortText.
int StandardLength(FldType type) {
  switch (type) {
    case FldType::kName: return kMaxObjName;
    case FldType::kTelephone: return kMaxTelephone;
    case FldType::kCalculation: return kCalculationLength;
    case FldType::kImage: return kImageSizeWord;
    default: return IsTextLikeType(type) ? kMaxShortText : 0;
  }
}

}  // namespace

FldTable NewFldTable() {
  FldTable fields;
  fields[kSaveButtonFld] = {.name = kStrSaveFld.str(), .type = FldType::kSaveButton};
  fields[kCancelButtonFld] = {.name = kStrCancelFld.str(), .type = FldType::kCancelButton};
  fields[kNameFld] = {.name = kStrNameFld.str(), .type = FldType::kName, .maxLength = kMaxObjName};
  return fields;
}

FldDesc NewFldDesc(std::string_view name, FldType type) {
  // A sequence field is the one type that starts with flags: static and read-only.
  const uint16_t flags = type == FldType::kSequence ? kFldStatic | kFldReadOnly : 0;
  return {
      .name = std::string(name), .type = type, .flags = flags, .maxLength = StandardLength(type)};
}

// The stored name is the same for all connection fields and is not displayed. GetFldDispName()
// builds the shown one from `end`, so a renamed connection needs no new descriptor.
FldDesc LinkFldDesc(LinkNum end) {
  return {.name = std::string(kLinkFldName), .type = FldType::kConnection, .link = end};
}

std::vector<FldNum> ListFlds(const FldTable& fields) {
  return SelectFlds(fields, [](const FldDesc&) { return true; });
}

std::vector<FldNum> ListFlds(const FldTable& fields, uint16_t properties) {
  return SelectFlds(fields,
                    [&](const FldDesc& desc) { return HasProperty(desc.type, properties); });
}

std::vector<FldNum> ListRadioBtns(const FldTable& fields, FldNum group) {
  return SelectFlds(fields, [&](const FldDesc& desc) { return IsButtonOf(desc, group); });
}

// The lowest unused slot. A full table gives kNone, which must not be used as an index.
FldNum FindFreeFldSlot(const FldTable& fields) {
  const auto free = std::ranges::find_if_not(fields, &FldDesc::InUse);
  return free == fields.end() ? kNone : static_cast<FldNum>(free - fields.begin());
}

FldNum FindRadioBtn(const FldTable& fields, FldNum group, std::string_view name) {
  return FindFld(fields, kNameFld,
                 [&](const FldDesc& desc) { return IsButtonOf(desc, group) && desc.name == name; });
}

FldNum FindDefaultRadio(const FldTable& fields, FldNum group) {
  return FindFld(fields, kNameFld, [&](const FldDesc& desc) {
    return IsButtonOf(desc, group) && desc.Has(kFldDefaultOn);
  });
}

// A connection from a category to itself can have two fields there, one for each end, and `end`
// tells them apart.
FldNum FindLinkFld(const FldTable& fields, LinkNum end) {
  return FindFld(fields, kFirstUserFld, [&](const FldDesc& desc) {
    return desc.type == FldType::kConnection && desc.link == end;
  });
}

std::string GetFldDispName(const FldDesc& desc) {
  return desc.Is(FldType::kConnection) ? GetLinkDispName(desc.link) : desc.name;
}

std::string GetFldDispName(ClassNum category, FldNum field) {
  return GetFldDispName(GetFldDesc(category, field));
}

FldNum FindFldNameNoCase(const FldTable& fields, std::string_view name) {
  // A connection field whose end is unused has an empty display name, which an empty `name` would
  // match.
  if (name.empty()) return kNone;
  return FindFld(fields, kNameFld,
                 [&](const FldDesc& desc) { return EqualsNoCase(GetFldDispName(desc), name); });
}

FldNum FindFldByName(ClassNum category, std::string_view name) {
  const auto named = [&](const FldDesc& desc) { return GetFldDispName(desc) == name; };
  // A user's field that is called like a button is the one that is meant.
  const FldNum field = FindFld(GetClassFlds(category), kNameFld, named);
  return field != kNone ? field : FindFld(GetClassFlds(category), kSaveButtonFld, named);
}

FldNum FindFldByNameType(ClassNum category, FldType type, std::string_view name) {
  // Example: with a text field "Date" and a date field "date", a search for a date field "Date"
  // first meets the text field, rejects its type and then finds "date".
  const FldNum exact = FindFldByName(category, name);
  if (GetFldDesc(category, exact).Is(type)) return exact;
  return FindFld(GetClassFlds(category), kSaveButtonFld, [&](const FldDesc& desc) {
    return desc.type == type && EqualsNoCase(GetFldDispName(desc), name);
  });
}

bool IsTextLikeType(FldType type) {
  using enum FldType;
  // The comparison relies on the order of FldType: a type inserted before kCurrency becomes
  // text-like.
  return type <= kCurrency || type == kName || type == kTime || type == kCalculation ||
         type == kSequence;
}

// Text takes one byte more than its maximum length: a telephone field of length 39 takes 40. An
// image's size comes from kMaxPictureName, not from its maxLength, and is 13.
int FldValueSize(const FldDesc& desc) {
  if (!desc.InUse() || desc.IsLongText()) return 0;
  switch (desc.type) {
    case FldType::kText:
    case FldType::kTelephone:
    case FldType::kName: return desc.maxLength + 1;
    case FldType::kNumber:
    case FldType::kCurrency:
    case FldType::kSequence: return sizeof(int32_t);
    case FldType::kDate:
    case FldType::kTime: return sizeof(int16_t);
    case FldType::kRadioGroup:
    case FldType::kRadioButton:
    case FldType::kCheckBox: return 1;
    case FldType::kDataFile: return kMaxDataFilePath + 1;
    case FldType::kImage: return kMaxPictureName + 1;
    case FldType::kExcelCell: return CellValue::kStoredSize;
    default: return 0;
  }
}

int CalcObjRecLen(const FldTable& fields) {
  int length = 0;
  for (FldNum field : ListFlds(fields)) {
    // Each field with a value adds one byte for its tag: a telephone field of 40 bytes and a date
    // of 2 add 41 + 3 = 44. Fields without a value add nothing, not even the tag.
    if (const int size = FldValueSize(fields[field])) length += 1 + size;
  }
  return length;
}

}  // namespace vantrell
