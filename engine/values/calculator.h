// The fixed-point calculator behind formulas: the four operations and parentheses over numbers
// and coded fields.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/types.h"

namespace vantrell {

// Stands for the currency symbol in every locale.
inline constexpr char kNeutralCurrencySym = '$';

inline constexpr int kFieldCodeBase = 96;

constexpr char FieldCode(FldNum field) {
  return static_cast<char>(kFieldCodeBase + field);
}

// kNone for a character that stands for itself.
constexpr FldNum CodedField(char c) {
  const FldNum field = static_cast<uint8_t>(c) - kFieldCodeBase;
  return field >= kNameFld && field < kFldSlots ? field : kNone;
}

struct CalcOperand {
  int32_t value = 0;
  bool inMinorUnits = false;
};

struct CalcSetup {
  int decimals = 0;
  // Unset where the text holds no fields.
  std::function<std::optional<CalcOperand>(FldNum)> operand;
  // Only the form is of interest: what overflows or is divided by zero counts as zero.
  bool checkOnly = false;
};

// In units of the last decimal. A product is cut there, a quotient rounded half away from zero.
std::optional<int32_t> Calculate(std::string_view text, const CalcSetup& setup);

}  // namespace vantrell
