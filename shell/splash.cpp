/*
 * Paints the start-up picture from top to bottom, with a running y that each part moves on by its
 * own height. In a panel 280 high that starts at 0, the logo stands at 35 and the first line of
 * text at 127.
 */
#include "shell/splash.h"

#include "resources/pictures/shell.h"
#include "resources/strings/common.h"
#include "resources/strings/shell.h"

namespace vantrell {
namespace {

constexpr ui::Color kSky{28, 74, 140};
constexpr ui::Color kNight{10, 22, 52};
constexpr ui::Color kHaze{178, 200, 232};
constexpr int kLogoSize = 84;
constexpr int kGap = 8;

}  // namespace

void PaintSplash(ui::Canvas& canvas, const ui::Rect& panel) {
  canvas.FillGradient(panel, kSky, kNight);
  int y = panel.top + panel.Height() / 8;
  canvas.Draw(ui::Rect::At(panel.Center().x - kLogoSize / 2, y, kLogoSize, kLogoSize),
              kIconProgram);
  y += kLogoSize + kGap;

  const auto line = [&](std::string_view text, const ui::Font& font, ui::Color color) {
    canvas.SetFont(font);
    canvas.SetTextColor(color);
    // Measured after SetFont, because each line has its own font and the next one starts below
    // this height.
    const int height = canvas.Metrics().lineHeight;
    canvas.Text({panel.left, y, panel.right, y + height}, text, ui::kAlignCenter);
    y += height + kGap / 2;
  };
  line(kStrProductName, {.size = 260, .bold = true}, ui::kWhite);
  line(kStrSplashTitle, {.size = 120}, ui::kWhite);
  y += kGap;
  line(kStrSplashMotto, {.size = 90}, kHaze);
  line(kStrSplashRelease, {.size = 90}, kHaze);
}

}  // namespace vantrell
