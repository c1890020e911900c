/*
 * Estimates font sizes by fixed proportions and converts between pixels and tenths of a
 * millimetre, in integers throughout.
 */
#include "schema/forms/form_metrics.h"

namespace vantrell {
namespace {

// Pixels for each thousand tenths of a point, at 96 dots an inch.
constexpr int kPlainWidth = 83;
constexpr int kBoldWidth = 93;
constexpr int kLineHeight = 170;

int Scaled(int perThousand, int size) {
  // Rounds to the nearest pixel but never below 1. Size 100 gives 8 for a plain character, 9 for a
  // bold one and 17 for a line.
  return std::max(1, (perThousand * size + 500) / 1000);
}

}  // namespace

FormFontMetrics EstimateFontMetrics(const FontSpec& font) {
  return {Scaled((font.style & kFontBold) != 0 ? kBoldWidth : kPlainWidth, font.size),
          Scaled(kLineHeight, font.size)};
}

int EstimateTextWidth(const FontSpec& font, std::string_view text) {
  return EstimateFontMetrics(font).charWidth * std::ssize(text);
}

int FormMetrics::ToPixels(int tenths) const {
  return (tenths * dpi + kTenthsPerInch / 2) / kTenthsPerInch;
}

int FormMetrics::ToTenths(int pixels) const {
  // Widened because the product could overflow an int. Rounding makes a round trip inexact: at 96
  // dpi, 100 tenths become 38 pixels, and those become 101 tenths.
  return (int64_t{pixels} * kTenthsPerInch + dpi / 2) / dpi;
}

}  // namespace vantrell
