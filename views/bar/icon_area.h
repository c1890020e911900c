// Paints the view bar and follows the mouse in it. Each view is a cell that acts as a button.
// When they do not all fit, two arrows take the top of the bar and the cells scroll.
#pragma once

#include <vector>

#include "engine/types.h"
#include "platform/ui/canvas.h"
#include "platform/ui/window.h"

namespace vantrell {

class IconArea {
 public:
  explicit IconArea(ui::Pane pane) : pane_(std::move(pane)) {}

  // Takes the views from the view directory, and reads their icon files.
  void Reload();
  int Width() const;

  bool PIMICONAREAWNDPROC(const ui::Event& event);

 private:
  struct Cell {
    ViewNum slot;
    ui::Image fileIcon;
  };

  // A cell is known by its index, or is one of these.
  static constexpr int kUpArrow = -3;
  static constexpr int kDownArrow = -4;

  int Count() const { return static_cast<int>(cells_.size()); }
  bool IsScrolling() const;
  int LastPosition() const;
  int Position() const { return std::min(position_, LastPosition()); }
  ui::Rect GetViewBarCellRect(int cell) const;
  int HitTestViewBar(ui::Point at) const;

  void Paint(ui::Canvas& canvas) const;
  ui::Rect DrawFace(ui::Canvas& canvas, int cell, bool highlighted) const;
  void DrawViewBarCell(ui::Canvas& canvas, int cell) const;

  void PointAt(int cell);
  void Move(const ui::MouseMove& mouse);
  void Press(const ui::MouseEvent& mouse, bool isDoubleClick);
  void Release(const ui::MouseEvent& mouse);
  bool ScrollBy(int cells);

  ui::Pane pane_;
  std::vector<Cell> cells_;
  int position_ = 0;
  int pointed_ = kNone;
  int pressed_ = kNone;
};

}  // namespace vantrell
