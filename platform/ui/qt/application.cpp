/*
 * Connects the process-wide parts of the interface to Qt: the application's start and end, the
 * message loop, timers, cursors, screen facts and the clipboard. Input goes through FilterInput(),
 * which reports user activity and then offers a key press to the procedure for dialogs and to the
 * windows around the focus. The procedures, the cursor flag and the running timers are file-level
 * state, shared by free functions and separate from the Application object. Under the test clock
 * timers do not run by themselves, and FireDueTimers() has to be called to move them on.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <set>

#include "platform/os/clock.h"
#include "platform/os/format.h"
#include "platform/os/program_state.h"
#include "platform/ui/qt/font_cache.h"
#include "platform/ui/qt/keys_on_mapping.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/seams.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

KeyProc keyInDialogs;
Action userActivity;
bool helpCursorShown = false;
// Plain pointers: Start() enters a state and Stop() takes it out before freeing it.
std::set<Timer::State*> runningTimers;

// Offers a key to the windows around the focus, from the outside in.
bool PreviewKey(const KeyDown& key) {
  QWidget* window = QApplication::activePopupWidget();
  if (!window) window = QApplication::activeWindow();
  if (!window) return false;
  // In a modal window the dialogs' procedure comes first, and if it answers true the windows
  // around the focus are not asked.
  if (window->isModal() && Call(keyInDialogs, key)) return true;
  return OfferKeyAround(window->focusWidget() ? window->focusWidget() : window, key);
}

// Input passes here once, on its way to a top-level window.
bool FilterInput(QObject* watched, QEvent* event) {
  // Qt sends the same input to the QWindow and then to widgets; counting only the QWindow reports
  // it once.
  if (!event->isInputEvent() || !watched->isWindowType()) return false;
  Call(userActivity);
  return event->type() == QEvent::KeyPress &&
         PreviewKey(TranslateKey(*static_cast<QKeyEvent*>(event)));
}

void ChooseIconTheme() {
  QIcon::setThemeSearchPaths(QIcon::themeSearchPaths() << "/usr/share/icons");
  // White as the readable text colour on the face colour means that the desktop is dark.
  const bool dark = TextColorOn(SystemColor(Role::kFace)) == kWhite;
  QIcon::setFallbackThemeName(dark ? "breeze-dark" : "breeze");
  if (QIcon::themeName().isEmpty() || QIcon::themeName() == "hicolor") {
    QIcon::setThemeName(QIcon::fallbackThemeName());
  }
}

QScreen& Screen() {
  return TopWindow() ? *TopWindow()->screen() : *QApplication::primaryScreen();
}

}  // namespace

struct Application::Toolkit {
  explicit Toolkit(std::string_view programName) : name(programName) {}

  std::string name;
  // QApplication keeps references to argc and argv, so they stand before it here and are destroyed
  // after it. The first argument points into `name`, which must not change meanwhile.
  int argc = 1;
  std::array<char*, 2> argv{name.data(), nullptr};
  QApplication application{argc, argv.data()};
};

Application::Application(std::string_view name, Icon icon)
    : toolkit_(std::make_unique<Toolkit>(name)) {
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setDesktopFileName(ToQt(name).toLower());
  // Needs the QApplication, and comes before the window icon, which is looked up by name in the
  // theme.
  ChooseIconTheme();
  QApplication::setWindowIcon(ToQt(icon));
  new Watcher(qApp, FilterInput);
  KeepTheKeysAcrossMapping(qApp);
}

// Runs before toolkit_ is destroyed, so widgets and fonts go while the QApplication still exists.
// Clearing the procedures also releases whatever they captured.
Application::~Application() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (PeerOf(window)) Bury(window);
  }
  FreeBuriedWidgets();
  ForgetHostFonts();
  keyInDialogs = nullptr;
  userActivity = nullptr;
  helpCursorShown = false;
}

Seams& TestSeams() {
  static Seams seams;
  return seams;
}

namespace {

const StateReset reset([] { TestSeams() = {}; });

}  // namespace

void RunMessageLoop() {
  QApplication::exec();
}

void QuitMessageLoop() {
  QApplication::exit();
}

void Post(Action action) {
  // Queued even when called from the same thread, so the action runs from a later turn of the loop
  // and not inside Post().
  QMetaObject::invokeMethod(
      qApp, [action = std::move(action)] { Call(action); }, Qt::QueuedConnection);
}

void Post(const Window& window, Action action) {
  Post([window, action = std::move(action)] {
    // The window is tested when the action's turn comes, as it may have closed since the posting.
    if (window && action) action();
  });
}

void PumpMessages() {
  QApplication::processEvents();
}

struct Timer::State {
  QTimer timer;
  Action action;
  int64_t due = 0;  // Under the test clock.
};

Timer::Timer() = default;

Timer::~Timer() {
  Stop();
}

void Timer::Start(int milliseconds, Action action) {
  Stop();
  state_ = std::make_unique<State>();
  state_->action = std::move(action);
  // Started at tick 1000 for 250 ms, it is due at 1250. Only FireDueTimers() reads this; otherwise
  // the QTimer keeps the time.
  state_->due = os::TickCount() + milliseconds;
  state_->timer.setInterval(milliseconds);
  QObject::connect(&state_->timer, &QTimer::timeout,
                   [state = state_.get()] { Call(state->action); });
  if (!os::IsTestClock()) state_->timer.start();
  runningTimers.insert(state_.get());
}

void Timer::Stop() {
  if (!state_) return;
  runningTimers.erase(state_.get());
  state_.reset();
}

void FireDueTimers() {
  // Goes through a copy, because an action may start or stop timers. The lookup in the real set
  // then skips those stopped by an earlier action.
  for (Timer::State* state : std::set(runningTimers)) {
    if (!runningTimers.contains(state) || state->due > os::TickCount()) continue;
    // Set before the call, and counted from now: with an interval of 100, a timer due at 100 but
    // looked at only at 350 fires once and is next due at 450.
    state->due = os::TickCount() + state->timer.interval();
    Call(state->action);
  }
}

WaitCursor::WaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  QApplication::restoreOverrideCursor();
}

void SetHelpCursor(bool shown) {
  // Override cursors form a stack, so a repeated call with the same value must not push or pop a
  // second time.
  if (std::exchange(helpCursorShown, shown) == shown) return;
  if (shown) {
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

bool OfferKeyAround(const QWidget* focus, const KeyDown& key) {
  // Outermost first: for a field in a pane in a dialog, the dialog is asked, then the pane, then
  // the field, until one answers true. The shared pointers keep the peers alive if a procedure
  // closes a window, and those without a widget are passed over.
  std::vector<std::shared_ptr<Peer>> around;
  for (const QWidget* at = focus; at; at = at->isWindow() ? nullptr : at->parentWidget()) {
    if (const auto peer = PeerOf(at)) around.insert(around.begin(), peer);
  }
  return std::ranges::any_of(
      around, [&](const auto& peer) { return peer->widget && Call(peer->keyInsideProc, key); });
}

void Beep() {
  if (TestSeams().beeped) return TestSeams().beeped();
  QApplication::beep();
}

bool MenuIsOpen() {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

void OnKeyInDialogs(KeyProc procedure) {
  keyInDialogs = std::move(procedure);
}

void OnUserActivity(Action action) {
  userActivity = std::move(action);
}

Rect ScreenRect() {
  if (const std::optional<Size> screen = TestSeams().screen) {
    const int panel = TestSeams().desktopPanel;
    // The panel takes the left edge: a screen 1000 wide with a panel of 40 gives a rectangle from
    // 40 to 1000.
    return Rect::At({panel, 0}, {screen->width - panel, screen->height});
  }
  return FromQt(Screen().availableGeometry());
}

Size ScreenSize() {
  if (TestSeams().screen) return *TestSeams().screen;
  return {Screen().size().width(), Screen().size().height()};
}

int ScrollBarWidth() {
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

std::string DisplayDescription() {
  // Qt's size is logical; 1920 x 1080 at a ratio of 2 is reported as 3840 x 2160.
  const QSize pixels = Screen().size() * Screen().devicePixelRatio();
  return Format("%d x %d, %d bits (%s)", pixels.width(), pixels.height(), Screen().depth(),
                FromQt(QApplication::platformName()));
}

bool ClipboardHasText() {
  const QMimeData* contents = QApplication::clipboard()->mimeData();
  return contents && contents->hasText();
}

bool ClipboardHasImage() {
  const QMimeData* contents = QApplication::clipboard()->mimeData();
  return contents && contents->hasImage();
}

os::Converted ClipboardText() {
  return os::Utf8ToAnsi(os::ToCrLf(QApplication::clipboard()->text().toStdString()));
}

Image ClipboardImage() {
  return FromQt(QApplication::clipboard()->image());
}

void SetClipboardText(std::string_view text) {
  QApplication::clipboard()->setText(ToQt(text));
}

void SetClipboardImage(const Image& image) {
  // An empty image leaves the clipboard as it was.
  if (image) QApplication::clipboard()->setImage(image.pixels()->image);
}

}  // namespace vantrell::ui
