/*
 * Ties Qt widgets to the Peer objects that the program's handles share, and turns Qt's events into
 * the program's own. Attach gives a widget an Anchor, which filters its events and passes them
 * through Deliver to the peer's procedure; PeerOf finds the way back from a widget to its peer.
 * Bury cuts a widget off from its peer and hides it at once, but it is deleted only when no
 * procedure is running. The state is in plain globals without a lock, so all of this belongs on
 * Qt's GUI thread.
 */
#include "platform/ui/qt/peer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QInputMethodEvent>
#include <unordered_map>

#include "platform/os/program_state.h"
#include "platform/ui/application.h"

namespace vantrell::ui {
namespace {

// Holds plain pointers: the Anchor owns the peer, enters it when built and takes it out when
// destroyed. A buried widget keeps its entry until it is deleted.
std::unordered_map<const QWidget*, Peer*> peers;
// A pointer here turns null when Qt deletes the widget first, for instance along with its parent.
std::vector<QPointer<QWidget>> buried;
int procedureDepth = 0;
const StateInUse inUse([] { return peers.empty() ? "" : "a window"; });

unsigned ModifiersOf(const QInputEvent& event) {
  return (event.modifiers() & Qt::ShiftModifier ? kShift : 0U) |
         (event.modifiers() & Qt::ControlModifier ? kCtrl : 0U) |
         (event.modifiers() & Qt::AltModifier ? kAlt : 0U);
}

Key KeyOf(int qtKey) {
  // In this range Qt's key codes are the ASCII codes, with letters in upper case, so the A key
  // gives 'A' whether or not Shift is held.
  if (qtKey >= Qt::Key_Space && qtKey <= Qt::Key_Z) return CharKey(static_cast<char>(qtKey));
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F10) {
    // Relies on kF1 to kF10 following one another: Key_F3 becomes kF1 + 2. F11 and above end as
    // kOther.
    return static_cast<Key>(static_cast<int>(Key::kF1) + qtKey - Qt::Key_F1);
  }
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::kEnter;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here it is Tab, and the modifiers tell of the
    // Shift.
    case Qt::Key_Backtab: return Key::kTab;
    case Qt::Key_Escape: return Key::kEscape;
    case Qt::Key_Backspace: return Key::kBackspace;
    case Qt::Key_Insert: return Key::kInsert;
    case Qt::Key_Delete: return Key::kDelete;
    case Qt::Key_Home: return Key::kHome;
    case Qt::Key_End: return Key::kEnd;
    case Qt::Key_PageUp: return Key::kPageUp;
    case Qt::Key_PageDown: return Key::kPageDown;
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Down: return Key::kDown;
    default: return Key::kOther;
  }
}

// Holds a widget's peer, and turns the widget's events into ours.
class Anchor : public QObject {
 public:
  // The Anchor is a child of the widget and is destroyed with it. For a scroll area the filter
  // goes on the viewport as well; otherwise both calls name the same object, and Qt keeps the
  // filter once.
  explicit Anchor(QWidget* widget) : QObject(widget), widget_(widget) {
    peer->widget = widget;
    peers[widget] = peer.get();
    widget->installEventFilter(this);
    ClientOf(widget)->installEventFilter(this);
  }
  ~Anchor() override {
    // The widget is already being destroyed, so its address serves only as a key. Resetting the
    // peer then empties the handles that the program still holds.
    peers.erase(widget_);
    *peer = Peer();
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A buried widget has no procedure to tell, so its events are left to Qt.
    if (!peer->widget) return false;
    if (watched == widget_ && event->type() == QEvent::InputMethod && peer->eventProc) {
      return DeliverCommitted(static_cast<QInputMethodEvent&>(*event));
    }
    const bool handled = (watched == widget_ && FilterFocusAndKeys(*event)) ||
                         (peer->eventProc && watched == ClientOf(widget_) && FilterClient(*event));
    // An accepted event is not offered to the parent widget.
    if (handled) event->accept();
    return handled;
  }

  const std::shared_ptr<Peer> peer = std::make_shared<Peer>();

 private:
  bool FilterFocusAndKeys(const QEvent& event) {
    if (event.type() == QEvent::KeyPress) {
      return Deliver(widget_, TranslateKey(static_cast<const QKeyEvent&>(event)));
    }
    if (event.type() != QEvent::FocusIn && event.type() != QEvent::FocusOut) return false;
    const auto& focus = static_cast<const QFocusEvent&>(event);
    // Focus that goes to another window, a popup or the menu bar is expected back, so the program
    // is not told that it left. When a menu opens, focused_ stays true, and the return of the
    // focus gives no second FocusIn.
    const bool passing = focus.reason() == Qt::ActiveWindowFocusReason ||
                         focus.reason() == Qt::PopupFocusReason ||
                         focus.reason() == Qt::MenuBarFocusReason;
    if (focus.gotFocus() && !(passing && focused_)) {
      focused_ = true;
      Deliver(widget_, FocusIn{focus.reason() == Qt::MouseFocusReason});
      // The procedure hears of it before the notice. Notify looks the peer up again, as the
      // procedure may have buried the widget.
      Notify(widget_, Notice::kFocused);
    } else if (focus.lostFocus() && !passing) {
      focused_ = false;
      Deliver(widget_, FocusOut{});
      Notify(widget_, Notice::kLeft);
    }
    return false;
  }

  // What an input method commits was typed as much as a key is, though no key event brings it:
  // the procedure takes those characters in turn as it takes keys, and the widget gets the rest.
  bool DeliverCommitted(QInputMethodEvent& event) {
    // This commit replaces text already in the widget, which cannot be told as typed keys.
    if (event.replacementLength() != 0) return false;
    const QString committed = event.commitString();
    qsizetype taken = 0;
    // Stops at the first character refused, or when the procedure has buried the widget. If "abc"
    // is committed and "a" and "b" are taken, the widget gets "c".
    while (taken < committed.size() && peer->widget &&
           Deliver(widget_, TypedKey(committed[taken]))) {
      ++taken;
    }
    if (taken == 0) return false;
    event.setCommitString(committed.mid(taken));
    // The event is kept from the widget only if nothing is left for it, neither committed text nor
    // text still being composed.
    const bool allTaken = taken == committed.size() && event.preeditString().isEmpty();
    if (allTaken) event.accept();
    return allTaken;
  }

  static KeyDown TypedKey(QChar c) {
    // KeyOf knows letters in upper case only, while typed keeps the case: "a" gives the key 'A'
    // and the character 'a'.
    KeyDown key{KeyOf(c.toUpper().unicode())};
    if (c.isPrint() && IsInOurSet(c)) key.typed = FromQt(QString(c)).front();
    return key;
  }

  bool FilterClient(const QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseButtonPress: return Deliver(widget_, MouseDown{MouseOf(event)});
      case QEvent::MouseButtonDblClick: return Deliver(widget_, DoubleClick{MouseOf(event)});
      case QEvent::MouseButtonRelease: return Deliver(widget_, MouseUp{MouseOf(event)});
      case QEvent::MouseMove: return Deliver(widget_, MouseMove{MouseOf(event), IsDragging(event)});
      case QEvent::Wheel: return DeliverWheel(static_cast<const QWheelEvent&>(event));
      // A leave or a resize is passed on to Qt as well, whatever the procedure answers.
      case QEvent::Leave: Deliver(widget_, MouseLeave{}); return false;
      case QEvent::Resize:
        Deliver(widget_, Resized{FromQt(ClientOf(widget_)->size())});
        return false;
      default: return false;
    }
  }

  static MouseEvent MouseOf(const QEvent& event) {
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    const bool right = mouse.button() == Qt::RightButton;
    // A button other than the right one counts as the left, and so does a move, for which Qt names
    // no button. IsDragging therefore looks at the buttons held.
    return {FromQt(mouse.position().toPoint()), right ? MouseButton::kRight : MouseButton::kLeft,
            ModifiersOf(mouse)};
  }

  static bool IsDragging(const QEvent& event) {
    return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
  }

  // A touchpad sends fractions of a step.
  bool DeliverWheel(const QWheelEvent& wheel) {
    // Whole steps are delivered and the rest is kept. Qt counts 120 to a step, so three turns of
    // 50 away from the user make -150: one step of -1, with -30 left over. Without a whole step
    // the event is left to Qt.
    turned_ -= wheel.angleDelta().y();
    const int steps = turned_ / QWheelEvent::DefaultDeltasPerStep;
    turned_ %= QWheelEvent::DefaultDeltasPerStep;
    return steps != 0 && Deliver(widget_, Wheel{steps});
  }

  QWidget* const widget_;
  bool focused_ = false;
  int turned_ = 0;
};

}  // namespace

// To be called once for a widget, as a second Anchor would take over the first one's entry in
// peers.
std::shared_ptr<Peer> Attach(QWidget* widget) {
  return (new Anchor(widget))->peer;
}

std::shared_ptr<Peer> PeerOf(const QWidget* widget) {
  const auto found = peers.find(widget);
  // A buried widget still has its entry, but counts as having no peer.
  if (found == peers.end() || !found->second->widget) return nullptr;
  return found->second->shared_from_this();
}

std::shared_ptr<Peer> NearestPeer(const QWidget* widget) {
  while (widget && !peers.contains(widget)) widget = widget->parentWidget();
  // If the nearest ancestor with an entry is buried, the result is null; the search goes no
  // further out.
  return PeerOf(widget);
}

QWidget* ClientOf(QWidget* widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  return area ? area->viewport() : widget;
}

std::shared_ptr<Peer> Place(std::unique_ptr<QWidget> widget, const Window& parent,
                            const Rect& bounds) {
  // Without a parent the new widget is deleted on return. Otherwise the parent owns it from
  // setParent on.
  if (!parent) return nullptr;
  QWidget* const placed = widget.release();
  placed->setParent(ClientOf(WidgetOf(parent)));
  placed->setGeometry(ToQt(bounds));
  placed->show();
  return Attach(placed);
}

void Notify(const QWidget* widget, Notice notice) {
  // The shared pointer keeps the peer in memory even if the procedure destroys the widget. Muting
  // stops notices but not the events sent by Deliver.
  const std::shared_ptr<Peer> peer = PeerOf(widget);
  if (peer && !peer->muted) Call(peer->notices[static_cast<size_t>(notice)]);
}

bool Deliver(const QWidget* widget, const Event& event) {
  const std::shared_ptr<Peer> peer = PeerOf(widget);
  return peer && Call(peer->eventProc, event);
}

KeyDown TranslateKey(const QKeyEvent& event) {
  KeyDown key{KeyOf(event.key()), ModifiersOf(event)};
  const QString text = event.text();
  // With Ctrl held no character counts as typed, but with Alt one does.
  if (text.size() == 1 && text[0].isPrint() && IsInOurSet(text[0]) && !key.Has(kCtrl)) {
    key.typed = FromQt(text).front();
  }
  return key;
}

InProcedure::InProcedure() {
  ++procedureDepth;
}

InProcedure::~InProcedure() {
  // Only the end of the outermost procedure arranges the deletion, and the call is queued so that
  // it runs from the event loop.
  if (--procedureDepth > 0 || buried.empty()) return;
  QMetaObject::invokeMethod(qApp, FreeBuriedWidgets, Qt::QueuedConnection);
}

void Bury(QWidget* widget) {
  // Makes sure the deletion is arranged even when no procedure is running, as this object's end
  // then brings the depth back to 0.
  const InProcedure freeAfterwards;
  // The widgets inside lose their peers too, and before the hiding, so that the events it causes
  // reach no procedure.
  for (const QWidget* inside : widget->findChildren<QWidget*>() + QWidgetList{widget}) {
    if (const auto peer = PeerOf(inside)) peer->widget = nullptr;
  }
  widget->hide();
  buried.emplace_back(widget);
}

void FreeBuriedWidgets() {
  // A procedure may run an event loop of its own, in which this call can arrive. The widgets then
  // wait until the outermost procedure ends and queues another call.
  if (procedureDepth > 0) return;
  // The list is emptied first, so that a widget buried during these deletions goes into the new
  // list and not the one being walked.
  for (const QPointer<QWidget>& widget : std::exchange(buried, {})) delete widget;
}

}  // namespace vantrell::ui
