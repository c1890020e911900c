#include "platform/ui/dialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "platform/ui/application.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/seams.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

constexpr int kMargin = 12;
constexpr int kTitleBarExtras = 120;  // The icon and the buttons of a usual title bar.
constexpr int kTitleBarHeight = 40;   // Left above a dialog for the window manager's frame.

QPointer<QWidget> mainWidget;
std::vector<QWidget*> modalStack;

class DialogWidget : public QDialog {
 public:
  DialogWidget(QWidget* parent, Qt::WindowFlags flags, const res::DialogTemplate& layout)
      : QDialog(parent) {
    if (flags != windowType()) setWindowFlags(flags);
    setWindowTitle(ToQt(layout.caption));
    auto* box = new QVBoxLayout(this);
    // A dialog that is one drawn area, as the About box is, is drawn from edge to edge.
    if (layout.content.kind != res::Node::kArea) {
      box->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    } else {
      box->setContentsMargins({});
    }
    box->addWidget(BuildControls(layout.content, this));
    const auto& parts = layout.content.children;
    endsInButtons = layout.content.kind == res::Node::kColumn && !parts.empty() &&
                    parts.back().kind == res::Node::kButtons;
  }

  // Escape and the close box; the dialog stays until the program ends it.
  void reject() override {
    const Window button = Dialog(PeerOf(this)).Control(kCancel);
    if (!ended && PeerOf(this) && (!button || button.IsEnabled())) Call(onCancel);
  }

  Action onCancel;
  Action onCloseBox;
  Action onShown;
  bool ended = false;
  int result = 0;
  bool endsInButtons = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (!onCloseBox) return QDialog::closeEvent(event);
    event->ignore();
    if (!ended) Call(onCloseBox);
  }

  // A list that was filled before it had a size shows its selection once it has one.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    for (auto* list : findChildren<QAbstractItemView*>()) {
      if (PeerOf(list)) list->scrollTo(list->currentIndex());
    }
  }
};

Dialog Adopt(DialogWidget* widget) {
  const Dialog dialog(Attach(widget));
  SetTabOrder(widget);
  dialog.On(kOk, [dialog] { dialog.End(kDialogAccepted); });
  dialog.On(kCancel, [dialog] { dialog.End(kDialogCancelled); });
  return dialog;
}

// Whether a window lies under a modal dialog in its chain of owners, so that it takes no input.
bool IsBlockedBy(const QWindow& window, const QWidget& modal) {
  for (const QWidget* owner = modal.parentWidget(); owner; owner = owner->parentWidget()) {
    if (owner->window()->windowHandle() == &window) return true;
  }
  return false;
}

void TakeTheKeys(QWidget& dialog) {
  dialog.raise();
  dialog.activateWindow();
}

// A window manager may leave the keys with the window that was active when a dialog opened, or
// give them to a window under it that is clicked. There they would do nothing, so the dialog on
// top takes them back.
void KeepTheKeysOnTop(QWindow* focused) {
  if (modalStack.empty() || !focused) return;
  QWidget* top = modalStack.back();
  if (!IsBlockedBy(*focused, *top)) return;
  QTimer::singleShot(0, top, [top] { TakeTheKeys(*top); });
}

// Whether a widget takes letters as typing, or as the choice of an entry by its first letter.
bool TakesLetters(const QObject& widget) {
  return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
         qobject_cast<const QComboBox*>(&widget) ||
         qobject_cast<const QAbstractSpinBox*>(&widget) ||
         qobject_cast<const QAbstractItemView*>(&widget);
}

// The keys of a dialog or a box that no shortcut took. Alt with a letter belongs to the dialog's
// mnemonics alone: one whose control is hidden or disabled must not reach the focused control as
// typing or as a choice. A pane, which the program draws, has the key to itself.
bool KeepMissedMnemonicsFromTheFocus(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || modalStack.empty() || !TakesLetters(*watched)) {
    return false;
  }
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  if (std::ranges::find(modalStack, window) == modalStack.end()) return false;
  if (!IsMissedMnemonic(*static_cast<QKeyEvent*>(event))) return false;
  Beep();
  return true;
}

void WatchTheApplication() {
  static QPointer<QCoreApplication> watched;
  if (watched == qApp) return;
  watched = qApp;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, KeepTheKeysOnTop);
  new Watcher(qApp, KeepMissedMnemonicsFromTheFocus);
}

void RunModal(QWidget& dialog, const std::function<bool()>& hasEnded) {
  const InProcedure running;
  // The hourglass of the work that asks must not hang over the question.
  const bool waiting = QApplication::overrideCursor() != nullptr;
  if (waiting) QApplication::setOverrideCursor(Qt::ArrowCursor);
  modalStack.push_back(&dialog);
  // Modal to its own chain of windows only, which leaves the help viewer usable.
  dialog.setWindowModality(Qt::WindowModal);
  WatchTheApplication();
  dialog.show();
  TakeTheKeys(dialog);
  if (TestSeams().runModal) TestSeams().runModal(dialog, hasEnded);
  while (!hasEnded()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  modalStack.pop_back();
  if (waiting) QApplication::restoreOverrideCursor();
}

// The window manager puts the caption beside its buttons, so a narrow dialog would cut it off.
QSize SizeShowingCaption(const QWidget& widget) {
  QSize size = widget.sizeHint();
  if (!widget.isWindow()) return size;
  QFont bold = widget.font();
  bold.setBold(true);
  const int captionWidth = QFontMetrics(bold).horizontalAdvance(widget.windowTitle());
  size.setWidth(std::max(size.width(), captionWidth + kTitleBarExtras));
  return size;
}

// A dialog taller than the screen, as large fonts can make one, scrolls its controls; the buttons
// that end it stay below them, in sight. Gives the size to show it at.
QSize ScrollingIfTooTall(DialogWidget& dialog, QSize size) {
  const int room = dialog.screen()->availableGeometry().height() - kTitleBarHeight;
  auto* box = static_cast<QVBoxLayout*>(dialog.layout());
  QWidget* content = box->itemAt(0)->widget();
  if (size.height() <= room || !content || !content->layout()) return size;
  QWidget* buttons = nullptr;
  if (dialog.endsInButtons) {
    QLayout* inner = content->layout();
    buttons = inner->itemAt(inner->count() - 1)->widget();
    if (buttons) inner->removeWidget(buttons);
  }
  box->removeWidget(content);
  auto* scroll = new QScrollArea(&dialog);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  const int bar = scroll->verticalScrollBar()->sizeHint().width();
  scroll->setMinimumWidth(content->minimumSizeHint().width() + bar);
  box->addWidget(scroll, 1);
  if (buttons) box->addWidget(buttons);
  SetTabOrder(&dialog);
  return {std::max(size.width() + bar, dialog.sizeHint().width()), room};
}

}  // namespace

QWidget* TopWindow() {
  return modalStack.empty() ? mainWidget.data() : modalStack.back();
}

QWidget* TopDialog() {
  return modalStack.empty() ? nullptr : modalStack.back();
}

void SetMainWidget(QWidget* widget) {
  mainWidget = widget;
}

Dialog Dialog::Create(const res::DialogTemplate& layout) {
  return Adopt(new DialogWidget(TopWindow(), Qt::Dialog, layout));
}

Dialog Dialog::CreateInside(const Pane& parent, const res::DialogTemplate& layout) {
  QWidget* pane = WidgetOf(parent);
  if (!pane) return {};
  auto* widget = new DialogWidget(ClientOf(pane), Qt::Widget, layout);
  widget->setAutoFillBackground(true);
  auto* box = new QVBoxLayout(ClientOf(pane));
  box->setContentsMargins({});
  box->addWidget(widget);
  pane->setMinimumSize(widget->minimumSizeHint());
  widget->show();
  return Adopt(widget);
}

int Dialog::Run() const {
  auto* widget = WidgetOf<DialogWidget>(*this);
  if (!widget) return 0;
  const InProcedure running;
  if (!widget->ended) {
    widget->resize(ScrollingIfTooTall(*widget, SizeShowingCaption(*widget)));
    Post(*this, widget->onShown);
    RunModal(*widget, [this] { return HasEnded(); });
  }
  const auto state = *this ? std::move(peer()->kept) : std::vector<std::shared_ptr<void>>();
  Destroy();
  return widget->result;
}

void Dialog::End(int result) const {
  auto* widget = WidgetOf<DialogWidget>(*this);
  if (!widget || widget->ended || !widget->isWindow()) return;
  widget->ended = true;
  widget->result = result;
}

bool Dialog::HasEnded() const {
  const auto* widget = WidgetOf<DialogWidget>(*this);
  return !widget || widget->ended;
}

std::shared_ptr<Peer> Dialog::Find(ControlId id) const {
  if (!*this) return nullptr;
  const QWidget* dialog = WidgetOf(*this);
  for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
    const std::shared_ptr<Peer> peer = PeerOf(widget);
    if (!peer || peer->id != id || widget->window() != dialog->window()) continue;
    // What the program has put into an Area has ids of its own.
    const bool inArea = qobject_cast<QAbstractScrollArea*>(widget->parentWidget()->parentWidget());
    if (!inArea) return peer;
  }
  return nullptr;
}

Window Dialog::Control(ControlId id) const {
  return Window(Find(id));
}

// A second click that was on its way when the dialog ended must not act again.
void Dialog::On(ControlId id, Action action) const {
  const Action whileOpen = [dialog = *this, action = std::move(action)] {
    if (!dialog.HasEnded() && action) action();
  };
  Control(id).On(Notice::kCommand, whileOpen);
  if (auto* widget = WidgetOf<DialogWidget>(*this); widget && id == kCancel) {
    widget->onCancel = whileOpen;
  }
}

void Dialog::On(std::initializer_list<ControlId> ids, const Action& action) const {
  for (const ControlId id : ids) On(id, action);
}

void Dialog::OnDoubleClick(ControlId list, Action action) const {
  Control(list).On(Notice::kOpened, std::move(action));
}

void Dialog::OnLeave(ControlId id, Action action) const {
  Control(id).On(Notice::kLeft, std::move(action));
}

void Dialog::OnShown(Action action) const {
  if (auto* widget = WidgetOf<DialogWidget>(*this)) widget->onShown = std::move(action);
}

void Dialog::OnCloseBox(Action action) const {
  if (auto* widget = WidgetOf<DialogWidget>(*this)) widget->onCloseBox = std::move(action);
}

int Dialog::CheckedIndex(std::initializer_list<ControlId> ids) const {
  const auto found = std::ranges::find_if(ids, [this](ControlId id) { return Checked(id); });
  return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

void Dialog::CheckIndex(std::initializer_list<ControlId> ids, int index) const {
  for (int at = 0; const ControlId id : ids) Check(id, at++ == index);
}

void Dialog::Enable(std::initializer_list<ControlId> ids, bool enabled) const {
  for (const ControlId id : ids) Control(id).Enable(enabled);
}

void Dialog::Focus(ControlId id) const {
  Control(id).SetFocus();
  if (!Edit(id).HasManyLines()) Edit(id).SelectAll();
}

void Dialog::Embed(ControlId panel, const res::DialogTemplate& layout) const {
  QWidget* room = WidgetOf(Control(panel));
  if (!room) return;
  while (const auto old = std::unique_ptr<QLayoutItem>(room->layout()->takeAt(0))) {
    Bury(old->widget());
  }
  QWidget* contents = BuildControls(layout.content, room);
  room->layout()->addWidget(contents);
  contents->show();
  SetTabOrder(WidgetOf(*this));
}

namespace {

constexpr QChar kMayBreak{0x200B};  // A break that shows nothing: the zero-width space.
constexpr int kLongestPiece = 24;   // Characters of a word that need no break inside them.

// Lets a box break a word that is too long for a line, such as the name in a long path, between
// any two of its characters; shorter words, and the parts of a path, still break as words do.
QString BreakableAnywhereInLongWords(const QString& text) {
  QString broken;
  const auto ends = [](QChar c) { return c.isSpace() || c == '/' || c == '\\' || c == '-'; };
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = at;
    while (end < text.size() && !ends(text[end])) ++end;
    const QString word = text.mid(at, end - at);
    if (word.size() <= kLongestPiece) {
      broken += word;
    } else {
      for (const QChar c : word) broken.append(c).append(kMayBreak);
      broken.chop(1);
    }
    if (end < text.size()) broken += text[end];
    at = end + 1;
  }
  return broken;
}

}  // namespace

int ShowMessageBox(const MessageBox& box) {
  constexpr std::array kSigns{QMessageBox::Information, QMessageBox::Warning, QMessageBox::Question,
                              QMessageBox::Critical};
  QMessageBox widget(kSigns[box.sign], ToQt(box.caption), {}, {}, TopWindow());
  widget.setTextFormat(Qt::PlainText);
  widget.setText(BreakableAnywhereInLongWords(ToQt(box.text).trimmed()));
  QList<QPushButton*> buttons;
  for (const std::string_view text : box.buttons) {
    buttons << widget.addButton(ToQt(text), QMessageBox::ActionRole);
  }
  widget.setDefaultButton(buttons[box.defaultButton]);
  widget.setEscapeButton(buttons.back());
  RunModal(widget, [&] { return !widget.isVisible(); });
  const auto pressed = buttons.indexOf(widget.clickedButton());
  return static_cast<int>(pressed >= 0 ? pressed : buttons.size() - 1);
}

}  // namespace vantrell::ui
