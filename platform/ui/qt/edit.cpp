// Edits of one line and of many, and spin controls.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyleOptionSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QValidator>
#include <climits>

#include "platform/os/code_page.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"
#include "platform/ui/qt/peer.h"
#include "platform/ui/qt/widgets.h"

namespace vantrell::ui {
namespace {

// What the user may put into an edit.
struct InputRules {
  int limit = INT_MAX;
  bool anyScript = false;
  std::function<bool(char)> accepts;
  std::function<void(const Path&)> unfitPath;  // Set for an edit of a path in our set.

  // The narrow no-break space, which our set lacks, is taken as the no-break space that it is a
  // form of; programs write it between the groups of digits. A path keeps what it has.
  void Fold(QChar& c) const {
    constexpr char16_t kNarrowNoBreakSpace = 0x202F;
    constexpr char16_t kNoBreakSpace = 0xA0;
    if (!anyScript && !unfitPath && c == kNarrowNoBreakSpace) c = kNoBreakSpace;
  }
  void Fold(QString& text) const {
    for (QChar& c : text) Fold(c);
  }

  bool Allow(const QString& text) const {
    return std::ranges::all_of(text, [this](QChar c) {
      if (!IsInOurSet(c)) return anyScript;
      return !accepts || accepts(FromQt(c).front());
    });
  }
};

// The length of a text in the program, where a line break takes two bytes.
int StoredLength(QStringView text) {
  return static_cast<int>(text.size() + text.count('\n'));
}

class LineGuard : public QValidator {
 public:
  explicit LineGuard(QLineEdit* line) : QValidator(line), line_(line) {
    connect(line, &QLineEdit::textChanged, this, [this](const QString& text) { before_ = text; });
  }

  State validate(QString& text, int& caret) const override {
    if (programSets || text == before_) return Acceptable;
    // What was put in ends at the caret, and begins no earlier than where the texts first differ.
    const auto differs = std::ranges::mismatch(text, before_).in1 - text.begin();
    const auto inserted = static_cast<int>(std::max<qsizetype>(caret - differs, 0));
    for (int at = caret - inserted; at < caret; ++at) rules.Fold(text[at]);
    const int excess = std::min(static_cast<int>(text.size()) - rules.limit, inserted);
    const bool allowed = rules.Allow(text.mid(differs, inserted));
    // A path that is cut or spelled otherwise names another file, so a path is pasted whole or
    // not at all. The edit is in the middle of a change here, so the refusal comes afterwards.
    if ((rules.anyScript || rules.unfitPath) && !typing && (!allowed || excess > 0)) {
      if (!rules.unfitPath) {
        Beep();
      } else {
        Post(Window(NearestPeer(line_)),
             [refused = rules.unfitPath, path = Path(text.toStdString())] { refused(path); });
      }
      return Invalid;
    }
    if (!allowed || (inserted > 0 && excess == inserted)) {
      Beep();
      return Invalid;
    }
    if (excess > 0) text.remove(caret -= excess, excess);
    for (int at = caret - inserted + std::max(excess, 0); at < caret; ++at) {
      if (text[at] == '\n' || text[at] == '\r') text[at] = ' ';
    }
    return Acceptable;
  }

  InputRules rules;
  bool programSets = false;
  bool typing = false;  // Else what comes is pasted, dropped or inserted by the program.

 private:
  QLineEdit* line_;
  QString before_;
};

}  // namespace

bool IsMissedMnemonic(const QKeyEvent& event) {
  const Qt::KeyboardModifiers held = event.modifiers();
  const QString text = event.text();
  return held & Qt::AltModifier && !(held & Qt::ControlModifier) && !text.isEmpty() &&
         text[0].isPrint();
}

namespace {

// Keeps its selection while the user goes to the menus by the keyboard, as it does for the
// mouse, so that a menu command can still work on what was selected.
class LineEdit : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (IsMissedMnemonic(*event)) {
      Beep();
      event->ignore();
      return;
    }
    const ScopedValue typing(Guard().typing, !event->matches(QKeySequence::Paste));
    QLineEdit::keyPressEvent(event);
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const ScopedValue typing(Guard().typing, true);
    QLineEdit::inputMethodEvent(event);
  }

  void focusOutEvent(QFocusEvent* event) override {
    if (event->reason() != Qt::MenuBarFocusReason) return QLineEdit::focusOutEvent(event);
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&toMenu);
  }

 private:
  LineGuard& Guard() const { return *static_cast<LineGuard*>(findChild<QValidator*>("guard")); }
};

class TextArea : public Modest<QPlainTextEdit> {
 public:
  TextArea() {
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    connect(document(), &QTextDocument::contentsChange, this, [this] {
      if (!rewrapping_) Notify(this, Notice::kCommand);
    });
  }

  // Unlike toPlainText(), this leaves no-break spaces as they are.
  QString Contents() const {
    if (hangs_) return set_;
    return document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
  }

  void SetContents(const QString& text) {
    set_ = text;
    setPlainText(text);
    if (hangs_) IndentBrokenLines();
  }

  // One tab stop just past the head; a line that the width breaks goes on at the stop.
  void HangAt(const QString& head) {
    setTabStopDistance(fontMetrics().horizontalAdvance(head) + fontMetrics().averageCharWidth());
    if (!hangs_) set_ = Contents();
    hangs_ = true;
    SetContents(set_);
  }

  void Insert(QString text) {
    if (isReadOnly()) return;
    text.remove('\r');
    rules.Fold(text);
    QString kept = Contents();
    kept.remove(textCursor().selectionStart(), textCursor().selectedText().size());
    const int room = std::max(rules.limit - StoredLength(kept), 0);
    const bool wanted = !text.isEmpty();
    text.truncate(room);
    while (StoredLength(text) > room) text.chop(1);
    if (!rules.Allow(text) || (wanted && text.isEmpty())) return Beep();
    insertPlainText(text);
    ensureCursorVisible();
  }

  InputRules rules;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const QString text = event->text();
    if (IsMissedMnemonic(*event)) {
      Beep();
      event->ignore();
    } else if (isReadOnly() || text.isEmpty() || event->modifiers() & Qt::AltModifier) {
      QPlainTextEdit::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      Insert("\n");
    } else if (text[0].isPrint() || text[0].isSurrogate()) {
      if (!(event->modifiers() & Qt::ControlModifier)) Insert(text);
    } else {
      QPlainTextEdit::keyPressEvent(event);
    }
  }

  void inputMethodEvent(QInputMethodEvent* event) override {
    const QString committed = event->commitString();
    event->setCommitString({});
    QPlainTextEdit::inputMethodEvent(event);
    if (!committed.isEmpty()) Insert(committed);
  }

  void insertFromMimeData(const QMimeData* source) override { Insert(source->text()); }

  void resizeEvent(QResizeEvent* event) override {
    QPlainTextEdit::resizeEvent(event);
    if (!hangs_ || rewrapping_ || viewport()->width() == wrappedAt_) return;
    const ScopedValue quiet(rewrapping_, true);
    setPlainText(set_);
    IndentBrokenLines();
  }

 private:
  // Breaks every line that the width began, and puts a tab after the break, so that the line
  // lines up under the text after the tab of its paragraph. A tab alone could stay behind at the
  // end of the line before. Each tab may push words on, so the lines are looked at afresh.
  void IndentBrokenLines() {
    const ScopedValue quiet(rewrapping_, true);
    wrappedAt_ = viewport()->width();
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(document()->documentLayout());
    if (!layout) return;
    constexpr int kMostTabs = 500;
    int tabs = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      for (int line = 1; tabs < kMostTabs; ++line) {
        layout->ensureBlockLayout(block);
        if (line >= block.layout()->lineCount()) break;
        const int start = block.layout()->lineAt(line).textStart();
        if (block.text().at(start) == '\t') continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + start);
        cursor.insertText(QString(QChar::LineSeparator) + '\t');
        ++tabs;
      }
    }
  }

  QString set_;  // While it hangs: the text as set, without the tabs of broken lines.
  bool hangs_ = false;
  bool rewrapping_ = false;
  int wrappedAt_ = -1;
};

class SpinBox : public QAbstractSpinBox {
 public:
  void stepBy(int steps) override {
    const int count = maximum - minimum + 1;
    const std::optional<int> now = Value();
    const int next = now ? *now + steps : minimum;
    lineEdit()->selectAll();
    lineEdit()->insert(TextOf(wraps ? minimum + ((next - minimum) % count + count) % count
                                    : std::clamp(next, minimum, maximum)));
  }

  std::optional<int> Value() const {
    const std::optional<int> value = ParseInt(FromQt(text()));
    return value && *value >= minimum && *value <= maximum ? value : std::nullopt;
  }
  QString TextOf(int value) const { return QString::number(value).rightJustified(digits, '0'); }

  int minimum = 0;
  int maximum = 0;
  bool wraps = false;
  int digits = 1;

 protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
  // The base class would put its own idea of the value into the edit line.
  void showEvent(QShowEvent*) override {}

  // A held arrow steps at once, as the base class does, and then ten times a second without a
  // pause before the first repeat, by the arrow under the mouse; the base class's own repeating
  // waits meanwhile.
  void mousePressEvent(QMouseEvent* event) override {
    QAbstractSpinBox::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || StepAt(event->position().toPoint()) == 0) return;
    held_ = event->position().toPoint();
    repeat_.Start(kRepeatMilliseconds, [this] {
      if (const int step = StepAt(*held_)) stepBy(step);
    });
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (held_) held_ = event->position().toPoint();
    QAbstractSpinBox::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    repeat_.Stop();
    held_.reset();
    QAbstractSpinBox::mouseReleaseEvent(event);
  }
  void timerEvent(QTimerEvent* event) override {
    if (!held_) QAbstractSpinBox::timerEvent(event);
  }

 private:
  static constexpr int kRepeatMilliseconds = 100;

  // 1 over the up arrow, -1 over the down arrow, else 0.
  int StepAt(QPoint at) const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    switch (style()->hitTestComplexControl(QStyle::CC_SpinBox, &option, at, this)) {
      case QStyle::SC_SpinBoxUp: return 1;
      case QStyle::SC_SpinBoxDown: return -1;
      default: return 0;
    }
  }

  Timer repeat_;
  std::optional<QPoint> held_;  // Where the mouse is while it holds an arrow down.
};

QLineEdit* LineOf(QWidget* widget) {
  if (auto* combo = qobject_cast<QComboBox*>(widget)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(widget)) return widget->findChild<QLineEdit*>();
  return qobject_cast<QLineEdit*>(widget);
}

LineGuard* GuardOf(QLineEdit* line) {
  return static_cast<LineGuard*>(line->findChild<QValidator*>("guard"));
}

// Runs one of two functions, according to the kind of edit.
template <typename ForLine, typename ForArea>
auto WithEdit(const Window& edit, ForLine forLine, ForArea forArea) {
  using Result = std::invoke_result_t<ForLine, QLineEdit&>;
  if (QLineEdit* line = LineOf(WidgetOf(edit))) return forLine(*line);
  if (auto* area = WidgetOf<TextArea>(edit)) return forArea(*area);
  return Result();
}

auto WithEdit(const Window& edit, auto forBoth) {
  return WithEdit(edit, forBoth, forBoth);
}

void ChangeRules(const Window& edit, auto change) {
  WithEdit(
      edit, [&](QLineEdit& line) { change(GuardOf(&line)->rules); },
      [&](TextArea& area) { change(area.rules); });
}

int ToStored(const TextArea& area, int position) {
  return StoredLength(area.Contents().left(position));
}

}  // namespace

void GuardEditLine(QWidget* widget) {
  QLineEdit* line = LineOf(widget);
  auto* guard = new LineGuard(line);
  guard->setObjectName("guard");
  line->setValidator(guard);
  QObject::connect(line, &QLineEdit::textChanged, [widget] { Notify(widget, Notice::kCommand); });
}

std::unique_ptr<QWidget> NewEdit(Edit::Style style) {
  if (style == Edit::kManyLines) return std::make_unique<TextArea>();
  auto line = std::make_unique<LineEdit>();
  GuardEditLine(line.get());
  return line;
}

std::unique_ptr<QWidget> NewSpin() {
  auto spin = std::make_unique<SpinBox>();
  GuardEditLine(spin.get());
  return spin;
}

std::optional<QString> EditText(QWidget* widget) {
  if (const QLineEdit* line = LineOf(widget)) return line->text();
  if (const auto* area = dynamic_cast<TextArea*>(widget)) return area->Contents();
  if (const auto* combo = qobject_cast<QComboBox*>(widget)) return combo->currentText();
  return std::nullopt;
}

bool SetEditText(QWidget* widget, const QString& text) {
  if (auto* area = dynamic_cast<TextArea*>(widget)) {
    area->SetContents(text);
    return true;
  }
  QLineEdit* line = LineOf(widget);
  if (!line) return false;
  const ScopedValue sets(GuardOf(line)->programSets, true);
  line->setText(text);
  if (!line->hasFocus()) line->setCursorPosition(0);
  return true;
}

Edit Edit::Create(const Window& parent, const Rect& bounds, Style style) {
  return Edit(Place(NewEdit(style), parent, bounds));
}

void Edit::Set(std::string_view text, int limit) const {
  SetLimit(limit);
  SetText(text);
}

void Edit::SetLimit(int limit) const {
  ChangeRules(*this, [&](InputRules& rules) { rules.limit = limit; });
}

void Combo::SetLimit(int limit) const {
  ChangeRules(*this, [&](InputRules& rules) { rules.limit = limit; });
}

void Edit::SetFilter(std::function<bool(char)> accepts) const {
  ChangeRules(*this, [&](InputRules& rules) { rules.accepts = accepts; });
}

void Edit::OnUnfitPath(std::function<void(const Path& path)> refused) const {
  ChangeRules(*this, [&](InputRules& rules) { rules.unfitPath = refused; });
}

void Edit::SetReadOnly(bool readOnly) const {
  WithEdit(*this, [&](auto& edit) { edit.setReadOnly(readOnly); });
}

bool Edit::IsReadOnly() const {
  return WithEdit(*this, [](auto& edit) { return edit.isReadOnly(); });
}

void Edit::SetShowOnly() const {
  SetReadOnly(true);
  SetTabStop(false);
  WithEdit(
      *this, [](QLineEdit& line) { line.setContextMenuPolicy(Qt::NoContextMenu); },
      [](TextArea& area) {
        area.setTextInteractionFlags(Qt::NoTextInteraction);
        area.setContextMenuPolicy(Qt::NoContextMenu);
      });
}

void Edit::SetBorder(bool border) const {
  WithEdit(
      *this, [&](QLineEdit& line) { line.setFrame(border); },
      [&](TextArea& area) { area.setFrameShape(border ? QFrame::StyledPanel : QFrame::NoFrame); });
}

void Edit::HangAtTab(std::string_view head) const {
  auto* area = WidgetOf<TextArea>(*this);
  if (!area) return;
  const auto muted = Mute(*this);
  area->HangAt(ToQt(head));
}

bool Edit::HasManyLines() const {
  return WidgetOf<TextArea>(*this) != nullptr;
}

std::string Edit::TrimmedText() const {
  return TrimTrailingSpace(Text());
}

// A path whose name is not UTF-8 can only be shown; while the edit shows it unchanged, the edit
// gives back the path itself.
constexpr char kHeldPath[] = "vantrellHeldPath";

void Edit::SetPath(const Path& path) const {
  if (!*this) return;
  const auto muted = Mute(*this);
  ChangeRules(*this, [](InputRules& rules) { rules.anyScript = true; });
  const std::string& name = path.native();
  WidgetOf(*this)->setProperty(
      kHeldPath, os::IsValidUtf8(name) ? QByteArray() : QByteArray::fromStdString(name));
  SetEditText(WidgetOf(*this), PathToQt(path));
}

Path Edit::PathValue() const {
  const QString shown = EditText(WidgetOf(*this)).value_or("");
  const QByteArray held = *this ? WidgetOf(*this)->property(kHeldPath).toByteArray() : QByteArray();
  if (!held.isEmpty() && shown == PathToQt(held.toStdString())) return held.toStdString();
  return TrimTrailingSpace(shown.toStdString());
}

TextRange Edit::Selection() const {
  return WithEdit(
      *this,
      [](QLineEdit& line) {
        return line.hasSelectedText() ? TextRange{line.selectionStart(), line.selectionEnd()}
                                      : TextRange{line.cursorPosition(), line.cursorPosition()};
      },
      [](TextArea& area) {
        return TextRange{ToStored(area, area.textCursor().selectionStart()),
                         ToStored(area, area.textCursor().selectionEnd())};
      });
}

int Edit::Caret() const {
  return WithEdit(
      *this, [](QLineEdit& line) { return line.cursorPosition(); },
      [](TextArea& area) { return ToStored(area, area.textCursor().position()); });
}

void Edit::Select(TextRange range) const {
  const std::string text = Text();
  const auto shown = [&](int stored) {
    return static_cast<int>(ToQt(text.substr(0, std::max(stored, 0))).size());
  };
  const int start = shown(range.start);
  const int end = shown(range.end);
  WithEdit(
      *this,
      [&](QLineEdit& line) {
        line.setCursorPosition(start);
        if (end != start) line.setSelection(start, end - start);
      },
      [&](TextArea& area) {
        QTextCursor cursor = area.textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        area.setTextCursor(cursor);
      });
}

void Edit::SelectAll() const {
  WithEdit(*this, [](auto& edit) { edit.selectAll(); });
}

void Edit::ReplaceSelection(std::string_view text) const {
  if (IsReadOnly()) return;
  WithEdit(
      *this, [&](QLineEdit& line) { line.insert(ToQt(text)); },
      [&](TextArea& area) { area.Insert(ToQt(text)); });
}

void Edit::Cut() const {
  if (!IsReadOnly()) WithEdit(*this, [](auto& edit) { edit.cut(); });
}

void Edit::Copy() const {
  WithEdit(*this, [](auto& edit) { edit.copy(); });
}

void Edit::Paste() const {
  if (!IsReadOnly()) WithEdit(*this, [](auto& edit) { edit.paste(); });
}

Edit FocusedEdit() {
  QWidget* widget = WidgetOf(FocusedWindow());
  const bool isEdit = LineOf(widget) || dynamic_cast<TextArea*>(widget);
  return Edit(isEdit ? PeerOf(widget) : nullptr);
}

void Spin::SetRange(int minimum, int maximum, bool wraps, int digits) const {
  auto* spin = WidgetOf<SpinBox>(*this);
  if (!spin) return;
  spin->minimum = minimum;
  spin->maximum = std::max(maximum, minimum);
  spin->wraps = wraps;
  spin->digits = digits;
}

void Spin::SetValue(int value) const {
  if (const auto* spin = WidgetOf<SpinBox>(*this)) SetText(FromQt(spin->TextOf(value)));
}

std::optional<int> Spin::Value() const {
  const auto* spin = WidgetOf<SpinBox>(*this);
  return spin ? spin->Value() : std::nullopt;
}

}  // namespace vantrell::ui
