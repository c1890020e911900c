/*
 * Encodes field values as byte strings whose plain unsigned comparison gives the sort order.
 * SortField::For() settles once how a field is read; AppendSortBytes() then fetches an item's
 * value by that kind, appends it in ascending form and inverts it for a descending key. Texts pass
 * through 256-entry tables built on first use, while numbers become four fixed bytes.
 */
#include "engine/query/sort_field.h"

#include "engine/files/idx_records.h"
#include "engine/items/obj_fields.h"
#include "engine/schema/class_table.h"
#include "engine/values/phone_mask.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

using CharMap = std::array<char, 256>;

CharMap MakeCharMap(auto mapped) {
  CharMap map{};
  for (size_t code = 0; code < map.size(); ++code) map[code] = mapped(static_cast<char>(code));
  return map;
}

// The place of a character's base letter in dictionary order.
char DictionaryRank(char c) {
  const char base = BaseLetter(c);
  // Counts the characters that collate strictly below the base letter, so those that collate as
  // equal share a rank. The letter is not below itself, so the count stays within 255 and fits the
  // byte.
  int rank = 0;
  for (int code = 0; code < 256; ++code) {
    const char other = static_cast<char>(code);
    rank += CollateNoCase({&other, 1}, {&base, 1}) < 0;
  }
  return static_cast<char>(rank);
}

void AppendMapped(std::string_view text, const CharMap& map, std::string& bytes) {
  const size_t start = bytes.size();
  // The extra byte stays zero and ends the text, which puts "ab" before "abc".
  bytes.resize(start + text.size() + 1);
  std::ranges::transform(text, &bytes[start], [&](uint8_t code) { return map[code]; });
}

// In the order of CollateNoCase(): by base letters, and only then by accents.
void AppendText(std::string_view text, std::string& bytes) {
  static const CharMap kRanks = MakeCharMap(DictionaryRank);
  static const CharMap kLower = MakeCharMap(AnsiLowerChar);
  // All ranks precede all lower-cased characters, so an accent decides only between texts whose
  // base letters agree throughout.
  AppendMapped(text, kRanks, bytes);
  AppendMapped(text, kLower, bytes);
}

void AppendName(std::string_view name, std::string& bytes) {
  static const CharMap kFolded = MakeCharMap(FoldNameChar);
  AppendMapped(name, kFolded, bytes);
}

// One that is unavailable sorts as the lowest.
void AppendNumber(std::optional<int32_t> number, std::string& bytes) {
  // INT32_MIN gives 0, -1 gives 0x7FFFFFFF and 0 gives 0x80000000; the 64-bit subtraction cannot
  // overflow. The highest byte must go first for bytewise comparison.
  const auto aboveLowest = static_cast<uint32_t>(int64_t{number.value_or(INT32_MIN)} - INT32_MIN);
  for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(aboveLowest >> shift);
}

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

void SortField::AppendSortBytes(ObjNum item, std::string& bytes) const {
  const size_t start = bytes.size();
  AppendAscending(item, bytes);
  if (!key_.descending) return;
  // Only this key's bytes are inverted, terminators included: the zero after a text becomes 0xFF,
  // so "abc" now precedes "ab".
  for (char& byte : std::span(bytes).subspan(start)) byte = static_cast<char>(~byte);
}

void SortField::AppendAscending(ObjNum item, std::string& bytes) const {
  const FldNum field = key_.field;
  switch (kind_) {
    case Kind::kShort: return AppendNumber(GetObjFldShort(category_, item, field), bytes);
    case Kind::kLong: return AppendNumber(GetObjFldLong(category_, item, field), bytes);
    case Kind::kBox: return bytes.push_back(GetObjFldByte(category_, item, field).value_or(false));
    case Kind::kRadio: {
      const FldNum button = GetObjRadioChoice(category_, item, field);
      // Buttons have places 0 to 7, so a group with no choice gets 8 and sorts after them.
      const int place = button == kNone ? kMaxRadioButtons : GetFldDesc(category_, button).position;
      return bytes.push_back(static_cast<char>(place));
    }
    case Kind::kName: return AppendName(GetObjFldStr(category_, item, field).value_or(""), bytes);
    case Kind::kPhone:
      return AppendText(StripPhoneToAlnum(GetObjFldStr(category_, item, field).value_or("")),
                        bytes);
    default:
      if (const auto stored = GetObjFldStr(category_, item, field))
        return AppendText(*stored, bytes);
      return AppendText(GetObjFldPlainText(category_, item, field).value_or(""), bytes);
  }
}

}  // namespace vantrell
