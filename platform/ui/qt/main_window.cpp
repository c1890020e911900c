/*
 * Builds the main window as one MainWidget: a corner tool bar in the menu bar, and under it a
 * command bar, a side bar beside the work area, and a status area. The methods of MainWindow look
 * that widget up through WidgetOf each time, and when it is gone they do nothing or return an
 * empty handle. What the user does goes back through MainWindowProcs, some of it called at once
 * and some posted to run later. Frames are subwindows of the work area with procedures of their
 * own.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QMenuBar>
#include <QPainter>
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
constexpr int kCornerIconSize = 16;
constexpr int kCornerGap = 14;

// The property "chosen" says which frame is to be active, not Qt's activeSubWindow. The connection
// to RestoreChosen is queued, so the comparison is made after Qt has finished changing its active
// frame.
class WorkAreaWidget : public QMdiArea {
 public:
  explicit WorkAreaWidget(const MainWindowProcs& procs) : procs_(procs) {
    setFocusPolicy(Qt::NoFocus);
    // Without this option Qt would maximize the next frame activated while the active one is
    // maximized.
    setOption(DontMaximizeSubWindowOnActivation);
    // Qt's own choice of an active frame is put right again.
    connect(this, &QMdiArea::subWindowActivated, this, &WorkAreaWidget::RestoreChosen,
            Qt::QueuedConnection);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // The area is a scroll area, so painting goes to its viewport, and the event's rectangle is in
    // viewport coordinates.
    QPainter painter(viewport());
    painter.fillRect(event->rect(), ToQt(Mix(SystemColor(Role::kFace), {70, 90, 120}, 28)));
    Canvas::Device device{.painter = [&]() -> QPainter& { return painter; }};
    Canvas canvas(device);
    Call(procs_.paintWorkArea, Paint{canvas, FromQt(event->rect())});
  }

  void resizeEvent(QResizeEvent* event) override {
    QMdiArea::resizeEvent(event);
    // The area has no peer until the MainWidget constructor attaches it, so resizes during
    // construction are not reported.
    if (PeerOf(this)) Call(procs_.workAreaResized);
  }

 private:
  void RestoreChosen() {
    const QObject* chosen = property("chosen").value<QObject*>();
    for (QMdiSubWindow* frame : subWindowList()) {
      // Nothing is done while Qt has no active frame, when the chosen one is active already, or
      // when the chosen one has lost its peer.
      if (frame == chosen && PeerOf(frame) && activeSubWindow() && activeSubWindow() != frame) {
        static_cast<FrameWidget*>(frame)->Activate();
      }
    }
  }

  // Refers to the procs of the owning MainWidget, which must be built before this widget.
  const MainWindowProcs& procs_;
};

// A click anywhere in a frame asks for its activation before it does anything else.
bool NoticeClickInFrame(QObject* watched, QEvent* event) {
  // The filter sits on the application, so one click can come here more than once: Qt offers a
  // press that a widget ignores to its parent as well. The result is false so that the click still
  // reaches its target.
  if (event->type() != QEvent::MouseButtonPress) return false;
  // The walk ends at a window, so a click in a popup does not count for a frame further out.
  for (auto* at = qobject_cast<QWidget*>(watched); at && !at->isWindow(); at = at->parentWidget()) {
    if (const auto* frame = dynamic_cast<FrameWidget*>(at); frame && PeerOf(frame)) {
      Call(frame->procs.activateWanted);
    }
  }
  return false;
}

// Turns a widget member of MainWidget into a handle through its peer, or gives an empty handle
// when the main window is gone.
template <typename Handle = Window>
Handle Part(const MainWindow& window, auto part) {
  const auto* main = WidgetOf<MainWidget>(window);
  return Handle(main ? PeerOf(std::invoke(part, *main)) : nullptr);
}

}  // namespace

// Members are built in the order of their declaration, which puts procs before workArea;
// WorkAreaWidget keeps a reference to it.
MainWidget::MainWidget(MainWindowProcs mainProcs)
    : procs(std::move(mainProcs)),
      cornerBar(new QToolBar(menuBar())),
      commandBar(NewPane().release()),
      sideBar(NewPane().release()),
      statusArea(NewPane().release()),
      workArea(new WorkAreaWidget(procs)) {
  cornerBar->setIconSize({kCornerIconSize, kCornerIconSize});
  cornerBar->layout()->setContentsMargins({});
  cornerBar->setStyleSheet("QToolBar { border: none; }");
  menuBar()->setCornerWidget(cornerBar);
  WatchMenuBarKeys();

  setCentralWidget(new QWidget);
  // From top to bottom: command bar, row, status area. Only the row, and in it only the work area,
  // has a stretch, so these take up the room that the bars leave.
  auto* column = new QVBoxLayout(centralWidget());
  auto* row = new QHBoxLayout;
  for (QBoxLayout* box : {static_cast<QBoxLayout*>(column), static_cast<QBoxLayout*>(row)}) {
    box->setContentsMargins({});
    box->setSpacing(0);
  }
  column->addWidget(commandBar);
  column->addLayout(row, 1);
  column->addWidget(statusArea);
  row->addWidget(sideBar);
  row->addWidget(workArea, 1);
  for (QWidget* bar : {commandBar, sideBar, statusArea}) bar->hide();
  // A part needs its peer before Part can give out a handle to it.
  for (QWidget* part : QWidgetList{commandBar, sideBar, workArea, statusArea}) Attach(part);
  auto* clicks = new Watcher(qApp, NoticeClickInFrame);
  // The watcher listens to the whole application but belongs to this window, and so is deleted
  // with it.
  clicks->setParent(this);
  // Called at once and not posted as in closeEvent, since the session may go on to end as soon as
  // this returns.
  connect(qApp, &QApplication::commitDataRequest, this, [this] { Call(procs.closeWanted); });
  // Each dimension is limited by itself: a screen of 1024 by 768 gives 1020 by 736, while one of
  // 1920 by 1080 leaves the full 1180 by 820.
  resize(kFirstSize.boundedTo(ToQt(ScreenRect()).size() - QSize(4, 32)));
}

// Qt never closes the window by itself. The program is asked through the queue, after Qt has left
// this event, and decides.
void MainWidget::closeEvent(QCloseEvent* event) {
  event->ignore();
  Post(Window(PeerOf(this)), procs.closeWanted);
}

void MainWidget::FillBar(QToolBar* bar, std::span<const ToolButton> buttons) {
  for (QAction* old : bar->actions()) {
    bar->removeAction(old);
    // Deleted later, in case a signal of the action is still being handled. A gap goes too, since
    // its action owns the widget.
    old->deleteLater();
  }
  for (const ToolButton& button : buttons) {
    // Command 0 stands for a gap and must be caught here, as AddItem would make a separator of it.
    if (button.command == 0) {
      auto* gap = new QWidget;
      gap->setFixedWidth(kCornerGap);
      bar->addWidget(gap);
      continue;
    }
    QAction* action = AddItem(bar, {button.command, button.caption}, procs.command);
    action->setIcon(ToQt(button.icon, kCornerIconSize));
    // The caption is shown as it stands: "Cut & Paste" becomes "Cut && Paste", or Qt would read
    // the ampersand as a mnemonic mark. The icon text is set too, as Qt would otherwise derive it
    // from the text.
    action->setText(ToQt(button.caption).replace('&', "&&"));
    action->setIconText(action->text());
    // The markup keeps the tip on one line, and the escaping keeps a "<" in the caption from being
    // read as markup.
    action->setToolTip("<nobr>" + ToQt(button.caption).toHtmlEscaped() + "</nobr>");
    QWidget* widget = bar->widgetForAction(action);
    widget->setFocusPolicy(Qt::NoFocus);
    new Watcher(widget, [this, id = button.command](QObject*, QEvent* event) {
      // A menu that opens over the button takes the mouse, and keeps the help line for itself.
      const bool enters = event->type() == QEvent::Enter;
      const bool leaves = event->type() == QEvent::Leave && !MenuIsOpen();
      if (enters || leaves) Call(procs.pointedAt, enters ? id : 0);
      return false;
    });
  }
}

MainWindow MainWindow::Create(std::string_view title, MainWindowProcs procs) {
  auto* main = new MainWidget(std::move(procs));
  SetMainWidget(main);
  const MainWindow window(Attach(main));
  window.SetText(title);
  // The program's key procedure comes first, then the accelerators. Modifiers must match exactly,
  // so Ctrl+Shift+S does not set off an accelerator for Ctrl+S.
  window.OnKeyInside([main](const KeyDown& key) {
    if (Call(main->procs.key, key)) return true;
    for (const Accelerator& accelerator : main->accelerators) {
      if (accelerator.key != key.key || accelerator.modifiers != key.modifiers) continue;
      Call(main->procs.command, CommandId(accelerator.command));
      // Returns without another look at the list, which the command may have replaced.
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
  // Set again, though it is the same widget, so that the menu bar lays out its corner for the new
  // size.
  main->menuBar()->setCornerWidget(main->cornerBar);
}

void MainWindow::SetCornerFrame(const Frame& frame) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  // Buried and not deleted, as this may run from a click on that very button.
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
  // For an empty frame the button is null, which clears the corner.
  main->menuBar()->setCornerWidget(button, Qt::TopLeftCorner);
}

Pane MainWindow::CommandBar() const {
  return Part<Pane>(*this, &MainWidget::commandBar);
}

void MainWindow::SetCommandBarHeight(int height) const {
  if (const auto* main = WidgetOf<MainWidget>(*this)) main->commandBar->setFixedHeight(height);
}

Pane MainWindow::StatusBar() const {
  return Part<Pane>(*this, &MainWidget::statusArea);
}

void MainWindow::SetStatusBarHeight(int height) const {
  if (const auto* main = WidgetOf<MainWidget>(*this)) main->statusArea->setFixedHeight(height);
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
    // The outer layout comes first, as it gives the central widget the size that the inner layout
    // then divides.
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
    // These commands go to the frame's own procedure, not to the main window's.
    main->AddItem(frame->systemMenu(), item, frame->procs.command);
  }
  // Items are enabled or disabled as the menu opens, by the id that AddItem stored in each.
  // Without an enabled procedure they stay as they are.
  QObject::connect(frame->systemMenu(), &QMenu::aboutToShow, frame, [frame] {
    if (!frame->procs.enabled) return;
    for (QAction* action : frame->systemMenu()->actions()) {
      if (!action->isSeparator()) action->setEnabled(frame->procs.enabled(action->data().toInt()));
    }
  });
  // Attached last, so that nothing that happens while the frame is set up reaches its procedures.
  return Frame(Attach(frame));
}

void MainWindow::Minimize() const {
  // An open popup holds the mouse and the keys, so it is closed before the window goes.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (*this) WidgetOf(*this)->showMinimized();
}

bool MainWindow::IsMinimized() const {
  return *this && WidgetOf(*this)->isMinimized();
}

}  // namespace vantrell::ui
