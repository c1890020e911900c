// Where the UI test driver takes hold of the layer.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "platform/ui/drawn_shape.h"
#include "platform/ui/font.h"

namespace vantrell::ui {

struct Seams {
  // Takes the place of the message loop of a modal dialog that has just been shown.
  std::function<void(QWidget& dialog, const std::function<bool()>& hasEnded)> runModal;
  std::function<void(std::string_view text, const Rect& box, const Font& font, Color color)>
      textDrawn;
  std::function<void(const DrawnShape& shape)> shapeDrawn;
  std::function<void()> beeped;
  std::optional<Size> screen;  // In place of the screen's own, for what the program asks of it.
  int desktopPanel = 0;        // Pixels of that screen's left edge that the desktop keeps.
};

Seams& TestSeams();

// Under the test clock no timer runs by itself; this runs those that are due.
void FireDueTimers();

}  // namespace vantrell::ui
