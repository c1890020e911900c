// A font as detail forms and report layouts refer to it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrell {

enum FontStyle : uint16_t {
  kFontBold = 1,
  kFontItalic = 2,
  kFontUnderline = 4,
  kFontStrikeOut = 8,
};

struct FontSpec {
  static constexpr size_t kStoredSize = 6;

  int index = 0;  // Of the face's record in fonts.pim.
  int size = 0;   // In tenths of a point.
  uint16_t style = 0;

  bool operator==(const FontSpec&) const = default;
};

void Layout(auto& io, FontSpec& font) {
  io.Word(font.index);
  io.Word(font.size);
  io.Word(font.style);
}

}  // namespace vantrell
