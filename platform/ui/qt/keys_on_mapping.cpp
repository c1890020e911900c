#include "platform/ui/qt/keys_on_mapping.h"

#include <QApplication>
#include <QTimer>
#include <QWindow>

#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

// Held by a window while it is unmapped: whether it is to have the keys when it is mapped again.
constexpr char kKeysWhenMapped[] = "keysWhenMapped";

// Menus, tool tips and the like are never framed by a window manager and never take the keys.
bool IsFramed(const QWindow& window) {
  return window.isTopLevel() && (window.type() == Qt::Window || window.type() == Qt::Dialog);
}

bool IsWindowOf(const QWidget* widget, const QWindow& window) {
  return widget && widget->windowHandle() == &window;
}

class KeysOnMapping : public QObject {
 public:
  explicit KeysOnMapping(QObject* application) : QObject(application) {
    application->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](const QWindow* focused) {
      if (focused) hadTheKeys_ = true;
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose || !watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    if (!IsFramed(*window)) return false;
    if (!window->isExposed()) {
      if (!window->property(kKeysWhenMapped).isValid()) {
        window->setProperty(kKeysWhenMapped, HasTheKeys(*window));
      }
      return false;
    }
    const QVariant hadKeys = window->property(kKeysWhenMapped);
    if (!hadKeys.isValid()) return false;
    window->setProperty(kKeysWhenMapped, QVariant());
    // After Qt has done with the mapping, as it may still be on its way to the screen.
    QTimer::singleShot(0, window, [window, hadKeys = hadKeys.toBool()] {
      if (!window->isExposed() || !ShouldHaveTheKeys(*window, hadKeys)) return;
      window->raise();
      window->requestActivate();
    });
    return false;
  }

 private:
  bool HasTheKeys(const QWindow& window) const {
    if (const QWidget* active = QApplication::activeWindow()) return IsWindowOf(active, window);
    return !hadTheKeys_ && IsWindowOf(TopWindow(), window);
  }

  static bool ShouldHaveTheKeys(const QWindow& window, bool hadKeys) {
    if (const QWidget* dialog = TopDialog()) return IsWindowOf(dialog, window);
    return hadKeys;
  }

  bool hadTheKeys_ = false;
};

}  // namespace

void KeepTheKeysAcrossMapping(QObject* application) {
  new KeysOnMapping(application);
}

}  // namespace vantrell::ui
