// Breaks a text into lines of a given width, for the screen and for paper.
#pragma once

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/types.h"

namespace vantrell {

struct LineRule {
  int width = 0;
  std::function<int(std::string_view)> measure;  // A text's width, in the same unit.
  int maxLines = INT_MAX;
  bool skipsBlankLines = false;
};

// A line ends at a line end, else at the last white space that lets it fit, else at the last
// character that fits. It holds at most 255 characters. An empty text has no lines.
std::vector<std::string> GetTextLines(std::string_view text, const LineRule& rule);
// The same for an item's long text; no lines when it cannot be read.
std::vector<std::string> GetMedLines(ClassNum category, ObjNum item, FldNum field,
                                     const LineRule& rule);

}  // namespace vantrell
