// The rules and shades of Calendar and Gantt windows, in the colours of the host's theme.
#pragma once

#include "engine/values/date.h"
#include "platform/ui/canvas.h"

namespace vantrell {

// The window's background, `percent` of the way to another of the theme's colours.
inline ui::Color Shade(ui::Role towards, int percent) {
  return ui::Mix(ui::SystemColor(ui::Role::kWindow), ui::SystemColor(towards), percent);
}

constexpr bool IsWeekend(int weekday) {
  return weekday == 0 || weekday == kDaysPerWeek - 1;
}

inline ui::Color WeekendShade() {
  return Shade(ui::Role::kText, 3);
}
inline ui::Color FaintRule() {
  return Shade(ui::Role::kGridLine, 55);
}
inline ui::Color SelectionShade() {
  return Shade(ui::Role::kHighlight, 14);
}

// One pixel wide, inside the rectangle.
inline void RuleTop(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  canvas.Fill({rect.left, rect.top, rect.right, rect.top + 1}, color);
}
inline void RuleLeft(ui::Canvas& canvas, const ui::Rect& rect, ui::Color color) {
  canvas.Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
}

}  // namespace vantrell
