// The host's fonts for our descriptions, found once.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <optional>

#include "platform/ui/font.h"

namespace vantrell::ui {

class HostFont {
 public:
  explicit HostFont(const QFont& hostFont) : font(hostFont), measures(hostFont) {}

  const FontMetrics& Metrics();

  const QFont font;
  const QFontMetrics measures;

 private:
  std::optional<FontMetrics> metrics_;
};

HostFont& FindHostFont(const Font& font, int dpi);
void ForgetHostFonts();

}  // namespace vantrell::ui
