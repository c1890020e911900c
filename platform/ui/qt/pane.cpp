/*
 * Provides panes, plain scroll areas whose content the program paints and whose scroll bars it
 * sets, as child widgets, transparent overlays or popups. PaneWidget turns painting, the user's
 * scrolling and the hiding of a popup into events for its peer through Deliver. A new pane is
 * shown first and attached after, so what Qt sends it before that reaches no procedure.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include "platform/ui/application.h"
#include "platform/ui/qt/canvas_device.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

class PaneWidget : public Modest<QAbstractScrollArea> {
 public:
  PaneWidget() {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Lets moves arrive while no button is held.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    for (const Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
      Bar(axis).setRange(0, 0);
      connect(&Bar(axis), &QScrollBar::valueChanged, this, [this, axis](int position) {
        if (!settingScroll_) Deliver(this, Scrolled{axis, position});
      });
    }
  }

  QScrollBar& Bar(Axis axis) const {
    return axis == Axis::kHorizontal ? *horizontalScrollBar() : *verticalScrollBar();
  }

  // The bar comes and goes at once, so that the program can lay itself out for the new size.
  void SetScroll(Axis axis, const ScrollState& state) {
    {
      // setRange and setValue can both emit valueChanged. The flag keeps these changes from the
      // program, so that only the user's scrolling is delivered as Scrolled. It is restored before
      // the policy changes below, which can resize the viewport and so run the program's code.
      const ScopedValue setting(settingScroll_, true);
      // The range must be set before the value, which Qt clamps to it: with a maximum of 100, a
      // position of 150 becomes 100.
      Bar(axis).setRange(0, std::max(state.maximum, 0));
      Bar(axis).setPageStep(std::max(state.page, 1));
      Bar(axis).setSingleStep(std::max(state.line, 1));
      Bar(axis).setValue(state.position);
    }
    const auto policy = state.maximum > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (axis == Axis::kHorizontal) {
      if (horizontalScrollBarPolicy() != policy) setHorizontalScrollBarPolicy(policy);
    } else if (verticalScrollBarPolicy() != policy) {
      setVerticalScrollBarPolicy(policy);
    }
  }

  // Lets a layout shrink a pane to nothing, where the scroll area's own hint would keep room for
  // its frame and bars.
  QSize minimumSizeHint() const override { return {0, 0}; }

  // When empty, the system's window color is looked up at each painting.
  std::optional<Color> background;
  bool transparent = false;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    if (!transparent) {
      painter.fillRect(event->rect(), ToQt(background.value_or(SystemColor(Role::kWindow))));
    }
    Canvas::Device device{.painter = [&]() -> QPainter& { return painter; },
                          .textColor = SystemColor(Role::kText)};
    Canvas canvas(device);
    Deliver(this, Paint{canvas, FromQt(event->rect())});
  }

  // A click on a pane is never one on the window around it.
  void mousePressEvent(QMouseEvent* event) override {
    // An open popup also gets the presses made outside it, and such a press closes it. The global
    // position is used because the event may come by way of the viewport or of the pane itself.
    if (isWindow() && !rect().contains(mapFromGlobal(event->globalPosition().toPoint()))) close();
  }
  // An empty body leaves the event accepted; the base class would ignore it, and Qt would pass it
  // on to the parent.
  void mouseReleaseEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void mouseMoveEvent(QMouseEvent*) override {}

  bool event(QEvent* event) override {
    // A press outside a popup is sent to the popup itself and not to its viewport, and the base
    // class would drop it here.
    if (event->type() == QEvent::MouseButtonPress && isWindow()) {
      mousePressEvent(static_cast<QMouseEvent*>(event));
    }
    return QAbstractScrollArea::event(event);
  }

  void hideEvent(QHideEvent*) override {
    // Bury clears the peer before it hides the widget, so a popup that the program takes away
    // sends no Dismissed.
    if (isWindow()) Deliver(this, Dismissed{});
  }

 private:
  bool settingScroll_ = false;
};

}  // namespace

std::unique_ptr<QWidget> NewPane() {
  return std::make_unique<PaneWidget>();
}

bool SetPaneBackground(QWidget* widget, std::optional<Color> background) {
  auto* pane = dynamic_cast<PaneWidget*>(widget);
  if (!pane) return false;
  pane->background = background;
  pane->viewport()->update();
  return true;
}

Pane Pane::Create(const Window& parent, const Rect& bounds) {
  return Pane(Place(NewPane(), parent, bounds));
}

Pane Pane::CreateOverlay(const Window& parent, const Rect& bounds) {
  auto widget = std::make_unique<PaneWidget>();
  // Set before Place shows the pane, so that no background is ever painted.
  widget->transparent = true;
  const Pane pane(Place(std::move(widget), parent, bounds));
  pane.Raise();
  return pane;
}

Pane Pane::CreatePopup(const Rect& onScreen) {
  const Rect screen = ScreenRect();
  // Keeps the popup on the screen. On a screen from 0 to 1920, a popup 300 wide at 1800 moves to
  // 1620. One 2000 wide would come to -80 and is put at 0, so the left edge wins.
  const int left = std::max(std::min(onScreen.left, screen.right - onScreen.Width()), screen.left);
  const int top = std::max(std::min(onScreen.top, screen.bottom - onScreen.Height()), screen.top);
  QWidget* popup = NewPane().release();
  popup->setParent(TopWindow(), Qt::Popup);
  // The press that closes the popup is not repeated on what lies under it.
  popup->setAttribute(Qt::WA_NoMouseReplay);
  popup->setGeometry(left, top, onScreen.Width(), onScreen.Height());
  popup->show();
  return Pane(Attach(popup));
}

void Pane::SetBorder(bool border) const {
  if (auto* pane = WidgetOf<PaneWidget>(*this)) {
    pane->setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame);
  }
}

void Pane::SetScroll(Axis axis, const ScrollState& state) const {
  if (auto* pane = WidgetOf<PaneWidget>(*this)) pane->SetScroll(axis, state);
}

ScrollState Pane::Scroll(Axis axis) const {
  const auto* pane = WidgetOf<PaneWidget>(*this);
  if (!pane) return {};
  const QScrollBar& bar = pane->Bar(axis);
  // These are the values as SetScroll limited them, so a page given as 0 reads back as 1.
  return {bar.value(), bar.maximum(), bar.pageStep(), bar.singleStep()};
}

}  // namespace vantrell::ui
