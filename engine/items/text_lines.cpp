/*
 * Cuts a text into paragraphs at its line ends, and each paragraph into lines that fit the
 * caller's measure. GetTextLines keeps one view of the remaining text and one of the remaining
 * paragraph, and the helpers shorten these from the front.
 */
#include "engine/items/text_lines.h"

#include "engine/items/long_text.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

constexpr size_t kMaxLine = 255;

// Takes the first line off a paragraph, with the white space at which it is broken.
std::string_view TakeLine(std::string_view& paragraph, const LineRule& rule) {
  const auto fits = [&](size_t length) {
    return length <= kMaxLine && rule.measure(paragraph.substr(0, length)) <= rule.width;
  };
  size_t length = 0;
  // Tries the end of each word in turn: for "ab cd ef" the lengths 2, 5 and 8, up to the first
  // that does not fit.
  for (size_t end = 1; end <= paragraph.size(); ++end) {
    if (end < paragraph.size() && !IsSpace(paragraph[end])) continue;
    if (!fits(end)) break;
    length = end;
  }
  if (length == 0) {
    // Not even the first word fits, so it is broken. One character is taken however wide it is, or
    // GetTextLines would make no progress.
    length = std::min<size_t>(1, paragraph.size());
    while (length < paragraph.size() && fits(length + 1)) ++length;
  }
  const std::string_view line = paragraph.substr(0, length);
  paragraph.remove_prefix(length);
  // Only one white space goes; further ones begin the next line.
  if (!paragraph.empty() && IsSpace(paragraph.front())) paragraph.remove_prefix(1);
  return line;
}

std::string_view TakeParagraph(std::string_view& text) {
  const std::string_view paragraph = text.substr(0, text.find_first_of("\r\n"));
  text.remove_prefix(paragraph.size());
  // A CR, an LF or a CR followed by an LF each count as one line end.
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return paragraph;
}

}  // namespace

std::vector<std::string> GetTextLines(std::string_view text, const LineRule& rule) {
  std::vector<std::string> lines;
  std::string_view paragraph;
  while ((!paragraph.empty() || !text.empty()) && std::ssize(lines) < rule.maxLines) {
    if (paragraph.empty()) paragraph = TakeParagraph(text);
    // An empty paragraph gives an empty line here, so "a\n\nb" has three lines, but "a\n" has just
    // one.
    if (!paragraph.empty() || !rule.skipsBlankLines) lines.emplace_back(TakeLine(paragraph, rule));
  }
  return lines;
}

std::vector<std::string> GetMedLines(ClassNum category, ObjNum item, FldNum field,
                                     const LineRule& rule) {
  return GetTextLines(ReadObjMed(category, item, field).value_or(""), rule);
}

}  // namespace vantrell
