// What a Canvas draws on: a widget that is being painted, or a printer's page.
#pragma once

#include <QPainter>
#include <functional>

#include "platform/ui/canvas.h"

namespace vantrell::ui {

struct Canvas::Device {
  // Asked for each stroke but never for a measurement, so that a page can start lazily.
  std::function<QPainter&()> painter;
  int dpi = kScreenDpi;
  Font font;
  Color textColor = kBlack;
};

}  // namespace vantrell::ui
