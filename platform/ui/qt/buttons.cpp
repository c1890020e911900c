// Labels, buttons and progress bars.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QToolButton>

#include "platform/ui/canvas.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

// A push or tool button that is down only while the program says so.
template <typename Base>
class Latching : public Base {
  void nextCheckState() override {}
};

// A click checks it, also when it belongs to no group.
class RadioButton : public QRadioButton {
  void nextCheckState() override { group() ? QRadioButton::nextCheckState() : setChecked(true); }
};

// A frame placed at its own rectangle in a pane: its caption sits on the top line, a character in
// from the left, and the frame lies halfway down the caption's height.
class CaptionedFrame : public QGroupBox {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    constexpr int kGap = 2;
    const QString caption = title();
    const int captionLeft = metrics.averageCharWidth();
    const int captionWidth = caption.isEmpty() ? 0 : ShownWidth(metrics, caption) + 2 * kGap;
    const int top = metrics.height() / 2;
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, top, 0, bottom);
    painter.drawLine(0, bottom, right, bottom);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(0, top, captionLeft - 1, top);
    painter.drawLine(std::min(captionLeft + captionWidth, right), top, right, top);
    const QRect box(captionLeft + kGap, 0, right - captionLeft - kGap, metrics.height());
    style()->drawItemText(&painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), caption, QPalette::WindowText);
  }

 private:
  // "&&" shows as one "&", and a lone "&" not at all.
  static int ShownWidth(const QFontMetrics& metrics, const QString& caption) {
    return metrics.size(Qt::TextShowMnemonic, caption).width();
  }
};

// A mnemonic clicks its button when its key is pressed. Qt would show the button down and click
// it a tenth of a second later, by a timer, after a Return typed at once has already stored the
// dialog and ended it.
bool ClickAtOnce(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Shortcut) return false;
  if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;  // Qt moves the focus.
  auto* button = static_cast<QAbstractButton*>(watched);
  if (button->isCheckable() && button->focusPolicy() & Qt::ClickFocus) {
    button->setFocus(Qt::ShortcutFocusReason);
  }
  button->click();
  return true;
}

std::unique_ptr<QAbstractButton> NewClickable(Button::Style style) {
  switch (style) {
    case Button::kCheck: return std::make_unique<QCheckBox>();
    case Button::kRadio: return std::make_unique<RadioButton>();
    case Button::kTool: return std::make_unique<Latching<QToolButton>>();
    default: return std::make_unique<Latching<QPushButton>>();
  }
}

}  // namespace

std::unique_ptr<QWidget> NewLabel(std::string_view text, unsigned textFlags) {
  auto label = std::make_unique<QLabel>();
  label->setTextFormat(Qt::PlainText);
  label->setText(ToQt(text));
  label->setAlignment(AlignmentOf(textFlags));
  label->setWordWrap((textFlags & kWordWrap) != 0);
  return label;
}

Label Label::Create(const Window& parent, const Rect& bounds, unsigned flags) {
  return Label(Place(NewLabel({}, flags), parent, bounds));
}

void Label::SetPath(const Path& path) const {
  if (auto* label = WidgetOf<QLabel>(*this)) label->setText(PathToQt(path));
}

void Label::SetIcon(Icon icon, int size) const {
  if (auto* label = WidgetOf<QLabel>(*this)) label->setPixmap(ToQt(icon).pixmap(size));
}

std::unique_ptr<QWidget> NewButton(Button::Style style, std::string_view text) {
  if (style == Button::kGroupFrame) return std::make_unique<QGroupBox>(ToQt(text));
  std::unique_ptr<QAbstractButton> button = NewClickable(style);
  button->setText(ToQt(text));
  button->setAutoExclusive(false);
  if (style == Button::kTool) button->setFocusPolicy(Qt::NoFocus);
  button->setMouseTracking(style == Button::kTool);  // For a line of help in the status bar.
  new Watcher(button.get(), ClickAtOnce);
  QObject::connect(button.get(), &QAbstractButton::clicked,
                   [clicked = button.get()] { Notify(clicked, Notice::kCommand); });
  return button;
}

Button Button::Create(const Window& parent, const Rect& bounds, Style style,
                      std::string_view text) {
  std::unique_ptr<QWidget> widget =
      style == kGroupFrame ? std::make_unique<CaptionedFrame>() : NewButton(style, {});
  const Button button(Place(std::move(widget), parent, bounds));
  if (button) button.peer()->onlyShowsMnemonic = true;
  button.SetText(text);
  return button;
}

bool Button::Checked() const {
  const auto* button = WidgetOf<QAbstractButton>(*this);
  return button && button->isChecked();
}

void Button::Check(bool checked) const {
  auto* button = WidgetOf<QAbstractButton>(*this);
  if (!button) return;
  // A group lets go of its last checked button only while it is not exclusive.
  QButtonGroup* group = checked ? nullptr : button->group();
  if (group) group->setExclusive(false);
  button->setCheckable(true);
  button->setChecked(checked);
  if (group) group->setExclusive(true);
}

void Button::Click() const {
  if (auto* button = WidgetOf<QAbstractButton>(*this)) button->click();
}

void Button::SetDefault(bool isDefault) const {
  if (auto* button = WidgetOf<QPushButton>(*this)) button->setDefault(isDefault);
}

void Button::SetIcon(Icon icon, int size) const {
  auto* button = WidgetOf<QAbstractButton>(*this);
  if (!button) return;
  button->setIcon(ToQt(icon));
  button->setIconSize({size, size});
}

void ProgressBar::SetPercent(int percent) const {
  if (auto* bar = WidgetOf<QProgressBar>(*this)) bar->setValue(std::clamp(percent, 0, 100));
}

}  // namespace vantrell::ui
