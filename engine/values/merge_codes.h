// The codes in letter templates and agent texts that stand for the values of one item:
//
//   (%Field%)                        a field of the item
//   (%Connection%%Category%%Field%)  a field of the first item connected to it
//   (-Date-)  (-Time-)  (-Category-)
//
// A code that names nothing stays in the text. Values are escaped in a template that is RTF.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/types.h"

namespace vantrell {

struct MergeOptions {
  size_t maxLength = std::string::npos;
  bool turnNames = false;  // "Smith, John" becomes "John Smith".
  // When set, gives what is put in for each value; `before` is the text expanded so far.
  std::function<std::string(std::string_view value, std::string_view before)> escape;
};

struct MergedText {
  std::string text;
  bool cut = false;  // It ends before the first part that would have passed `maxLength`.
};

// With no item (kNone), field codes give empty texts. Nothing when a value cannot be read.
[[nodiscard]] std::optional<MergedText> ExpandMergeCodes(ClassNum category, ObjNum item,
                                                         std::string_view text,
                                                         const MergeOptions& options);

// "Smith, John" as "John Smith"; a name without a comma is unchanged.
std::string TurnName(std::string_view name);

}  // namespace vantrell
