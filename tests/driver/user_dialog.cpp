/*
 * Finds, reads and operates the controls of a window as a person at the screen would. A control is
 * reached by id through Control(), which gives back the peer that the ui wrappers work on, or by
 * its visible text through Shown(). A control that is missing or cannot be used is reported as a
 * test failure on the spot, after which the calling code still runs on.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include "tests/driver/user.h"
#include "tests/driver/widgets.h"

namespace vantrell {
namespace {

// The widgets that the user can see in a window.
template <typename Widget>
QList<Widget*> Shown(const ui::Window& window) {
  if (!window) return {};
  const QWidget* root = ui::WidgetOf(window);
  QList<Widget*> widgets = root->findChildren<Widget*>();
  // findChildren also descends into dialogs and popups that have this window as parent; the
  // window() comparison keeps their widgets out.
  widgets.removeIf(
      [&](const Widget* w) { return !w->isVisible() || w->window() != root->window(); });
  return widgets;
}

void ClickIfEnabled(QWidget* button, const std::string& name) {
  ASSERT_TRUE(button && button->isVisible()) << "no button " << name;
  ASSERT_TRUE(button->isEnabled()) << "the button " << name << " is disabled";
  // A check box or radio button reacts over its mark and label alone, so the middle of a wide one
  // may miss: a button 200 pixels wide is hit at x = 8, one 10 wide at x = 5.
  SendClick(button, {std::min(button->width() / 2, 8), button->height() / 2});
}

}  // namespace

bool UserDialog::IsOpen() const {
  if (!window_.IsShown()) return false;
  // A message box, or a window that is no QDialog, counts as open while it is shown; other dialogs
  // must also not have ended.
  const bool isOurDialog =
      ui::WidgetOf<QDialog>(window_) && !ui::WidgetOf(window_)->inherits("QMessageBox");
  return !isOurDialog || !ui::Dialog(ui::PeerOf(ui::WidgetOf(window_))).HasEnded();
}

std::string UserDialog::Message() const {
  return ui::FromQt(QString::fromStdString(HostMessage()));
}

std::string UserDialog::HostMessage() const {
  QStringList texts;
  // A box may break a long word with zero-width spaces, which the reader does not see.
  for (const QLabel* label : Shown<QLabel>(window_)) texts << label->text().remove(QChar(0x200B));
  // A null QString equals an empty one, so labels without text add no blank lines.
  texts.removeAll(QString());
  return texts.join('\n').toStdString();
}

ui::Window UserDialog::Control(ui::ControlId id) const {
  const QList<QWidget*> inside =
      window_ ? ui::WidgetOf(window_)->findChildren<QWidget*>() : QList<QWidget*>();
  for (const QWidget* widget : inside) {
    const auto peer = ui::PeerOf(widget);
    if (peer && peer->id == id) return ui::Window(peer);
  }
  ADD_FAILURE() << "no control " << id << " in " << Caption();
  return {};
}

std::string UserDialog::Text(ui::ControlId id) const {
  const ui::Window control = Control(id);
  const auto* list = ui::WidgetOf<QAbstractItemView>(control);
  return list ? ui::List(ui::PeerOf(list)).SelectedText() : control.Text();
}

int UserDialog::Caret(ui::ControlId edit) const {
  return ui::Edit(ui::PeerOf(ui::WidgetOf(Control(edit)))).Caret();
}

std::vector<std::string> UserDialog::Entries(ui::ControlId list) const {
  const ui::Choices choices(ui::PeerOf(ui::WidgetOf(Control(list))));
  std::vector<std::string> entries;
  for (int index = 0; index < choices.Count(); ++index) entries.push_back(choices.TextAt(index));
  return entries;
}

std::vector<std::string> UserDialog::ShownEntries(ui::ControlId list) const {
  const auto* view = ui::WidgetOf<QAbstractItemView>(Control(list));
  std::vector<std::string> entries;
  if (!view) return entries;
  const ui::Choices choices(ui::PeerOf(view));
  for (int index = 0; index < choices.Count(); ++index) {
    // The whole row has to fit, so one that is cut off at the lower edge is left out.
    if (view->viewport()->rect().contains(view->visualRect(view->model()->index(index, 0)))) {
      entries.push_back(choices.TextAt(index));
    }
  }
  return entries;
}

bool UserDialog::Checked(ui::ControlId id) const {
  return ui::Button(ui::PeerOf(ui::WidgetOf(Control(id)))).Checked();
}

void UserDialog::Type(ui::ControlId id, const std::string& text) const {
  const ui::Edit edit(ui::PeerOf(ui::WidgetOf(Control(id))));
  ASSERT_TRUE(edit.IsEnabled() && edit.IsShown()) << "control " << id << " takes no typing";
  KeyWindow();
  edit.SetFocus();
  edit.SelectAll();
  // Typing replaces the selection, but an empty text types nothing, so Backspace has to clear it.
  if (text.empty()) SendKey(Qt::Key_Backspace, {});
  TypeText(text);
}

void UserDialog::Check(ui::ControlId id, bool checked) const {
  // A click toggles, so a control already in the wanted state must be left alone.
  if (Checked(id) != checked) Click(id);
}

std::string UserDialog::ClickExpectingBox(const std::string& button) const {
  std::string text;
  Click(button, [&](UserDialog box) {
    text = box.Message();
    box.Click("OK");
  });
  return text;
}

void UserDialog::ClickButton(const std::string& text) const {
  const QList<QAbstractButton*> buttons = Shown<QAbstractButton>(window_);
  const auto found = std::ranges::find(buttons, text, [](auto* b) { return PlainText(b->text()); });
  ClickIfEnabled(found == buttons.end() ? nullptr : *found, '"' + text + "\" in " + Caption());
}

void UserDialog::ClickButton(ui::ControlId id) const {
  ClickIfEnabled(ui::WidgetOf(Control(id)), std::to_string(id));
}

void UserDialog::ClickEntry(ui::ControlId list, const std::string& entry, bool twice) const {
  const std::vector<std::string> entries = Entries(list);
  auto found = std::ranges::find(entries, entry);
  // An exact match goes first: of "Books 2" and "Books", asking for "Books" gives row 1, while "2"
  // falls back to a part of the text and gives row 0.
  if (found == entries.end()) {
    found =
        std::ranges::find_if(entries, [&](auto& text) { return text.find(entry) != text.npos; });
  }
  ASSERT_NE(found, entries.end()) << "no \"" << entry << "\" in "
                                  << testing::PrintToString(entries);
  ASSERT_TRUE(Enabled(list)) << "list " << list << " is disabled";
  const int row = static_cast<int>(found - entries.begin());

  // A combo box gets its row set directly, with no mouse event, and twice has no effect on it.
  if (auto* combo = ui::WidgetOf<QComboBox>(Control(list))) {
    combo->setFocus();
    return combo->setCurrentIndex(row);
  }
  auto* view = ui::WidgetOf<QAbstractItemView>(Control(list));
  const QModelIndex index = view->model()->index(row, 0);
  view->scrollTo(index);
  // A row can be wider than the view, so the centre of its visible part is used: 600 pixels in a
  // view of 200 are hit at x = 99 and not at 299.
  SendClick(view->viewport(), (view->visualRect(index) & view->viewport()->rect()).center(), twice);
}

}  // namespace vantrell
