/*
 * Prepares a filter's operator and value once as a TextTest, then tests texts by equality,
 * substring or wildcard pattern. For() picks the kind and lower-cases the value unless case
 * matters; Passes() applies negation to the result of Matches(). MatchWildcard() compares
 * characters exactly, so Matches() lower-cases the text for it when case is ignored.
 */
#include "engine/query/text_match.h"

#include "platform/os/text.h"

namespace vantrell {

bool MatchWildcard(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return true;
  size_t star = pattern.npos;  // The last "*" passed, and where the text went on after it.
  size_t afterStar = 0;
  size_t p = 0;
  for (size_t t = 0; t < text.size();) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      afterStar = t;
    } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (star != pattern.npos) {
      // Lets the last "*" take one more character and retries. With "*ab" on "aab", the "b" fails
      // at the second "a", so matching resumes there and succeeds.
      p = star + 1;
      t = ++afterStar;
    } else {
      return false;
    }
  }
  return pattern.find_first_not_of('*', p) == pattern.npos;
}

std::optional<TextTest> TextTest::For(QualOp op, std::string_view value, bool plainEquality) {
  using enum QualOp;
  const bool equality = op == kEqualTo || op == kEqualToMatchCase;
  TextTest test;
  test.negated_ = op == kDoesNotContain || op == kDoesNotContainMatchCase;
  if (!equality && !test.negated_ && op != kContains && op != kContainsMatchCase) {
    return std::nullopt;
  }
  // Relies on the match-case operators standing from kEqualToMatchCase onwards in QualOp.
  test.matchCase_ = op >= kEqualToMatchCase;
  test.value_ = test.matchCase_ ? std::string(value) : AnsiLower(value);
  test.kind_ = equality ? Kind::kEquals : Kind::kContains;
  if (value.find_first_of("*?") != value.npos && !(equality && plainEquality)) {
    test.kind_ = Kind::kPattern;
    if (!equality) test.value_ = "*" + test.value_ + "*";
  }
  return test;
}

bool TextTest::Passes(std::string_view text) const {
  // A negated test with an empty value passes every text.
  return Matches(text) != negated_;
}

bool TextTest::Matches(std::string_view text) const {
  if (kind_ == Kind::kPattern) {
    return matchCase_ ? MatchWildcard(value_, text) : MatchWildcard(value_, AnsiLower(text));
  }
  if (kind_ == Kind::kEquals) return matchCase_ ? text == value_ : EqualsNoCase(text, value_);
  // An empty value is found in no text.
  return !value_.empty() &&
         (matchCase_ ? text.find(value_) : FindNoCase(text, value_)) != text.npos;
}

}  // namespace vantrell
