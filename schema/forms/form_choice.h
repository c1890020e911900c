// Which of a category's forms lays out an item.
#pragma once

#include <optional>
#include <vector>

#include "engine/types.h"

namespace vantrell {

struct FormChoice {
  // One when the choice is made; more when the user should be asked; none without any form.
  std::vector<FormNum> candidates;
  FormNum proposal = kNone;  // The candidate to take without asking.
};

// Both give nothing when the forms cannot be read.
[[nodiscard]] std::optional<FormChoice> ChooseAddForm(ClassNum category);
[[nodiscard]] std::optional<FormChoice> ChooseDetailForm(ObjRef item);

// The form to print an item with, or kNone. For a merged category it is a form of the member.
FormNum PickFormForObj(ObjRef item);

}  // namespace vantrell
