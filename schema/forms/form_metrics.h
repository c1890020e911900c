// Everything that laying out a form needs to know about the display.
#pragma once

#include <functional>
#include <string_view>

#include "engine/settings/font_table.h"
#include "platform/os/program_state.h"

namespace vantrell {

// A dialog unit is a quarter of a character across and an eighth of a line down.
inline constexpr int kUnitsPerChar = 4;
inline constexpr int kUnitsPerLine = 8;

inline constexpr int kTenthsPerInch = 254;  // Of a millimetre.

struct FormFontMetrics {
  int charWidth = 0;   // The average.
  int lineHeight = 0;  // With the leading.

  int Across(int units) const { return units * charWidth / kUnitsPerChar; }
  int Down(int units) const { return units * lineHeight / kUnitsPerLine; }
};

// The font of a form's buttons, and of the fields that have none of their own.
inline constexpr FontSpec kFormButtonFont = kBoldUiFont;

// What a typical sans face measures, for programs that have no display to ask.
FormFontMetrics EstimateFontMetrics(const FontSpec& font);
int EstimateTextWidth(const FontSpec& font, std::string_view text);

// In pixels. The numbers reach stored forms and are therefore the same on every display.
struct FormMetrics {
  int dpi = 96;
  int fixedCharWidth = 8;  // The unit of margins and gaps.
  int fixedLineHeight = 15;
  int editMargin = 3;  // Between an edit's border and its text.
  int border = 1;
  int scrollBarWidth = 17;
  int frame = 4;  // Of a window.
  int captionHeight = 20;
  int screenWidth = 1024;
  std::function<FormFontMetrics(const FontSpec&)> measureFont = EstimateFontMetrics;
  std::function<int(const FontSpec&, std::string_view)> textWidth = EstimateTextWidth;

  FormFontMetrics FixedFont() const { return {fixedCharWidth, fixedLineHeight}; }
  int Margin() const { return 2 * fixedCharWidth; }  // Left of the fields.
  int Gap() const { return fixedLineHeight / 2; }    // Above each.

  // Between tenths of a millimetre and pixels.
  int ToPixels(int tenths) const;
  int ToTenths(int pixels) const;
};

// Those of the running program, which puts in the screen's fonts at start-up.
inline FormMetrics screenFormMetrics;
inline const StateReset screenFormMetricsReset = StateReset::ToStart(screenFormMetrics);

}  // namespace vantrell
