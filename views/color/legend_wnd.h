// The legend: a small captioned frame inside its view. It keeps to the bottom right corner of its
// home, which is the view's client area unless the view gives another, or to where the user has
// dragged it from there.
#pragma once

#include <functional>

#include "platform/ui/window.h"
#include "views/color/color_coding.h"

namespace vantrell {

inline constexpr ui::ControlId kLegendId = 11;

class LegendWnd {
 public:
  // `close` is called when the user clicks the close box.
  LegendWnd(ui::Pane view, ui::Action close) : view_(std::move(view)), close_(std::move(close)) {}
  LegendWnd(const LegendWnd&) = delete;

  void SetHome(std::function<ui::Rect()> home) { home_ = std::move(home); }
  bool IsShown() const { return static_cast<bool>(pane_); }
  ui::Size Extent() const;  // Nothing while it is hidden.
  void Show(Legend legend);
  void Hide() { pane_.Destroy(); }
  void Place() const;  // The view has another size, or its home has moved.

 private:
  bool LEGENDWNDPROC(const ui::Event& event);
  void Paint(ui::Canvas& canvas) const;
  void OnPress(ui::Point at);
  void OnDrag(ui::Point at);
  ui::Rect Home() const { return home_ ? home_() : view_.ClientRect(); }

  ui::Pane view_;
  ui::Action close_;
  std::function<ui::Rect()> home_;
  ui::Pane pane_;
  Legend legend_;
  ui::Point moved_;                   // From its place in the corner.
  std::optional<ui::Point> grabbed_;  // The point of the caption by which it is being dragged.
};

}  // namespace vantrell
