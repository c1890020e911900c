// The sixteen colours that detail forms and colour templates name by number.
#pragma once

#include <array>

#include "platform/ui/controls.h"

namespace vantrell {

inline constexpr std::array<ui::Color, 16> kPalette{{{255, 255, 255},
                                                     {0, 255, 0},
                                                     {255, 255, 0},
                                                     {0, 0, 255},
                                                     {255, 0, 0},
                                                     {0, 255, 255},
                                                     {255, 0, 255},
                                                     {0, 0, 0},
                                                     {192, 192, 192},
                                                     {128, 128, 128},
                                                     {128, 128, 0},
                                                     {128, 0, 128},
                                                     {128, 0, 0},
                                                     {0, 128, 128},
                                                     {0, 128, 0},
                                                     {0, 0, 128}}};

constexpr ui::Color PaletteColor(int number) {
  return kPalette[static_cast<size_t>(number) % kPalette.size()];
}

// Adds a swatch and a name for each colour; an entry's number is the colour's.
void FillColorList(const ui::Choices& list);

}  // namespace vantrell
