/*
 * Turns each entry of a column map into a dBase column: ColumnFor picks type and width from the
 * field's description, ColumnName makes the name. The order of the map is kept and no entry is
 * skipped, even one without a field, so that column n matches cell n of an exported row.
 */
#include "exchange/impexp/dbf_fields.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/intl.h"
#include "exchange/impexp/formats/dbf.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr int kNumberLength = 11;
constexpr int kAmountLength = 12;
constexpr int kDateLength = 8;
constexpr int kRadioLength = 42;

// Widths beyond kMaxDbfLength are cut to it, so longer texts lose their end on export.
ImpColumn Column(char type, int length, int decimals = 0) {
  return {.dbfType = type, .dbfLength = std::min(length, kMaxDbfLength), .dbfDecimals = decimals};
}

ImpColumn ColumnFor(const FldDesc& desc) {
  if (!desc.InUse()) return Column(kDbfCharacter, 1);
  switch (desc.type) {
    case FldType::kText: return Column(kDbfCharacter, desc.maxLength + desc.IsLongText());
    case FldType::kTelephone:
    case FldType::kName:
    case FldType::kTime: return Column(kDbfCharacter, desc.maxLength);
    case FldType::kNumber:
    case FldType::kSequence: return Column(kDbfNumber, kNumberLength);
    case FldType::kDate:
      // A dBase date needs a year, so a date of just month and day is written as characters.
      return Column(desc.Has(kFldMonthDayOnly) ? kDbfCharacter : kDbfDate, kDateLength);
    case FldType::kCurrency:
    case FldType::kCalculation: return Column(kDbfNumber, kAmountLength, Intl.currencyDigits);
    case FldType::kRadioGroup: return Column(kDbfCharacter, kRadioLength);
    case FldType::kCheckBox: return Column(kDbfLogical, 1);
    case FldType::kDataFile: return Column(kDbfCharacter, kMaxDataFilePath + 1);
    case FldType::kConnection: return Column(kDbfCharacter, kMaxObjName);
    default: return Column(kDbfCharacter, 1);
  }
}

std::string ColumnName(const FldDesc& desc, size_t number) {
  if (!desc.InUse() || desc.type == FldType::kConnection) return Format("FIELD%d", number);
  std::string name = AnsiUpper(Left(desc.name, kMaxDbfName));
  for (char& c : name) {
    // Accented letters are replaced as well as signs and blanks: E-mail becomes E_MAIL.
    if (!IsDigit(c) && (c < 'A' || c > 'Z')) c = '_';
  }
  return name;
}

}  // namespace

std::vector<ImpColumn> MakeDbfFields(ClassNum category, const ColumnMap& map) {
  std::vector<ImpColumn> columns;
  for (const FldNum field : map) {
    const FldDesc& desc = GetFldDesc(category, field);
    columns.push_back(ColumnFor(desc));
    // The column is already in the list when its size is taken, so numbering starts at FIELD1.
    columns.back().name = ColumnName(desc, columns.size());
  }
  return columns;
}

}  // namespace vantrell
