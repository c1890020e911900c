// Field types and field descriptors.
#pragma once

#include <array>
#include <string>

#include "engine/records/record_io.h"
#include "engine/types.h"

namespace vantrell {

enum class FldType : uint8_t {
  kText = 0,
  kNumber = 1,
  kDate = 2,
  kTelephone = 3,
  kCurrency = 4,
  kRadioGroup = 5,
  kRadioButton = 6,
  kCheckBox = 7,
  kSaveButton = 9,
  kCancelButton = 10,
  kName = 11,
  kDataFile = 12,
  kImage = 13,
  kTime = 14,
  kExcelCell = 15,
  kConnection = 17,
  kCalculation = 20,
  kSequence = 21,
};

// What a type is good for: bits of its word in kTypeProperties.
enum TypeProperty : uint16_t {
  kTypeHasWordValue = 0x0002,
  kTypeHasLongValue = 0x0004,
  kTypeImportable = 0x0010,
  kTypeOperand = 0x0020,  // Of a formula.
  kTypeInReports = 0x0100,
  kTypeInCategoryDialog = 0x1000,
};

inline constexpr std::array<uint16_t, 23> kTypeProperties{
    0x3FD9, 0x3FFD, 0x3FFB, 0x3FD9, 0x3FFD, 0x5FD1, 0x4001, 0x5FD1, 0,      0,      0, 0x3F50,
    0x9D99, 0x3001, 0x3FFB, 0x9411, 0,      0x2B50, 0,      0,      0x3FD4, 0x3FD5, 0};

constexpr bool HasProperty(FldType type, uint16_t properties) {
  return (kTypeProperties[static_cast<size_t>(type)] & properties) != 0;
}

enum FldFlag : uint16_t {
  kFldMonthDayOnly = 0x0001,
  kFldKeepShape = 0x0002,
  kFldHasAttrText = 0x0004,  // A default value, start value or formula in classres.pim.
  kFldLongText = 0x0008,
  kFldMandatory = 0x0040,
  kFldDefaultOn = 0x0080,
  kFldLocked = 0x0100,
  kFldRecurring = 0x0400,
  kFldActualSize = 0x0800,
  kFldHidden = 0x1000,
  kFldStatic = 0x2000,
  kFldReadOnly = 0x4000,
};

inline constexpr int kMaxShortText = 80;
inline constexpr int kMaxLongText = 30000;
inline constexpr int kMaxRadioButtons = 8;

struct FldDesc {
  static constexpr size_t kStoredSize = 30;

  std::string name;  // Empty in an unused slot; "R" in a connection field.
  FldType type = FldType::kText;
  FldNum group = 0;  // Of a radio button: its group's slot, and its place in the group.
  int position = 0;
  uint16_t flags = kFldActualSize;
  int maxLength = 0;
  LinkNum link = kNone;  // The end that a connection field shows.

  bool InUse() const { return !name.empty(); }
  bool Is(FldType wanted) const { return InUse() && type == wanted; }
  bool Has(FldFlag flag) const { return (flags & flag) != 0; }
  bool IsLongText() const { return Is(FldType::kText) && Has(kFldLongText); }
  bool operator==(const FldDesc&) const = default;
};

using FldTable = std::array<FldDesc, kFldSlots>;

void Layout(auto& io, FldDesc& desc) {
  // A connection field keeps its end inside the name's bytes, so the type is needed first.
  if constexpr (kIsReader<decltype(io)>) {
    RecordReader ahead = io;
    ahead.Reserved(21);
    ahead.Byte(desc.type);
  }
  if (desc.type == FldType::kConnection) {
    io.Text(desc.name, 2);
    io.Word(desc.link);
    io.Reserved(17);
  } else {
    io.Text(desc.name, 21);
  }
  io.Byte(desc.type);
  io.Byte(desc.group);
  io.Byte(desc.position);
  io.Word(desc.flags);
  io.Reserved(2);
  io.UnsignedWord(desc.maxLength);

  const bool knownType = static_cast<size_t>(desc.type) < kTypeProperties.size();
  if (!desc.InUse()) {
    if (!knownType) desc.type = FldType::kText;
    return;
  }
  io.Check(knownType);
  io.Check(desc.type != FldType::kConnection || IsLinkNum(desc.link));
  io.Check(desc.type != FldType::kRadioButton ||
           (IsFldNum(desc.group) && desc.position < kMaxRadioButtons));
}

}  // namespace vantrell
