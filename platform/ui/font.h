// Fonts are descriptions; the layer finds and keeps the host's fonts for them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace vantrell::ui {

inline constexpr int kScreenDpi = 96;  // Logical: a high-density screen scales everything.

struct Font {
  std::string face;  // Empty for the face of the host's user interface.
  int size = 0;      // Tenths of a point; 0 for the size of the host's user interface.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;

  auto operator<=>(const Font&) const = default;
};

// As in code, for test failures: {"face", size, bold, ...}.
std::ostream& operator<<(std::ostream& out, const Font& font);

struct FontMetrics {
  int ascent = 0;
  int height = 0;
  int lineHeight = 0;  // The height and the gap between lines.
  int averageWidth = 0;
  int maxWidth = 0;  // Of the characters of our set.
};

// The host's user-interface font, with its size filled in.
Font UiFont();
// The host's fixed-pitch system font, with its face and size filled in.
Font FixedFont();

// Measures for the screen. On paper, ask the printer's Canvas.
FontMetrics ScreenMetrics(const Font& font = {});
int ScreenTextWidth(std::string_view text, const Font& font = {});

// The host's faces, sorted. Every one of them scales and also prints.
std::vector<std::string> FontFaces();
bool IsFixedPitch(std::string_view face);

}  // namespace vantrell::ui
