/*
 * Draws the frames of child windows and passes the user's wishes on to the program instead of
 * acting on them. A maximise is undone and a close ignored, and each is then posted to its
 * callback. The active frame is recorded as a property of the surrounding area, which painting
 * reads to choose its colours; a fixed frame goes by the keyboard focus instead. The Frame methods
 * at the end do nothing, or return an empty or unchanged value, when no widget is behind the
 * handle.
 */
#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionTitleBar>

#include "platform/ui/application.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

// The room of one fixed frame, which it fills again whenever the room changes size.
class FixedFrameArea : public QMdiArea {
 public:
  FixedFrameArea() { setFocusPolicy(Qt::NoFocus); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter(viewport()).fillRect(event->rect(), ToQt(SystemColor(Role::kFace)));
  }
  void resizeEvent(QResizeEvent* event) override {
    QMdiArea::resizeEvent(event);
    for (QMdiSubWindow* frame : subWindowList()) frame->setGeometry(viewport()->rect());
  }
};

}  // namespace

FrameWidget::FrameWidget(FrameProcs frameProcs)
    : QMdiSubWindow(nullptr, Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint),
      procs(std::move(frameProcs)),
      moveAction(systemMenu()->actions().at(1)),
      sizeAction(systemMenu()->actions().at(2)) {
  // The move and size actions were picked by their places in Qt's menu, so emptying it must come
  // after. Off the menu and the frame they lose their shortcuts, but BeginMove and BeginSize can
  // still trigger them.
  for (QAction* own : systemMenu()->actions()) {
    systemMenu()->removeAction(own);
    removeAction(own);
  }
  setFocusPolicy(Qt::NoFocus);
  QWidget* client = NewPane().release();
  setWidget(client);
  Attach(client);
}

void FrameWidget::Activate() {
  raise();
  // Recorded before Qt is told, so that a repaint during the switch already sees this frame as
  // active.
  mdiArea()->setProperty("chosen", QVariant::fromValue<QObject*>(this));
  mdiArea()->setActiveSubWindow(this);
  // Focus goes back to the child that last had it; one that is hidden or has no peer gives way to
  // the client pane.
  QWidget* last = widget()->focusWidget();
  (last && last->isVisible() && PeerOf(last) ? last : widget())->setFocus();
  mdiArea()->viewport()->update();
}

bool FrameWidget::IsActive() const {
  if (fixed) return isAncestorOf(QApplication::focusWidget());
  return mdiArea()->property("chosen").value<QObject*>() == this;
}

bool FrameWidget::InFixedTop(const QMouseEvent& event) const {
  return fixed && event.position().y() < contentsMargins().top();
}

void FrameWidget::mousePressEvent(QMouseEvent* event) {
  if (!InFixedTop(*event)) QMdiSubWindow::mousePressEvent(event);
}

void FrameWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!InFixedTop(*event)) QMdiSubWindow::mouseDoubleClickEvent(event);
}

void FrameWidget::mouseMoveEvent(QMouseEvent* event) {
  // With no button held, the base class could offer a sizing cursor at an edge that cannot be
  // dragged.
  if (event->buttons() == Qt::NoButton && InFixedTop(*event)) return setCursor(Qt::ArrowCursor);
  QMdiSubWindow::mouseMoveEvent(event);
}

void FrameWidget::changeEvent(QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || !isMaximized()) {
    return QMdiSubWindow::changeEvent(event);
  }
  // This sends a second state change, which finds the frame no longer maximized and goes to the
  // base class. Only the maximized bit is cleared.
  overrideWindowState(windowState() & ~Qt::WindowMaximized);
  Post(Window(PeerOf(this)), procs.maximizeWanted);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  Post(Window(PeerOf(this)), procs.closeWanted);
}

// Flat and in the theme's colours, with the buttons where the style has them.
void FrameWidget::paintEvent(QPaintEvent*) {
  const bool active = IsActive();
  const Color face = active ? SystemColor(Role::kHighlight)
                            : Mix(SystemColor(Role::kFace), SystemColor(Role::kFaceText), 10);
  const QColor ink = ToQt(SystemColor(active ? Role::kHighlightText : Role::kFaceText));

  QStyleOptionTitleBar bar;
  bar.initFrom(this);
  bar.titleBarFlags = windowFlags();
  // initFrom sets the rectangle to the whole frame, so the cut to the title's height has to follow
  // it.
  bar.rect.setHeight(contentsMargins().top());
  const auto place = [&](QStyle::SubControl part) {
    return style()->subControlRect(QStyle::CC_TitleBar, &bar, part, this);
  };
  const auto glyph = [&](QStyle::SubControl part) {
    return QRectF(QRectF(place(part)).center() - QPointF(4, 4), QSizeF(8, 8));
  };

  QPainter painter(this);
  painter.fillRect(rect(), ToQt(face));
  painter.setPen(ToQt(Mix(face, kBlack, 20)));
  // A one-pixel outline reaches one past its width, so without the -1 the right and bottom edges
  // would be clipped.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));

  QPixmap icon = windowIcon().pixmap(16);
  if (!icon.isNull()) {
    QPainter tint(&icon);
    // SourceIn keeps the icon's transparency and replaces its colours with the ink. The block ends
    // this painter before the pixmap is drawn.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(icon.rect(), ink);
  }
  style()->drawItemPixmap(&painter, place(QStyle::SC_TitleBarSysMenu), Qt::AlignCenter, icon);

  const QRect label = place(QStyle::SC_TitleBarLabel).adjusted(4, 0, -4, 0);
  painter.setFont(ToQt(Font{.bold = true}));
  painter.setPen(QPen(ink, 1.2));
  painter.drawText(label, Qt::AlignCenter,
                   painter.fontMetrics().elidedText(windowTitle(), Qt::ElideRight, label.width()));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawRect(glyph(QStyle::SC_TitleBarMaxButton));
  const QRectF cross = glyph(QStyle::SC_TitleBarCloseButton);
  painter.drawLine(cross.topLeft(), cross.bottomRight());
  painter.drawLine(cross.topRight(), cross.bottomLeft());
}

Frame Frame::CreateFixed(const Window& parent, std::string_view caption) {
  QWidget* room = parent ? ClientOf(WidgetOf(parent)) : nullptr;
  if (!room) return {};
  auto* area = new FixedFrameArea;
  auto* layout = new QVBoxLayout(room);
  layout->setContentsMargins({});
  layout->addWidget(area);
  auto* frame = new FrameWidget({});
  frame->fixed = true;
  frame->setWindowTitle(ToQt(caption));
  area->addSubWindow(frame);
  frame->setGeometry(area->viewport()->rect());
  frame->show();
  // Focus decides whether a fixed frame looks active, so each change repaints it. Naming the frame
  // as context ends the connection with it.
  QObject::connect(qApp, &QApplication::focusChanged, frame, [frame] { frame->update(); });
  return Frame(Attach(frame));
}

Pane Frame::Client() const {
  const auto* frame = WidgetOf<FrameWidget>(*this);
  return Pane(frame ? PeerOf(frame->widget()) : nullptr);
}

void Frame::SetIcon(Icon icon) const {
  if (*this) WidgetOf(*this)->setWindowIcon(ToQt(icon));
}

void Frame::Activate() const {
  if (auto* frame = WidgetOf<FrameWidget>(*this)) frame->Activate();
}

void Frame::Lower() const {
  if (*this) WidgetOf(*this)->lower();
}

// With margins of 4 and a top of 24, a client at 10,30 sized 100 by 50 gives bounds at 6,6 sized
// 108 by 78.
Rect Frame::BoundsAround(const Rect& client) const {
  return *this ? FromQt(ToQt(client) + WidgetOf(*this)->contentsMargins()) : client;
}

void Frame::ShowSystemMenu() const {
  if (auto* frame = WidgetOf<FrameWidget>(*this)) frame->showSystemMenu();
}

void Frame::BeginMove() const {
  if (const auto* frame = WidgetOf<FrameWidget>(*this)) frame->moveAction->trigger();
}

void Frame::BeginSize() const {
  if (const auto* frame = WidgetOf<FrameWidget>(*this)) frame->sizeAction->trigger();
}

}  // namespace vantrell::ui
