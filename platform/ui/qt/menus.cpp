// The main window's menus.
#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/qt/main_widget.h"
#include "platform/ui/qt/peer.h"

namespace vantrell::ui {
namespace {

QAction* FindItem(const MainWindow& window, CommandId id) {
  auto* main = WidgetOf<MainWidget>(window);
  return main ? main->menuItems[id].data() : nullptr;
}

QAction* AddBarItem(MainWidget& main, QWidget* menu, const MenuItem& item) {
  QAction* action = nullptr;
  if (item.items.empty()) {
    action = main.AddItem(menu, item, main.procs.command);
  } else {
    auto* submenu = new QMenu(ToQt(item.text), menu);
    main.WatchMenu(submenu);
    QObject::connect(submenu, &QMenu::aboutToShow,
                     [&main, id = item.id] { Call(main.procs.menuOpening, id); });
    for (const MenuItem& inner : item.items) AddBarItem(main, submenu, inner);
    action = submenu->menuAction();
    action->setData(item.id);
    menu->addAction(action);
  }
  main.menuItems[item.id] = action;
  return action;
}

// Some styles light a title of the bar only while its menu is open, and so show nothing while the
// bar holds the keys after Esc has closed the menu. There the current title is drawn as an open
// one, so that the user sees where the keys go.
class MenuBarStyle : public QProxyStyle {
 public:
  explicit MenuBarStyle(QObject* owner)
      : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(owner);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || !item || !widget || !widget->hasFocus() ||
        !(item->state & State_Selected)) {
      return QProxyStyle::drawControl(element, option, painter, widget);
    }
    QStyleOptionMenuItem lit = *item;
    lit.state |= State_Sunken;
    QProxyStyle::drawControl(element, &lit, painter, widget);
  }
};

// Whether `text`, typed alone, is the letter of one of these shown items or titles.
bool NamesOneOf(const QList<QAction*>& items, const QString& text) {
  const auto letter = static_cast<Qt::Key>(text.toUpper().front().unicode());
  const QKeySequence named(QKeyCombination(Qt::AltModifier, letter));
  return std::ranges::any_of(items, [&](const QAction* item) {
    return item->isVisible() && QKeySequence::mnemonic(item->text()) == named;
  });
}

}  // namespace

void MainWidget::WatchMenuBarKeys() {
  QMenuBar* bar = menuBar();
  bar->setStyle(new MenuBarStyle(this));
  connect(qApp, &QApplication::focusChanged, this, [this, bar](QWidget* old, QWidget* now) {
    if (now == bar && old && old->window() == this) keysBeforeMenuBar = old;
    if (old == bar && now && now->window() == this) keysBeforeMenuBar = nullptr;
  });
  // The bar's own keyboard mode may end, when a menu closes or by a key, with the keys left on it.
  new Watcher(bar, [this, bar](QObject*, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress) return false;
    if (event->type() == QEvent::KeyPress && TakeMenuChar(*static_cast<QKeyEvent*>(event))) {
      return true;
    }
    QTimer::singleShot(0, this, [this, bar] {
      if (focusWidget() == bar && !bar->activeAction() && !QApplication::activePopupWidget()) {
        GiveTheKeysBack();
      }
    });
    return false;
  });
}

// A character that names none of the titles goes, as with Alt, to the windows where the keys were.
// When one takes it the bar gives them back; otherwise it beeps and keeps them.
bool MainWidget::TakeMenuChar(const QKeyEvent& event) {
  QMenuBar* bar = menuBar();
  const KeyDown key = TranslateKey(event);
  if (focusWidget() != bar || QApplication::activePopupWidget() || key.typed == 0 ||
      key.typed == ' ' || key.Has(kAlt)) {
    return false;
  }
  if (NamesOneOf(bar->actions(), event.text())) return false;
  const QPointer<QWidget> before = keysBeforeMenuBar;
  if (!OfferKeyAround(before ? before.data() : this, {key.key, key.modifiers | kAlt, key.typed})) {
    Beep();
  } else if (focusWidget() == bar) {
    GiveTheKeysBack();
  }
  return true;
}

void MainWidget::GiveTheKeysBack() {
  QWidget* before = keysBeforeMenuBar;
  if (before && before->window() == this && before->isVisible() && before->isEnabled()) {
    before->setFocus(Qt::MenuBarFocusReason);
  } else {
    menuBar()->clearFocus();
  }
}

void MainWidget::WatchMenu(QMenu* menu) {
  connect(menu, &QMenu::hovered, this,
          [this](const QAction* action) { Call(procs.pointedAt, action->data().toInt()); });
  // A submenu that closes leaves its own item lit in the menu around it, if that stays open.
  connect(menu, &QMenu::aboutToHide, this, [this, menu] {
    const auto* outer = qobject_cast<const QMenu*>(menu->parentWidget());
    const QAction* lit = outer && outer->isVisible() ? outer->activeAction() : nullptr;
    Call(procs.pointedAt, lit ? lit->data().toInt() : 0);
  });
  new Watcher(menu, [this, menu](QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    // A character that names none of the items beeps, and the menu stays open; left alone, the
    // menu would hand it to the bar.
    const QString typed = key.text();
    if (typed.size() == 1 && typed.front().isPrint() && !typed.front().isSpace() &&
        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
        !NamesOneOf(menu->actions(), typed)) {
      Beep();
      return true;
    }
    if (!menu->activeAction() || key.key() != Qt::Key_F1) return false;
    Post([wanted = procs.helpWanted, id = menu->activeAction()->data().toInt()] { wanted(id); });
    while (QWidget* open = QApplication::activePopupWidget()) open->close();
    return true;
  });
}

QAction* MainWidget::AddItem(QWidget* menu, const MenuItem& item,
                             const std::function<void(CommandId)>& chosen) {
  QAction* action = menu->addAction(ToQt(item.text));
  action->setSeparator(item.id == 0);
  action->setData(item.id);
  // Posted, so that the menu has closed, and may be rebuilt, when the command runs. The keys are
  // back before it runs, for a dialog that it opens to give them back to.
  connect(action, &QAction::triggered, this, [this, chosen, id = item.id] {
    if (focusWidget() == menuBar()) GiveTheKeysBack();
    Post(Window(PeerOf(this)), [=] { chosen(id); });
  });
  return action;
}

void MainWindow::SetMenuBar(std::span<const MenuItem> menus) const {
  auto* main = WidgetOf<MainWidget>(*this);
  if (!main) return;
  for (const MenuItem& menu : menus) AddBarItem(*main, main->menuBar(), menu);
}

void MainWindow::PostCommand(CommandId id) const {
  if (const auto* main = WidgetOf<MainWidget>(*this)) {
    Post(*this, [command = main->procs.command, id] { command(id); });
  }
}

void MainWindow::SetAccelerators(std::span<const Accelerator> accelerators) const {
  if (auto* main = WidgetOf<MainWidget>(*this)) {
    main->accelerators.assign(accelerators.begin(), accelerators.end());
  }
}

void MainWindow::EnableItem(CommandId id, bool enabled) const {
  if (QAction* action = FindItem(*this, id)) action->setEnabled(enabled);
}

void MainWindow::CheckItem(CommandId id, bool checked) const {
  QAction* action = FindItem(*this, id);
  if (!action) return;
  // An item that is not checked shows no empty box, as menus everywhere else on the desktop.
  action->setCheckable(checked);
  action->setChecked(checked);
}

void MainWindow::ShowItem(CommandId id, bool shown) const {
  if (QAction* action = FindItem(*this, id)) action->setVisible(shown);
}

void MainWindow::SetMenuList(CommandId menu, std::span<const MenuItem> items) const {
  const QAction* owner = FindItem(*this, menu);
  if (!owner) return;
  MainWidget& main = *WidgetOf<MainWidget>(*this);
  QMenu* list = QMenu::menuInAction(owner);
  QList<QAction*>& listed = main.menuLists[menu];
  qDeleteAll(std::exchange(listed, {}));
  if (!items.empty()) listed << list->addSeparator();
  for (const MenuItem& item : items) listed << AddBarItem(main, list, item);
}

}  // namespace vantrell::ui
