// Colours, and those of the host's theme.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace vantrell::ui {

struct Color {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const Color&) const = default;
};

// "{red, green, blue}" in decimal, as it is written in code.
std::ostream& operator<<(std::ostream& out, Color color);

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

enum class Role {
  kWindow,  // Behind documents, lists and edits.
  kText,
  kAlternateRow,
  kFace,  // Behind dialogs, bars and headings.
  kFaceText,
  kShadow,      // The dark edge of a raised face.
  kLight,       // The lit edge of a raised face.
  kDarkShadow,  // The outline round a raised face.
  kGreyText,
  kGridLine,
  kBorder,
  kWindowFrame,  // The line around a window: the bars' edges towards the work area.
  kHighlight,
  kHighlightText,
};

Color SystemColor(Role role);

// `percent` of the way from one colour to another.
constexpr Color Mix(Color from, Color to, int percent) {
  const auto mix = [=](int a, int b) { return static_cast<uint8_t>(a + (b - a) * percent / 100); };
  return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

// Black or white, whichever reads better on a background.
constexpr Color TextColorOn(Color background) {
  const int brightness = 299 * background.red + 587 * background.green + 114 * background.blue;
  return brightness > 140'000 ? kBlack : kWhite;
}

}  // namespace vantrell::ui
