#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolButton>

#include "platform/ui/application.h"
#include "platform/ui/qt/canvas_device.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/main_widget.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

constexpr QSize kFirstSize(1180, 820);
constexpr int kToolIconSize = 22;
constexpr int kToolGap = 14;

// A pane whose text ends in an ellipsis where the pane is too narrow for it.
class StatusPane : public QLabel {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect box = contentsRect();
    painter.drawText(box, static_cast<int>(alignment()),
                     fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
  }
};

class WorkAreaWidget : public QMdiArea {
 public:
  explicit WorkAreaWidget(const MainWindowProcs& procs) : procs_(procs) {
    setFocusPolicy(Qt::NoFocus);
    setOption(DontMaximizeSubWindowOnActivation);
    // Qt's own choice of an active frame is put right again.
    connect(this, &QMdiArea::subWindowActivated, this, &WorkAreaWidget::RestoreChosen,
            Qt::QueuedConnection);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), ToQt(Mix(SystemColor(Role::kFace), {70, 90, 120}, 28)));
    Canvas::Device device{.painter = [&]() -> QPainter& { return painter; }};
    Canvas canvas(device);
    Call(procs_.paintWorkArea, Paint{canvas, FromQt(event->rect())});
  }

  void resizeEvent(QResizeEvent* event) override {
    QMdiArea::resizeEvent(event);
    if (PeerOf(this)) Call(procs_.workAreaResized);
  }

 private:
  void RestoreChosen() {
    const QObject* chosen = property("chosen").value<QObject*>();
    for (QMdiSubWindow* frame : subWindowList()) {
      if (frame == chosen && PeerOf(frame) && activeSubWindow() && activeSubWindow() != frame) {
        static_cast<FrameWidget*>(frame)->Activate();
      }
    }
  }

  const MainWindowProcs& procs_;
};

// A click anywhere in a frame asks for its activation before it does anything else.
bool NoticeClickInFrame(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  for (auto* at = qobject_cast<QWidget*>(watched); at && !at->isWindow(); at = at->parentWidget()) {
    if (const auto* frame = dynamic_cast<FrameWidget*>(at); frame && PeerOf(frame)) {
      Call(frame->procs.activateWanted);
    }
  }
  return false;
}

template <typename Handle = Window>
Handle Part(const MainWindow& window, auto part) {
  const auto* main = WidgetOf<MainWidget>(window);
  return Handle(main ? PeerOf(std::invoke(part, *main)) : nullptr);
}

// A press on the command bar, with the command of the button under it or 0 beside them.
bool NoticeToolBarPress(const QToolBar& bar,
                        const std::function<void(CommandId, MouseButton)>& pressed,
                        const QEvent& event) {
  if (event.type() != QEvent::MouseButtonPress && event.type() != QEvent::MouseButtonDblClick) {
    return false;
  }
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  if (mouse.button() != Qt::LeftButton && mouse.button() != Qt::RightButton) return false;
  const QAction* under = bar.actionAt(mouse.position().toPoint());
  Call(pressed, under ? under->data().toInt() : 0,
       mouse.button() == Qt::RightButton ? MouseButton::kRight : MouseButton::kLeft);
  return true;
}

}  // namespace

MainWidget::MainWidget(MainWindowProcs mainProcs)
    : procs(std::move(mainProcs)),
      toolBar(addToolBar(QString())),
      cornerBar(new QToolBar(menuBar())),
      sideBar(NewPane().release()),
      workArea(new WorkAreaWidget(procs)) {
  toolBar->setMovable(false);
  toolBar->setIconSize({kToolIconSize, kToolIconSize});
  cornerBar->setIconSize({16, 16});
  cornerBar->layout()->setContentsMargins({});
  cornerBar->setStyleSheet("QToolBar { border: none; }");
  menuBar()->setCornerWidget(cornerBar);

  setCentralWidget(new QWidget);
  auto* row = new QHBoxLayout(centralWidget());
  row->setContentsMargins({});
  row->setSpacing(0);
  row->addWidget(sideBar);
  row->addWidget(workArea, 1);
  sideBar->hide();
  for (QWidget* part : QWidgetList{toolBar, sideBar, workArea, statusBar()}) Attach(part);

  // The filter outlives this object's own destructor while the base class deletes the bar.
  new Watcher(toolBar, [bar = toolBar, pressed = procs.toolBarPressed](QObject*, QEvent* event) {
    return NoticeToolBarPress(*bar, pressed, *event);
  });
  auto* clicks = new Watcher(qApp, NoticeClickInFrame);
  clicks->setParent(this);
  connect(qApp, &QApplication::commitDataRequest, this, [this] { Call(procs.closeWanted); });
  resize(kFirstSize.boundedTo(ToQt(ScreenRect()).size() - QSize(4, 32)));
}

void MainWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  Post(Window(PeerOf(this)), procs.closeWanted);
}

void MainWidget::FillBar(QToolBar* bar, std::span<const ToolButton> buttons) {
  for (QAction* old : bar->actions()) {
    bar->removeAction(old);
    old->deleteLater();
  }
  for (const ToolButton& button : buttons) {
    if (button.command == 0) {
      auto* gap = new QWidget;
      gap->setFixedWidth(kToolGap);
      bar->addWidget(gap);
      continue;
    }
    QAction* action = AddItem(bar, {button.command, button.caption}, procs.command);
    action->setIcon(ToQt(button.icon, kToolIconSize));
    action->setText(ToQt(button.caption).replace('&', "&&"));
    action->setIconText(action->text());
    action->setToolTip("<nobr>" + ToQt(button.caption).toHtmlEscaped() + "</nobr>");
    QWidget* widget = bar->widgetForAction(action);
    widget->setFocusPolicy(Qt::NoFocus);
    new Watcher(widget, [this, id = button.command](QObject*, QEvent* event) {
      const bool enters = event->type() == QEvent::Enter;
      if (enters || event->type() == QEvent::Leave) Call(procs.pointedAt, enters ? id : 0);
      return false;
    });
  }
}

MainWindow MainWindow::Create(std::string_view title, MainWindowProcs procs) {
  auto* main = new MainWidget(std::move(procs));
  SetMainWidget(main);
  const MainWindow window(Attach(main));
  window.SetText(title);
  window.OnKeyInside([main](const KeyDown& key) {
    if (Call(main->procs.key, key)) return true;
    for (const Accelerator& accelerator : main->accelerators) {
      if (accelerator.key != key.key || accelerator.modifiers != key.modifiers) continue;
      Call(main->procs.command, CommandId(accelerator.command));
      return true;
    }
    return false;
  });
  return window;
}

void MainWindow::SetCornerButtons(std::span<const ToolButton> buttons) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  main->FillBar(main->cornerBar, buttons);
  main->cornerBar->adjustSize();
  main->menuBar()->setCornerWidget(main->cornerBar);
}

void MainWindow::SetCornerFrame(const Frame& frame) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  if (QWidget* old = main->menuBar()->cornerWidget(Qt::TopLeftCorner)) Bury(old);
  QToolButton* button = nullptr;
  if (const auto* widget = WidgetOf<FrameWidget>(frame)) {
    button = new QToolButton(main->menuBar());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(widget->windowIcon());
    QObject::connect(button, &QToolButton::clicked, [frame] { frame.ShowSystemMenu(); });
    button->show();
  }
  main->menuBar()->setCornerWidget(button, Qt::TopLeftCorner);
}

Window MainWindow::ToolBar() const {
  return Part(*this, &MainWidget::toolBar);
}

void MainWindow::SetToolButtons(std::span<const ToolButton> buttons) const {
  if (auto* main = WidgetOf<MainWidget>(*this)) main->FillBar(main->toolBar, buttons);
}

Window MainWindow::StatusBar() const {
  return Part(*this, &MainWidget::statusBar);
}

void MainWindow::SetStatusPanes(std::span<const int> widths) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  for (const int chars : widths) {
    auto* pane = new StatusPane;
    pane->setTextFormat(Qt::PlainText);
    pane->setContentsMargins(6, 0, 6, 0);
    if (main->statusPanes.empty()) {
      pane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    } else {
      pane->setAlignment(Qt::AlignCenter);
      pane->setMinimumWidth(chars * pane->fontMetrics().averageCharWidth());
    }
    main->statusBar()->addPermanentWidget(pane, main->statusPanes.empty() ? 1 : 0);
    main->statusPanes << pane;
  }
}

void MainWindow::SetStatusText(int pane, std::string_view text) const {
  if (auto* main = WidgetOf<MainWidget>(*this)) main->statusPanes.at(pane)->setText(ToQt(text));
}

void MainWindow::ShowOnlyFirstStatusPane(bool only) const {
  const auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  for (QLabel* pane : main->statusPanes.mid(1)) pane->setVisible(!only);
}

Pane MainWindow::SideBar() const {
  return Part<Pane>(*this, &MainWidget::sideBar);
}

void MainWindow::SetSideBarWidth(int width) const {
  if (const auto* main = WidgetOf<MainWidget>(*this)) main->sideBar->setFixedWidth(width);
}

// Its size is asked for right after a bar has come or gone, before Qt would lay the window out.
Window MainWindow::WorkArea() const {
  if (const auto* main = WidgetOf<MainWidget>(*this)) {
    main->layout()->activate();
    main->centralWidget()->layout()->activate();
  }
  return Part(*this, &MainWidget::workArea);
}

Frame MainWindow::CreateFrame(std::span<const MenuItem> systemMenu, FrameProcs procs) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return {};
  auto* frame = new FrameWidget(std::move(procs));
  main->workArea->addSubWindow(frame);
  frame->hide();
  main->WatchMenu(frame->systemMenu());
  for (const MenuItem& item : systemMenu) {
    main->AddItem(frame->systemMenu(), item, frame->procs.command);
  }
  QObject::connect(frame->systemMenu(), &QMenu::aboutToShow, frame, [frame] {
    if (!frame->procs.enabled) return;
    for (QAction* action : frame->systemMenu()->actions()) {
      if (!action->isSeparator()) action->setEnabled(frame->procs.enabled(action->data().toInt()));
    }
  });
  return Frame(Attach(frame));
}

void MainWindow::Minimize() const {
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (*this) WidgetOf(*this)->showMinimized();
}

bool MainWindow::IsMinimized() const {
  return *this && WidgetOf(*this)->isMinimized();
}

}  // namespace vantrell::ui
