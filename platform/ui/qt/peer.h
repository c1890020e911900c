// What stands behind a handle: a widget, and the procedures that the program has given it.
#pragma once

#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "platform/os/scope_exit.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/window.h"

namespace vantrell::ui {

struct Peer : std::enable_shared_from_this<Peer> {
  QWidget* widget = nullptr;  // Null once the window is destroyed.
  ControlId id = -1;
  bool muted = false;  // The program is changing the control, so it tells of nothing.
  std::array<Action, 4> notices;
  EventProc eventProc;
  KeyProc keyInsideProc;
  std::vector<std::shared_ptr<void>> kept;
  QPointer<QWidget> label;  // Follows the control in being enabled, and perhaps in being shown.
  bool hidesLabel = false;
  bool onlyShowsMnemonic = false;  // Several panes can be open at once, with the same letters.
};

// Gives a widget its peer, which then lives as long as the widget or any handle.
std::shared_ptr<Peer> Attach(QWidget* widget);
std::shared_ptr<Peer> PeerOf(const QWidget* widget);
std::shared_ptr<Peer> NearestPeer(const QWidget* widget);  // Its own, or that of one around it.

template <typename Widget = QWidget>
Widget* WidgetOf(const Window& window) {
  return window ? dynamic_cast<Widget*>(window.peer()->widget) : nullptr;
}

// The widget inside the border and the scroll bars.
QWidget* ClientOf(QWidget* widget);
// Puts a new widget into a pane and shows it. Gives nothing when the pane is gone.
std::shared_ptr<Peer> Place(std::unique_ptr<QWidget> widget, const Window& parent,
                            const Rect& bounds);

// Keeps a control from telling of what the program does to it.
inline ScopedValue<bool> Mute(const Window& window) {
  return {window.peer()->muted, true};
}

void Notify(const QWidget* widget, Notice notice);
bool Deliver(const QWidget* widget, const Event& event);
KeyDown TranslateKey(const QKeyEvent& event);
// Offers a key to the windows around `focus`, from the outside in, as they see it before any
// control inside them does; true when one took it.
bool OfferKeyAround(const QWidget* focus, const KeyDown& key);

// Marks the time in which one of the program's procedures runs. Destroyed windows are freed
// only when there is no such time.
class [[nodiscard]] InProcedure {
 public:
  InProcedure();
  InProcedure(const InProcedure&) = delete;
  ~InProcedure();
};

// Calls a copy, since a procedure may replace itself.
template <typename Result, typename... Params, typename... Args>
Result Call(std::function<Result(Params...)> procedure, const Args&... args) {
  const InProcedure running;
  return procedure ? procedure(args...) : Result();
}

void Bury(QWidget* widget);
void FreeBuriedWidgets();

// An event filter made of a function; it belongs to the object that it watches.
class Watcher : public QObject {
 public:
  using Filter = std::function<bool(QObject* watched, QEvent* event)>;

  Watcher(QObject* watched, Filter filter) : QObject(watched), filter_(std::move(filter)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override { return filter_(watched, event); }

 private:
  Filter filter_;
};

}  // namespace vantrell::ui
