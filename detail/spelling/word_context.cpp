/*
 * Breaks the text around a word into display lines, beginning a little before the word and going
 * on until the line with the word's end has been taken.
 */
#include "detail/spelling/word_context.h"

#include <algorithm>
#include <utility>

namespace vantrell {
namespace {

constexpr size_t kContextWidth = 67;
constexpr size_t kLookBack = 2 * kContextWidth;

}  // namespace

std::string CopyTextLine(std::string_view& text, size_t width) {
  size_t length = std::min(text.find_first_of("\r\n"), text.size());
  size_t gap = text.substr(length).starts_with("\r\n") ? 2 : 1;
  if (length > width) {
    // A blank at `width` itself still serves: with width 5, "hello world" gives "hello" and drops
    // the blank, while "abcdefgh" gives "abcde" and drops nothing.
    const size_t blank = text.find_last_of(" \t\v\f", width);
    length = std::min(blank, width);
    gap = blank == text.npos ? 0 : 1;
  }
  const std::string line(text.substr(0, length));
  text.remove_prefix(std::min(length + gap, text.size()));
  return line;
}

WordContext GetWordContext(std::string_view text, size_t offset, size_t length) {
  const size_t end = offset + length;
  std::string_view rest = text.substr(end > kLookBack ? end - kLookBack : 0);
  // `rest` stays a suffix of `text`, so its size tells the place reached.
  const auto position = [&] { return text.size() - rest.size(); };
  WordContext context;
  std::string line;
  size_t lineStart = position();
  while (position() < end) {
    lineStart = position();
    context.lineBefore = std::exchange(line, CopyTextLine(rest, kContextWidth));
  }
  // In a long stretch without blanks the word may have begun on the line before.
  const size_t column = std::max(offset, lineStart) - lineStart;
  context.left = line.substr(0, column);
  context.word = line.substr(column, end - lineStart - column);
  // Needs a word without white space: otherwise its end could fall into the dropped gap, and
  // substr() could throw.
  context.right = line.substr(end - lineStart);
  context.lineAfter = CopyTextLine(rest, kContextWidth);
  return context;
}

}  // namespace vantrell
