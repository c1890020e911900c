/*
 * Gives screenFormMetrics its two measuring functions; both build their font with MakeLogFont, so
 * the character sizes and text widths used in a layout belong to the same font.
 */
#include "schema/screen_forms.h"

#include "schema/forms/form_metrics.h"
#include "shell/fonts.h"

namespace vantrell {

void MeasureFormsOnScreen() {
  screenFormMetrics.measureFont = [](const FontSpec& font) {
    const ui::FontMetrics metrics = ui::ScreenMetrics(MakeLogFont(font));
    return FormFontMetrics{metrics.averageWidth, metrics.lineHeight};
  };
  screenFormMetrics.textWidth = [](const FontSpec& font, std::string_view text) {
    return ui::ScreenTextWidth(text, MakeLogFont(font));
  };
}

}  // namespace vantrell
