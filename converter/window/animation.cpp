/*
 * Draws an icon in the middle of a pane with eight dots around it, one leading while the rest fade
 * behind it. Start() sets the leading dot and a timer that moves it on twice a second; the timer
 * only changes the frame number and invalidates, and the picture comes from the pane's paint
 * event. Stop() clears the number, so that all the dots look alike.
 */
#include "converter/window/animation.h"

#include <cmath>
#include <numbers>

#include "platform/ui/canvas.h"
#include "resources/converter/dialogs.h"

namespace vantrell::converter {
namespace {

constexpr int kFrames = 8;
constexpr int kFrameMilliseconds = 500;
constexpr int kIconSize = 32;
constexpr int kDotSize = 7;
constexpr int kRingRadius = 26;
constexpr int kFadePercent = 11;  // For each dot behind the leading one.

ui::Rect SquareAround(int x, int y, int size) {
  return ui::Rect::At(x - size / 2, y - size / 2, size, size);
}

}  // namespace

Animation::Animation(ui::Pane pane) : pane_(std::move(pane)) {
  pane_.SetBorder(false);
  pane_.SetTabStop(false);
  pane_.SetColors(std::nullopt, ui::SystemColor(ui::Role::kFace));
  pane_.OnEvent([this](const ui::Event& event) {
    const auto* paint = std::get_if<ui::Paint>(&event);
    if (paint) DrawConvFrame(paint->canvas);
    return paint != nullptr;
  });
}

void Animation::Start() {
  frame_ = 0;
  pane_.Invalidate();
  timer_.Start(kFrameMilliseconds, [this] {
    frame_ = (frame_.value_or(0) + 1) % kFrames;
    pane_.Invalidate();
  });
}

void Animation::Stop() {
  timer_.Stop();
  frame_.reset();
  pane_.Invalidate();
}

void Animation::DrawConvFrame(ui::Canvas& canvas) const {
  const ui::Rect area = pane_.ClientRect();
  const int x = area.Width() / 2;
  const int y = area.Height() / 2;
  canvas.Draw(SquareAround(x, y, kIconSize), res::convert::kIcon);
  for (int dot = 0; dot < kFrames; ++dot) {
    // With frame 2, dot 1 is 1 behind and gets 11 percent, while dot 3 is (2 - 3 + 8) % 8 = 7
    // behind and gets 77. Adding kFrames keeps the remainder from going negative.
    const int behind = frame_ ? (*frame_ - dot + kFrames) % kFrames : kFrames - 1;
    const double angle = 2 * std::numbers::pi * dot / kFrames;
    canvas.FillEllipse(SquareAround(x + std::lround(kRingRadius * std::sin(angle)),
                                    y - std::lround(kRingRadius * std::cos(angle)), kDotSize),
                       ui::Mix(ui::SystemColor(ui::Role::kHighlight),
                               ui::SystemColor(ui::Role::kFace), behind * kFadePercent));
  }
}

}  // namespace vantrell::converter
