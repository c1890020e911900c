// Asking the user for a category. Cancel gives kNone or nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/types.h"

namespace vantrell {

// Among all categories, merged ones included.
ClassNum ChooseClass(std::string_view title);

// For a new item: the member of a merged category that is to receive it.
ClassNum ChooseMemberClass(ClassNum merged);

struct ClassAndForm {
  ClassNum category = kNone;
  FormNum form = kNone;
};

// For a new item: a plain category and one of its detail forms.
std::optional<ClassAndForm> ChooseClassAndForm();

}  // namespace vantrell
