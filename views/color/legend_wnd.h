// The legend: a small captioned frame inside its view. It keeps to the bottom right corner of the
// view's client area, or to where the user has dragged it from there.
#pragma once

#include "platform/ui/window.h"
#include "views/color/color_coding.h"

namespace vantrell {

inline constexpr ui::ControlId kLegendId = 11;
// Its frame: a border of a pixel round a caption of this height and the painted area below it.
inline constexpr int kLegendCaptionHeight = 22;
inline constexpr int kLegendBorder = 1;
// The legend's texts are in the interface face at 8 points; the rest is laid out in the
// average character width of the interface font.
inline constexpr ui::Font kLegendFont{.size = 80};

class LegendWnd {
 public:
  // `close` is called when the user clicks the close box.
  LegendWnd(ui::Pane view, ui::Action close) : view_(std::move(view)), close_(std::move(close)) {}
  LegendWnd(const LegendWnd&) = delete;

  bool IsShown() const { return static_cast<bool>(pane_); }
  ui::Size Extent() const;  // Nothing while it is hidden.
  void Show(Legend legend);
  void Hide() { pane_.Destroy(); }
  void Place() const;  // The view has another size.

 private:
  bool LEGENDWNDPROC(const ui::Event& event);
  void Paint(ui::Canvas& canvas) const;
  void OnPress(ui::Point at);
  void OnDrag(ui::Point at);

  ui::Pane view_;
  ui::Action close_;
  ui::Pane pane_;
  Legend legend_;
  ui::Point moved_;                   // From its place in the corner.
  std::optional<ui::Point> grabbed_;  // The point of the caption by which it is being dragged.
};

}  // namespace vantrell
