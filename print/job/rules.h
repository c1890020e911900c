// The strokes that all printed pages are made of.
#pragma once

#include <string_view>

#include "platform/devices/printer.h"

namespace vantrell {

inline constexpr int kRuleWidth = dev::kPrinterDpi / 144;  // Half a point.

// A level or upright rule, and four around a box.
void DrawPrtRule(ui::Canvas& canvas, ui::Point from, ui::Point to);
void DrawPrtFrame(ui::Canvas& canvas, const ui::Rect& box);

// One line of text: as much of it as fits in `width`, and the same centred in that width.
void PrintCut(ui::Canvas& canvas, ui::Point at, std::string_view text, int width);
void PrintCentered(ui::Canvas& canvas, ui::Point at, std::string_view text, int width);
void PrintEndingAt(ui::Canvas& canvas, ui::Point topRight, std::string_view text);

}  // namespace vantrell
