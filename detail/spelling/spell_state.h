// One pass through the misspellings of a text, with the corrections made on the way.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace vantrell {

inline constexpr size_t kMaxSpellWord = 36;  // Longer words are not checked.

class SpellState {
 public:
  // Asks `isKnown` about every word outside the merge codes "(-...-)" and "(%...%)".
  SpellState(std::string text, const std::function<bool(std::string_view)>& isKnown);

  const std::string& text() const { return text_; }
  bool changed() const { return changed_; }
  bool IsDone() const { return pending_.empty(); }

  // The misspelling in hand; none of these may be asked once it is done.
  std::string Word() const { return WordAt(pending_.front()); }
  size_t Offset() const { return pending_.front().offset; }

  // Both go on to the next misspelling. Everywhere includes the later ones in another case.
  enum class Reach { kHere, kEverywhere };
  void Accept(Reach reach);
  // The correction takes each word's case, unless that is all that it changes.
  void ReplaceMisspelling(std::string_view correction, Reach reach);

 private:
  struct Span {
    size_t offset;
    size_t length;
  };

  std::string WordAt(Span span) const { return text_.substr(span.offset, span.length); }
  void Resolve(Reach reach, const std::function<std::string(const std::string&)>& rewrite);

  std::string text_;
  std::deque<Span> pending_;
  bool changed_ = false;
};

}  // namespace vantrell
