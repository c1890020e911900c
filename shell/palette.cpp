#include "shell/palette.h"

#include "resources/strings/shell.h"

namespace vantrell {

// Walks names and colours in step, so kPaletteNames must have one for every colour of kPalette.
void FillColorList(const ui::Choices& list) {
  for (int number = 0; number < std::ssize(kPalette); ++number) {
    list.SetEntrySwatch(list.Add(kPaletteNames[number], number), kPalette[number]);
  }
}

}  // namespace vantrell
