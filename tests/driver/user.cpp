/*
 * Turns the acts of a test's user into Qt events and reads back what the program draws. Most input
 * first makes the right window active, then sends its events and settles, so that a test sees the
 * finished result. Painting is read by hooking the test seams while a widget is grabbed, and time
 * passes by moving the test clock and firing the timers that are due. The hooks belong to the
 * living User, whose destructor clears them all.
 */
#include "tests/driver/user.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QScreen>

#include "platform/os/clock.h"
#include "platform/os/text.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/main_widget.h"
#include "platform/ui/qt/seams.h"
#include "platform/ui/qt/widgets.h"
#include "shell/command_bar.h"
#include "shell/main_window.h"
#include "tests/driver/widgets.h"

namespace vantrell {
namespace {

Qt::KeyboardModifiers ToQtModifiers(unsigned modifiers) {
  return (modifiers & ui::kShift ? Qt::ShiftModifier : Qt::NoModifier) |
         (modifiers & ui::kCtrl ? Qt::ControlModifier : Qt::NoModifier) |
         (modifiers & ui::kAlt ? Qt::AltModifier : Qt::NoModifier);
}

int ToQtKey(ui::Key key) {
  // These must stay in the order of ui::Key from kEnter on, since the key's distance from kEnter
  // is the index. Function keys are counted from F1 in the same way, and other keys keep their
  // code.
  constexpr std::array kNamed{Qt::Key_Return, Qt::Key_Escape,   Qt::Key_Tab,  Qt::Key_Backspace,
                              Qt::Key_Insert, Qt::Key_Delete,   Qt::Key_Home, Qt::Key_End,
                              Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Up,
                              Qt::Key_Right,  Qt::Key_Down};
  const int code = static_cast<int>(key);
  if (key >= ui::Key::kF1) return Qt::Key_F1 + code - static_cast<int>(ui::Key::kF1);
  return key >= ui::Key::kEnter ? kNamed[code - static_cast<int>(ui::Key::kEnter)] : code;
}

ui::MainWidget* Main() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // A main widget without a peer does not count as the program's window.
    if (auto* main = dynamic_cast<ui::MainWidget*>(window); ui::PeerOf(main)) return main;
  }
  ADD_FAILURE() << "there is no main window";
  return nullptr;
}

// Walks down a path of menus, letting each prepare itself as it does when it drops down.
QAction* FindMenuItem(const std::string& path) {
  QWidget* menu = Main() ? Main()->menuBar() : nullptr;
  QAction* item = nullptr;
  for (const std::string& part : Split(path, '>')) {
    // A greyed menu on the way ends the walk and is returned itself, so callers that test
    // isEnabled() see that the item beneath it cannot be chosen.
    if (item && !item->isEnabled()) return item;
    const QList<QAction*> items = menu ? menu->actions() : QList<QAction*>();
    const auto found = std::ranges::find_if(items, [&](const QAction* action) {
      return action->isVisible() && PlainText(action->text()) == TrimSpace(part);
    });
    if (found == items.end()) {
      ADD_FAILURE() << "no menu item " << path;
      return nullptr;
    }
    item = *found;
    // For a plain item menu becomes null, and a further part of the path then fails as not found.
    // The last menu of the path is prepared too, which MenuItems() relies on.
    if ((menu = QMenu::menuInAction(item))) emit static_cast<QMenu*>(menu)->aboutToShow();
  }
  return item;
}

void SendMouse(QWidget* widget, QTest::MouseAction action, QPoint at,
               Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton) {
  // The event goes to the top-level window, which leaves it to Qt to find the widget under the
  // point, unlike SendClick().
  QWidget* window = widget->window();
  QTest::mouseEvent(action, window->windowHandle(),
                    action == QTest::MouseMove ? Qt::NoButton : button, modifiers,
                    widget->mapTo(window, at));
}

QWidget* Client(const ui::Window& window) {
  EXPECT_TRUE(window) << "the window is gone";
  return ui::ClientOf(ui::WidgetOf(window));
}

}  // namespace

std::string PlainText(const QString& text) {
  // A doubled ampersand is parked as \1 while the single ones are removed: "&Find && Go\tF5"
  // becomes "Find & Go".
  return ui::FromQt(text.section('\t', 0, 0).replace("&&", "\1").remove('&').replace('\1', '&'));
}

QWidget* KeyWindow() {
  QWidget* window = ui::TopWindow();
  if (!window) window = QApplication::activeWindow();
  // Sending keys relies on the active window, so a modal window that lost activation gets it back
  // here. The result is null when no window is open.
  if (window && QApplication::activeWindow() != window) window->activateWindow();
  Settle();
  return window;
}

void SendKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
    // Looked up anew for the release, because the press may have closed the window or opened
    // another.
    const QWidget* window = ui::TopWindow() ? ui::TopWindow() : QApplication::activeWindow();
    if (!window) return;
    QTest::simulateEvent(window->windowHandle(), action == QTest::Press, qtKey, modifiers, text,
                         false);
  }
}

namespace {

void TypeQt(const QString& text) {
  for (const QChar c : text) {
    if (c == '\n') {
      SendKey(Qt::Key_Return, {}, "\r");
    } else {
      // Qt names letter keys by their capitals: "a" is sent as key 65 with the text "a". No Shift
      // is sent for a capital; only the text tells them apart.
      SendKey(c == '\t' ? int{Qt::Key_Tab} : c.toUpper().unicode(), {}, c);
    }
  }
  Settle();
}

}  // namespace

void TypeText(const std::string& text) {
  TypeQt(ui::ToQt(text));
}

// Goes to the widget itself, so a control that is covered or scrolled away can be clicked too.
void SendClick(QWidget* widget, QPoint at, bool twice, Qt::KeyboardModifiers modifiers,
               Qt::MouseButton button) {
  KeyWindow();
  // Becomes null if a handler deletes the widget, so the rest of the click is dropped instead of
  // reaching a dead object.
  const QPointer<QWidget> alive = widget;
  const auto send = [&](QTest::MouseAction action) {
    if (alive && alive->isVisible()) QTest::mouseEvent(action, widget, button, modifiers, at);
  };
  if (at.isNull()) at = {1, 0};  // QTest takes the origin for the middle.
  send(QTest::MousePress);
  send(QTest::MouseRelease);
  if (!twice) return;
  // Qt reports a double click as press, release, double click, release; the double click stands in
  // for the second press.
  send(QTest::MouseDClick);
  send(QTest::MouseRelease);
}

User::User() {
  InstallScriptRunner();
  // The hook holds this object's address, so it must be gone before the object is; the destructor
  // sees to that.
  ui::TestSeams().beeped = [this] { ++beeps_; };
}

User::~User() {
  ui::TestSeams() = {};
}

void User::ChooseItem(const std::string& menu, const std::string& item) {
  KeyWindow();
  // The item may itself be a path: "File" and "Export > By View..." are joined and split again at
  // each >, and the spaces are trimmed.
  QAction* action = FindMenuItem(menu + '>' + item);
  ASSERT_TRUE(action && action->isEnabled()) << menu << " > " << item << " cannot be chosen";
  action->trigger();
}

void User::VisitMenuBar() {
  KeyWindow();
  QWidget* focused = QApplication::focusWidget();
  ASSERT_TRUE(focused && Main());
  Main()->menuBar()->setFocus(Qt::MenuBarFocusReason);
  focused->setFocus(Qt::MenuBarFocusReason);
}

std::string User::LitMenuTitle() {
  Settle();
  QMenuBar* bar = Main() ? Main()->menuBar() : nullptr;
  if (!bar) return {};
  const QImage shown = bar->grab().toImage();
  const QColor lit = bar->palette().color(QPalette::Highlight);
  const qreal scale = shown.devicePixelRatio();
  for (QAction* title : bar->actions()) {
    const QRect box = bar->actionGeometry(title);
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) {
        // Geometry is in logical pixels but the image in device pixels: at a scale of 2, the point
        // (10, 5) is read at (20, 10). One pixel of exactly the highlight colour is enough.
        if (shown.pixelColor((QPointF(x, y) * scale).toPoint()) == lit) {
          return PlainText(title->text());
        }
      }
    }
  }
  return {};
}

std::vector<std::string> User::MenuItems(const std::string& menu) {
  std::vector<std::string> texts;
  const QAction* owner = FindMenuItem(menu);
  // The path has to lead to a menu, not to a plain item.
  for (const QAction* item : owner ? QMenu::menuInAction(owner)->actions() : QList<QAction*>()) {
    if (item->isVisible() && !item->isSeparator()) texts.push_back(PlainText(item->text()));
  }
  return texts;
}

std::vector<std::pair<std::string, std::string>> User::EnabledMenuItems() {
  std::vector<std::pair<std::string, std::string>> items;
  // Gives the shown and enabled items of a menu after letting it prepare itself.
  const auto shown = [](QMenu* menu) {
    emit menu->aboutToShow();
    QList<QAction*> actions = menu->actions();
    actions.removeIf(
        [](const QAction* a) { return !a->isVisible() || !a->isEnabled() || a->isSeparator(); });
    return actions;
  };
  for (const QAction* top : Main() ? Main()->menuBar()->actions() : QList<QAction*>()) {
    QMenu* menu = QMenu::menuInAction(top);
    if (!menu || !top->isVisible() || !top->isEnabled()) continue;
    for (const QAction* item : shown(menu)) {
      QMenu* inner = QMenu::menuInAction(item);
      // An item that opens a submenu is not listed itself; its entries are, with the submenu's
      // name in front. The walk ends at that second level.
      if (!inner) items.emplace_back(PlainText(top->text()), PlainText(item->text()));
      for (const QAction* entry : inner ? shown(inner) : QList<QAction*>()) {
        items.emplace_back(PlainText(top->text()),
                           PlainText(item->text()) + " > " + PlainText(entry->text()));
      }
    }
  }
  return items;
}

bool User::MenuEnabled(const std::string& menu, const std::string& item) {
  const QAction* action = FindMenuItem(menu + '>' + item);
  // Gives false for a greyed item and for one that does not exist, but the latter also fails the
  // test in FindMenuItem().
  return action && action->isEnabled();
}

bool User::MenuChecked(const std::string& menu, const std::string& item) {
  const QAction* action = FindMenuItem(menu + '>' + item);
  return action && action->isChecked();
}

std::vector<std::string> User::SystemMenuChoices(const ui::Window& frame) {
  std::vector<std::string> texts;
  auto* widget = ui::WidgetOf<ui::FrameWidget>(frame);
  if (!widget) {
    ADD_FAILURE() << "not a child window";
    return texts;
  }
  emit widget->systemMenu()->aboutToShow();
  for (const QAction* item : widget->systemMenu()->actions()) {
    if (item->isEnabled() && !item->isSeparator()) texts.push_back(PlainText(item->text()));
  }
  return texts;
}

bool User::HasBarButton(int command) const {
  for (QAction* action : Main()->cornerBar->actions()) {
    if (action->data() == command) return true;
  }
  // The corner bar's actions are widgets of the host, while the other buttons are only rectangles
  // on the command bar, so both places have to be searched.
  return !FindCmdBarButton(command).Empty();
}

void User::ClickBarButton(int command) {
  for (QAction* action : Main()->cornerBar->actions()) {
    if (action->data() == command) {
      // The point is a little inside the button. Settling is left to the Expecting() around this
      // call.
      return SendClick(Main()->cornerBar->widgetForAction(action), {4, 4});
    }
  }
  const ui::Rect button = FindCmdBarButton(command);
  if (button.Empty()) return void(ADD_FAILURE() << "no button for command " << command);
  Click(PimMainWnd.CommandBar(), button.Center());
}

void User::Type(const std::string& text) {
  KeyWindow();
  TypeText(text);
}

void User::TypeHost(const std::string& utf8) {
  KeyWindow();
  // Skips the conversion from the program's own text set that TypeText() makes.
  TypeQt(QString::fromStdString(utf8));
}

void User::Commit(const std::string& utf8) {
  KeyWindow();
  QInputMethodEvent committed;
  committed.setCommitString(QString::fromStdString(utf8));
  // Without a focused widget the text is silently lost.
  if (QWidget* focused = QApplication::focusWidget()) {
    QCoreApplication::sendEvent(focused, &committed);
  }
  Settle();
}

void User::CopyHost(const std::string& utf8) {
  QApplication::clipboard()->setText(QString::fromStdString(utf8));
}

void User::PressKey(ui::Key key, unsigned modifiers) {
  KeyWindow();
  int code = ToQtKey(key);
  QString text;
  // A character key carries its lower-case text, even with Shift, but none with Ctrl: Ctrl+A is
  // key 65 with empty text, so it acts as a command and types nothing.
  if (key < ui::Key::kEnter && !(modifiers & ui::kCtrl)) text = QChar(code).toLower();
  if (key == ui::Key::kEnter) text = "\r";
  // Qt reports Shift+Tab as a key of its own.
  if (key == ui::Key::kTab && modifiers & ui::kShift) code = Qt::Key_Backtab;
  SendKey(code, ToQtModifiers(modifiers), text);
}

void User::Click(const ui::Window& window, ui::Point at, unsigned modifiers,
                 ui::MouseButton button) {
  SendClick(Client(window), ui::ToQt(at), false, ToQtModifiers(modifiers),
            button == ui::MouseButton::kLeft ? Qt::LeftButton : Qt::RightButton);
  Settle();
}

void User::DoubleClick(const ui::Window& window, ui::Point at) {
  SendClick(Client(window), ui::ToQt(at), true);
  Settle();
}

void User::Drag(const ui::Window& window, ui::Point from, ui::Point to, int holdMilliseconds) {
  KeyWindow();
  QWidget* top = Client(window)->window();
  // Both ends are mapped to the top-level window before the press, so the path stays fixed even if
  // the press scrolls or moves the pane.
  const QPoint start = Client(window)->mapTo(top, ui::ToQt(from));
  const QPoint end = Client(window)->mapTo(top, ui::ToQt(to));
  SendMouse(top, QTest::MousePress, start);
  // The pane sees the drag under way before it ends: from (10, 10) to (50, 30) it first hears of
  // (30, 20).
  SendMouse(top, QTest::MouseMove, (start + end) / 2);
  SendMouse(top, QTest::MouseMove, end);
  // In steps short enough for every tick of a repeating timer.
  constexpr int kHoldStep = 10;
  // The time is rounded up to whole steps: 25 milliseconds hold the button for 30.
  for (int held = 0; held < holdMilliseconds; held += kHoldStep) LetTimePass(kHoldStep);
  SendMouse(top, QTest::MouseRelease, end);
  Settle();
}

void User::HoldButton(const ui::Window& window, ui::Point at) {
  KeyWindow();
  SendMouse(Client(window), QTest::MousePress, ui::ToQt(at));
  Settle();
}

void User::ReleaseOverMenu() {
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_TRUE(menu) << "no menu is open";
  // The release goes to the popup alone, at its middle, so the window that got the press is not
  // told.
  SendMouse(menu, QTest::MouseRelease, menu->rect().center());
  Settle();
}

void User::Hover(const ui::Window& window, ui::Point at) {
  KeyWindow();
  QWidget* top = Client(window)->window();
  SendMouse(top, QTest::MouseMove, Client(window)->mapTo(top, ui::ToQt(at)));
  Settle();
}

void User::MouseTakenByMenu(const ui::Window& window, ui::Point at) {
  // The offscreen host tells the window that the mouse left as the menu shows, before the menu
  // lights an item; other hosts tell it later. This replays the later order.
  QWidget* client = Client(window);
  QMouseEvent move(QEvent::MouseMove, ui::ToQt(at), client->mapToGlobal(ui::ToQt(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // Sent straight to the widget, as an open menu would otherwise take mouse events meant for the
  // window beneath.
  QApplication::sendEvent(client, &move);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(client, &leave);
  Settle();
}

void User::LetTimePass(int milliseconds) {
  constexpr int kStep = 250;
  for (; milliseconds > 0; milliseconds -= kStep) {
    // Timers are looked at once per step, so one may fire up to 250 milliseconds late. A wait of
    // 600 goes in steps of 250, 250 and 100; zero or less does nothing.
    os::AdvanceTestClock(std::min(milliseconds, kStep));
    ui::FireDueTimers();
    QCoreApplication::sendPostedEvents();
  }
}

std::vector<PaintedText> User::Painted(const ui::Window& pane) {
  // Paints that are still waiting happen before the hook is set, so they are not recorded.
  Settle();
  std::vector<PaintedText> painted;
  const ScopedValue record(
      ui::TestSeams().textDrawn,
      [&](std::string_view text, const ui::Rect& box, const ui::Font& font, ui::Color color) {
        painted.push_back({std::string(text), box, font, color});
      });
  // Grabbing paints the whole widget at once, whether or not any of it was due. The hook's old
  // value returns when record goes out of scope.
  if (QWidget* client = Client(pane)) client->grab();
  return painted;
}

std::vector<ui::DrawnShape> User::PaintedShapes(const ui::Window& pane) {
  Settle();
  std::vector<ui::DrawnShape> shapes;
  const ScopedValue record(ui::TestSeams().shapeDrawn,
                           [&](const ui::DrawnShape& shape) { shapes.push_back(shape); });
  if (QWidget* client = Client(pane)) client->grab();
  return shapes;
}

User::Drawn User::DrawnBy(const std::function<void()>& act) {
  Drawn drawn;
  const ScopedValue texts(ui::TestSeams().textDrawn, [&](std::string_view text, const ui::Rect& box,
                                                         const ui::Font& font, ui::Color color) {
    drawn.texts.push_back({std::string(text), box, font, color});
  });
  const ScopedValue shapes(ui::TestSeams().shapeDrawn,
                           [&](const ui::DrawnShape& shape) { drawn.shapes.push_back(shape); });
  // Nothing is settled or grabbed here: only what is drawn before act returns is recorded, so act
  // has to cause the painting itself.
  act();
  return drawn;
}

std::vector<std::string> User::PaintedTexts(const ui::Window& pane) {
  std::vector<std::string> texts;
  for (PaintedText& painted : Painted(pane)) texts.push_back(std::move(painted.text));
  return texts;
}

ui::Point User::Find(const ui::Window& pane, const std::string& text) {
  for (const PaintedText& painted : Painted(pane)) {
    // The whole text must match, not a part of it. When none does, the test fails and the origin
    // is returned.
    if (painted.text == text) return painted.box.Center();
  }
  ADD_FAILURE() << "\"" << text << "\" is not among " << testing::PrintToString(PaintedTexts(pane));
  return {};
}

ui::Color User::ColorAt(const ui::Window& pane, ui::Point at) {
  Settle();
  // The grab paints the pane anew, so this gives the colour it would have now, even where the
  // screen is out of date; ShownColorAt() reads the screen instead.
  return ui::FromQt(Client(pane)->grab().toImage().pixelColor(ui::ToQt(at)));
}

ui::Color User::ShownColorAt(const ui::Window& pane, ui::Point at) {
  Settle();
  QWidget* client = Client(pane);
  QWidget* top = client->window();
  const QPoint onTop = client->mapTo(top, ui::ToQt(at));
  const QPixmap shown = top->screen()->grabWindow(top->winId(), onTop.x(), onTop.y(), 1, 1);
  return ui::FromQt(shown.toImage().pixelColor(0, 0));
}

namespace {

std::string Describe(const QFont& font) {
  // Tells which font the host really found, which can differ from the one asked for.
  const QFontInfo found(font);
  return ui::FromQt(found.family()) + (found.bold() ? " Bold " : " ") +
         std::to_string(found.pixelSize()) + "px";
}

}  // namespace

std::string User::HostFont(const ui::Window& control) {
  return Describe(Client(control)->font());
}

std::string User::HostFont(const ui::Font& font) {
  return Describe(ui::ToQt(font));
}

void User::UseScreen(ui::Size size, int desktopPanel) {
  // Stays in force until the User is destroyed, which resets all seams.
  ui::TestSeams().screen = size;
  ui::TestSeams().desktopPanel = desktopPanel;
}

UserDialog User::TopDialog() {
  // A pop-up lies over any modal dialog, so it is taken first.
  const QWidget* popup = QApplication::activePopupWidget();
  return UserDialog(ui::Window(ui::PeerOf(popup ? popup : ui::TopWindow())));
}

// The texts of a pane of the status bar, known by where the panes start in its font's characters.
std::string User::StatusText(int pane) {
  constexpr std::array kPaneStarts{1, 48, 61, 74, 82};
  std::string shown;
  for (const PaintedText& painted : Painted(PimMainWnd.StatusBar())) {
    const int c = ui::ScreenMetrics(painted.font).averageWidth;
    // Finds the first pane that starts beyond the text; the one before it holds the text. A text
    // at character 50 lies before 61, the start of pane 2, and so is in pane 1. One left of the
    // first start gets -1 and matches no real pane.
    const auto after = std::ranges::upper_bound(kPaneStarts, painted.box.left / c);
    if (after - kPaneStarts.begin() - 1 == pane) shown += painted.text;
  }
  return shown;
}

}  // namespace vantrell
