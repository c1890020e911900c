// The label styles of vtrllabl.ini. The file beside win.ini is used if it has any, else the one in
// the program directory, else the one that is shipped.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/devices/printer.h"

namespace vantrell {

struct LabelStyleName {
  int number;
  std::string name;
};

std::vector<LabelStyleName> ListLabelStyles();

// The labels of one sheet that the printer can reach, in its dots.
struct LabelSheet {
  ui::Rect first;  // The top left one.
  ui::Size pitch;  // From one to the next.
  int across = 1;
  int rows = 1;

  int Count() const { return across * rows; }
};

// Nothing when the style is missing or malformed, or no label fits on the printer's paper.
std::optional<LabelSheet> LoadLabelStyle(int number, const dev::Printer& printer);

}  // namespace vantrell
