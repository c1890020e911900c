// classres.pim: each field's attribute text, which is its default value, the start value of a
// sequence number or the coded formula of a calculation.
#pragma once

#include <optional>
#include <string>

#include "engine/types.h"

namespace vantrell {

// Empty when the field has none; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadClassRes(ClassNum category, FldNum field);
// An empty text removes the field's.
[[nodiscard]] bool WriteClassRes(ClassNum category, FldNum field, std::string_view text);
bool DeleteClassRes(ClassNum category, FldNum field);
bool DeleteClassResAll(ClassNum category);

}  // namespace vantrell
