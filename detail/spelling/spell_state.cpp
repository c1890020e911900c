/*
 * Finds the unknown words of a text in one scan, up to a limit, and keeps their places in text
 * order. The front one is in hand; accepting and replacing both run through Resolve(), which
 * settles it, and on request its repeats, and moves the remaining places to fit the altered text.
 */
#include "detail/spelling/spell_state.h"

#include <algorithm>
#include <utility>

#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr size_t kMaxMisspellings = 1000;
constexpr size_t kCodeMarkLength = 2;
constexpr char kCurlyApostrophe = '\x92';

bool IsWordChar(char c) {
  return IsAlpha(c) || c == '-';
}

// 0 when no word starts the text.
size_t WordLength(std::string_view text) {
  // An apostrophe belongs to a word only after its first character and before a letter: "don't" is
  // one word of 5, while "dogs'" ends after 4.
  const auto joins = [&](size_t at) {
    const bool isApostrophe = text[at] == '\'' || text[at] == kCurlyApostrophe;
    return isApostrophe && at > 0 && at + 1 < text.size() && IsAlpha(text[at + 1]);
  };
  size_t length = 0;
  while (length < text.size() && (IsWordChar(text[length]) || joins(length))) ++length;
  return length;
}

// What to pass over where no word starts: a merge code, or one character.
size_t GapLength(std::string_view text) {
  if (!text.starts_with("(-") && !text.starts_with("(%")) return 1;
  // Searching from 2 keeps "(-)" from closing on its own hyphen. "(-Name-)" closes at 6 and is 8
  // long; with no close, the rest of the text is passed over.
  const size_t close = std::min(text.find("-)", kCodeMarkLength), text.find("%)", kCodeMarkLength));
  return close == text.npos ? text.size() : close + kCodeMarkLength;
}

bool IsCheckable(std::string_view word) {
  return word.size() <= kMaxSpellWord && std::ranges::any_of(word, IsAlpha);
}

std::string InCaseOf(const std::string& word, std::string correction) {
  // An empty correction leaves here, since the last step needs a first letter. Further down, "TEH"
  // turns "the" into "THE", and "Teh" turns it into "The".
  if (correction.empty() || EqualsNoCase(word, correction)) return correction;
  if (word == AnsiUpper(word)) return AnsiUpper(correction);
  if (word.front() == AnsiLowerChar(word.front())) return AnsiLower(correction);
  correction.front() = AnsiUpperChar(correction.front());
  return correction;
}

}  // namespace

SpellState::SpellState(std::string text, const std::function<bool(std::string_view)>& isKnown)
    : text_(std::move(text)) {
  size_t offset = 0;
  while (offset < text_.size() && pending_.size() < kMaxMisspellings) {
    const std::string_view rest = std::string_view(text_).substr(offset);
    const std::string_view word = rest.substr(0, WordLength(rest));
    if (IsCheckable(word) && !isKnown(word)) pending_.push_back({offset, word.size()});
    offset += word.empty() ? GapLength(rest) : word.size();
  }
}

void SpellState::Accept(Reach reach) {
  Resolve(reach, [](const std::string& word) { return word; });
}

void SpellState::ReplaceMisspelling(std::string_view correction, Reach reach) {
  Resolve(reach, [&](const std::string& word) { return InCaseOf(word, std::string(correction)); });
  changed_ = true;
}

void SpellState::Resolve(Reach reach,
                         const std::function<std::string(const std::string&)>& rewrite) {
  // Both are copied before the loop empties the list and alters the text they come from.
  const std::string inHand = Word();
  const size_t inHandOffset = Offset();
  const ptrdiff_t oldSize = std::ssize(text_);
  for (Span span : std::exchange(pending_, {})) {
    const bool isInHand = span.offset == inHandOffset;
    // The places ascend, so all replacements made so far lie before this one. With "a lot" for
    // "alot" everywhere in "alot of alot", the second moves from 8 to 9. A shrunken text gives a
    // negative shift, which the unsigned addition still carries correctly.
    span.offset += std::ssize(text_) - oldSize;
    const std::string word = WordAt(span);
    if (isInHand || (reach == Reach::kEverywhere && EqualsNoCase(word, inHand))) {
      text_.replace(span.offset, span.length, rewrite(word));
    } else {
      pending_.push_back(span);
    }
  }
}

}  // namespace vantrell
