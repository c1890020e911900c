// The text comparisons of filters.
#pragma once

#include <optional>
#include <string>

#include "engine/records/qual_rec.h"

namespace vantrell {

// Whether the pattern covers the whole text: "*" stands for any run of characters and "?" for one.
bool MatchWildcard(std::string_view pattern, std::string_view text);

// An operator and a value, prepared for testing many texts.
class TextTest {
 public:
  // Nothing for an operator that is not for texts. With `plainEquality`, "Equal To" knows no
  // wildcards.
  static std::optional<TextTest> For(QualOp op, std::string_view value, bool plainEquality);

  bool Passes(std::string_view text) const;

 private:
  enum class Kind { kEquals, kContains, kPattern };

  bool Matches(std::string_view text) const;

  Kind kind_ = Kind::kEquals;
  bool matchCase_ = false;
  bool negated_ = false;
  std::string value_;
};

}  // namespace vantrell
