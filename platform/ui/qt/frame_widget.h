// A child window's frame. Qt moves and sizes it; activating, maximising and closing are only
// asked of the program, which has its own rules for them.
#pragma once

#include <QMdiSubWindow>

#include "platform/ui/main_window.h"

namespace vantrell::ui {

class FrameWidget : public QMdiSubWindow {
 public:
  explicit FrameWidget(FrameProcs frameProcs);

  void Activate();
  bool IsActive() const;

  const FrameProcs procs;
  bool fixed = false;  // Neither moved nor sized at the top; it looks active with the focus.
  QAction* moveAction;
  QAction* sizeAction;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool InFixedTop(const QMouseEvent& event) const;
};

}  // namespace vantrell::ui
