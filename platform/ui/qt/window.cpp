/*
 * Carries out what a handle is told by working on the widget of its shared peer. Copies of a
 * handle share that peer, so they turn empty together when its widget pointer becomes null, and
 * the methods test for this before they touch the widget. Painting and client coordinates go
 * through ClientOf(), while geometry, focus and enabling concern the outer widget. Procedures
 * given here are only stored in the peer.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>

#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

// A dialog grows and shrinks with a part of it that is shown or hidden.
void RefitDialogAround(QWidget* part) {
  auto* dialog = qobject_cast<QDialog*>(part->window());
  if (!dialog || dialog == part || !dialog->isVisible() || !part->layout()) return;
  // Works from the part outwards, so that each outer layout counts the new size of those inside
  // it. The dialog's size hint is right only after this.
  for (QWidget* around = part; around;
       around = around->isWindow() ? nullptr : around->parentWidget()) {
    if (around->layout()) around->layout()->activate();
  }
  dialog->resize(dialog->sizeHint());
}

}  // namespace

Window::operator bool() const {
  return peer_ && peer_->widget;
}

Peer* Window::peer() const {
  return *this ? peer_.get() : nullptr;
}

void Window::Destroy() const {
  if (*this) Bury(peer_->widget);
}

// Asks only for a peer, not for a widget, so an object is still added to the list after the window
// is destroyed.
void Window::Keep(std::shared_ptr<void> object) const {
  if (peer_) peer_->kept.push_back(std::move(object));
}

ControlId Window::Id() const {
  return *this ? peer_->id : -1;
}

void Window::SetId(ControlId id) const {
  if (*this) peer_->id = id;
}

Window Window::Parent() const {
  return *this ? Window(NearestPeer(peer_->widget->parentWidget())) : Window();
}

// The test for equality is needed because isAncestorOf() is false for the widget itself. It also
// stops at window borders, so a separate window opened from this one isn't inside it.
bool Window::Contains(const Window& other) const {
  return *this && other && (*this == other || peer_->widget->isAncestorOf(WidgetOf(other)));
}

void Window::Show(bool shown) const {
  QWidget* widget = WidgetOf(*this);
  if (!widget) return;
  // Label and control both change before the dialog is refitted, so the new size accounts for the
  // two together.
  if (peer_->label && peer_->hidesLabel) peer_->label->setVisible(shown);
  widget->setVisible(shown);
  RefitDialogAround(widget);
}

bool Window::IsShown() const {
  const QWidget* widget = WidgetOf(*this);
  if (!widget) return false;
  // A control answers for itself and what surrounds it up to its window, whether or not that
  // window is open yet. A window answers whether it is really visible.
  return widget->isWindow() ? widget->isVisible() : widget->isVisibleTo(widget->window());
}

void Window::Enable(bool enabled) const {
  if (!*this) return;
  if (peer_->label) peer_->label->setEnabled(enabled);
  peer_->widget->setEnabled(enabled);
}

bool Window::IsEnabled() const {
  return *this && peer_->widget->isEnabled();
}

void Window::SetFocus() const {
  if (*this) peer_->widget->setFocus(Qt::OtherFocusReason);
}

bool Window::HasFocus() const {
  // Each window remembers its own focus widget, so this can be true while another window is
  // active.
  return *this && Contains(Window(NearestPeer(peer_->widget->window()->focusWidget())));
}

void Window::SetTabStop(bool stop) const {
  if (*this) peer_->widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus);
}

void Window::Raise() const {
  if (*this) peer_->widget->raise();
}

Rect Window::Bounds() const {
  return *this ? FromQt(peer_->widget->geometry()) : Rect();
}

void Window::Move(const Rect& bounds) const {
  if (*this) peer_->widget->setGeometry(ToQt(bounds));
}

Rect Window::ClientRect() const {
  return *this ? FromQt(ClientOf(peer_->widget)->rect()) : Rect();
}

Size Window::NaturalSize() const {
  return *this ? FromQt(peer_->widget->sizeHint()) : Size();
}

Point Window::ToScreen(Point client) const {
  return *this ? FromQt(ClientOf(peer_->widget)->mapToGlobal(ToQt(client))) : client;
}

void Window::Invalidate() const {
  if (*this) ClientOf(peer_->widget)->update();
}

void Window::Invalidate(const Rect& area) const {
  if (*this) ClientOf(peer_->widget)->update(ToQt(area));
}

std::string Window::Text() const {
  QWidget* widget = WidgetOf(*this);
  if (!widget) return {};
  if (const std::optional<QString> text = EditText(widget)) return FromQt(*text);
  if (auto* label = qobject_cast<QLabel*>(widget)) return FromQt(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQt(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return FromQt(group->title());
  return FromQt(widget->windowTitle());
}

void Window::SetText(std::string_view text) const {
  QWidget* widget = WidgetOf(*this);
  if (!widget) return;
  // Must follow the test for an empty handle, since Mute() reaches through the peer. It holds
  // until the method returns, whichever branch sets the text.
  const auto muted = Mute(*this);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(ToQt(text));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(ToQt(text));
    // Qt makes a new shortcut from the mnemonic whenever the text is set, so the shortcut has to
    // be cleared after each change.
    if (peer_->onlyShowsMnemonic) button->setShortcut({});
  } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    group->setTitle(ToQt(text));
  } else if (!SetEditText(widget, ToQt(text))) {
    widget->setWindowTitle(ToQt(text));
  }
}

void Window::SetToolTip(std::string_view text) const {
  if (!*this) return;
  // The tag makes Qt read the tip as rich text and keep it on one line, so the text itself must be
  // escaped: "a<b" becomes "<nobr>a&lt;b</nobr>". Empty text gets no tag, and so no tip.
  const QString plain = ToQt(text).toHtmlEscaped();
  peer_->widget->setToolTip(text.empty() ? plain : "<nobr>" + plain + "</nobr>");
}

void Window::SetFont(const Font& font) const {
  if (*this) peer_->widget->setFont(ToQt(font));
}

void Window::SetColors(std::optional<Color> text, std::optional<Color> background) const {
  QWidget* widget = WidgetOf(*this);
  if (!widget) return;
  // A pane's colour is its own; the controls inside it keep theirs.
  if (SetPaneBackground(widget, background)) return;
  // Starts blank on every call, so a colour that isn't given goes back to the inherited one. The
  // disabled group is left out, and disabled text keeps its usual look.
  QPalette palette;
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    if (!text) break;
    palette.setColor(group, QPalette::Text, ToQt(*text));
    palette.setColor(group, QPalette::WindowText, ToQt(*text));
  }
  if (background && !qobject_cast<QAbstractButton*>(widget)) {
    // Edits and widgets with an inner client paint their background from Base, others from Window.
    palette.setColor(
        EditText(widget) || ClientOf(widget) != widget ? QPalette::Base : QPalette::Window,
        ToQt(*background));
  }
  widget->setPalette(palette);
  if (qobject_cast<QLabel*>(widget)) widget->setAutoFillBackground(background.has_value());
}

void Window::SetCursor(Cursor cursor) const {
  // Indexed by Cursor, so the order must follow that enum. The first entry only fills the place of
  // kDefault, which is handled before the lookup.
  constexpr std::array kShapes{Qt::ArrowCursor,   Qt::ArrowCursor, Qt::PointingHandCursor,
                               Qt::SizeAllCursor, Qt::CrossCursor, Qt::SplitHCursor};
  if (!*this) return;
  QWidget* client = ClientOf(peer_->widget);
  if (cursor == Cursor::kDefault) {
    client->unsetCursor();
  } else {
    client->setCursor(kShapes[static_cast<size_t>(cursor)]);
  }
}

void Window::On(Notice notice, Action action) const {
  // The notice is the index into the peer's array of four, so another Notice value needs a larger
  // array.
  if (*this) peer_->notices[static_cast<size_t>(notice)] = std::move(action);
}

void Window::OnEvent(EventProc procedure) const {
  if (*this) peer_->eventProc = std::move(procedure);
}

void Window::OnKeyInside(KeyProc procedure) const {
  if (*this) peer_->keyInsideProc = std::move(procedure);
}

// While a menu is open or another program is in front, the focus is where it will return to.
Window FocusedWindow() {
  const QWidget* top = QApplication::activePopupWidget();
  // A popup without a peer, such as a menu of Qt's own, doesn't count, and the window beneath it
  // is asked instead.
  if (!PeerOf(top)) top = TopWindow();
  return Window(top ? NearestPeer(top->focusWidget()) : nullptr);
}

}  // namespace vantrell::ui
