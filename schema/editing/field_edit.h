// Defining one field of a category that is being edited, apart from the dialog.
#pragma once

#include <array>
#include <string>

#include "schema/editing/class_edit.h"

namespace vantrell {

inline constexpr int kMaxDefaultText = 255;
inline constexpr int kMaxButtonName = 12;
inline constexpr int kMaxLimitDigits = 5;
inline constexpr int kMaxStartDigits = 10;

enum class TextSize { kSmall, kLarge, kLimited };

// A field as the user sees and types it. Each type reads only the members that it has a use for.
struct FieldEntry {
  std::string name;
  FldType type = FldType::kText;
  std::string text;  // The default value, the start value or the formula.
  bool mandatory = false;
  bool recurring = false;
  bool checked = false;
  TextSize size = TextSize::kSmall;
  std::string limit;
  std::array<std::string, kMaxRadioButtons> buttons;  // There may be gaps between them.
  int defaultButton = 0;
};

// The field in a slot, or a blank one when the slot is free or holds another type.
FieldEntry FieldEntryFor(const ClassEditBfr& edit, FldNum field, FldType type);

// What is to be corrected.
enum class FieldPart { kName, kText, kLimit, kButtons };

struct FieldRefusal : Refusal {
  FieldPart part;
};

std::optional<FieldRefusal> CheckFldPanel(const ClassEditBfr& edit, FldNum field,
                                          const FieldEntry& entry);
std::optional<FieldRefusal> CheckFldLabel(const ClassEditBfr& edit, FldNum field,
                                          const FieldEntry& entry);
// Whether stored texts may be cut.
bool ShrinksText(const ClassEditBfr& edit, FldNum field, const FieldEntry& entry);

// Puts an entry that passed both checks into its slot.
void StoreEditFld(ClassEditBfr& edit, FldNum field, const FieldEntry& entry);

}  // namespace vantrell
