// Whether margins suit the printer in use.
#pragma once

#include <array>
#include <functional>

#include "print/setup/margins.h"
#include "resources/strings/printing.h"

namespace vantrell {

struct MarginSide {
  int Margins::*margin;
  String name;
};

// In the order in which they are checked.
inline constexpr std::array<MarginSide, 4> kMarginSides{{
    {&Margins::left, kStrLeftSide},
    {&Margins::right, kStrRightSide},
    {&Margins::top, kStrTopSide},
    {&Margins::bottom, kStrBottomSide},
}};

// Gives the margin of one of kMarginSides, or nothing when what was typed is no number.
using MarginSource = std::function<std::optional<int>(int side)>;

// Tells the user of the first problem and gives its side. Without a printer it says so, and only
// checks that the margins are numbers.
std::optional<int> CheckPageMargins(const MarginSource& source, bool metric);

}  // namespace vantrell
