// The three lines in which the Spell Checker shows a word.
#pragma once

#include <string>
#include <string_view>

namespace vantrell {

// Takes a line off the front of `text`: up to a line end, else to the last white space that lets
// it fit into `width` characters, else that many.
std::string CopyTextLine(std::string_view& text, size_t width);

struct WordContext {
  std::string lineBefore;
  std::string left, word, right;  // The word's own line.
  std::string lineAfter;
};

WordContext GetWordContext(std::string_view text, size_t offset, size_t length);

}  // namespace vantrell
