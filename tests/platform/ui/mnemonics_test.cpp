// In every dialog of both programs, with each panel that it shows, Alt with the letter of a
// mnemonic reaches its control: at once, or where two controls share the letter, by pressing it
// again. A mnemonic whose control is hidden or disabled changes nothing.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/peer.h"
#include "tests/driver/app_test.h"
#include "tests/platform/ui/dialog_table.h"

namespace vantrell {
namespace {

// The letter after a single "&", in upper case, or 0.
char MnemonicOf(const QString& text) {
  // A doubled "&" stands for the character itself, so both are skipped: "A && &B" gives B. The
  // bound leaves out a "&" at the very end, which has no letter after it. A letter outside Latin-1
  // becomes 0 and so counts as no mnemonic.
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    if (text[at + 1] != '&') return static_cast<char>(text[at + 1].toUpper().toLatin1());
    ++at;
  }
  return 0;
}

// Being visible includes that every parent is shown, so this is false for all controls until the
// dialog is on the screen. The focus policy is a set of bits; only the one for the Tab key counts
// here.
bool CanTakeFocus(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && widget.focusPolicy() & Qt::TabFocus;
}

// The pointers are borrowed from the dialog and hold only as long as its widgets live.
struct Mnemonic {
  char letter;
  const QWidget* owner;    // The label, the button or the group.
  const QWidget* leadsTo;  // The control that it must reach, or null for a push button.
};

// The mnemonics of a dialog; with `all`, also those that are hidden or disabled.
std::vector<Mnemonic> MnemonicsOf(const QWidget& dialog, bool all = false) {
  std::vector<Mnemonic> found;
  // The search goes down through all levels, so the controls of an embedded panel are found with
  // those of the dialog.
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    // Asks whether the widget would show if the dialog did, not whether it is on the screen now.
    if (!all && (!widget->isVisibleTo(&dialog) || !widget->isEnabled())) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      const char letter = MnemonicOf(label->text());
      // A label without a buddy leads to itself. The first test takes that as the sign of a
      // mnemonic that has no control.
      if (letter) found.push_back({letter, label, label->buddy() ? label->buddy() : label});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      const char letter = MnemonicOf(button->text());
      // Pressing a push button's letter sets it off instead of only moving the focus, so it has no
      // target to check. A check box or a radio button is its own target.
      const bool acts = qobject_cast<const QPushButton*>(button);
      if (letter) found.push_back({letter, button, acts ? nullptr : button});
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      if (const char letter = MnemonicOf(group->title())) found.push_back({letter, group, group});
    }
  }
  return found;
}

// Knows the same three kinds of owner as MnemonicsOf.
std::string TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return ui::FromQt(label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return ui::FromQt(button->text());
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return ui::FromQt(group->title());
  return "?";
}

// Unlike CanTakeFocus, this asks nothing of the focus policy, so that a label can pass too.
bool IsLive(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled();
}

// What the user can read and choose in a dialog, the focus apart.
std::vector<std::string> ValuesOf(const QWidget& dialog) {
  std::vector<std::string> values;
  // The widgets come in the same order on each call as long as none is added or removed, so two
  // results can be compared as a whole. A spin box has no branch of its own: its number is read
  // from the line edit inside it.
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    std::string value;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
      value = ui::FromQt(line->text());
    } else if (const auto* area = qobject_cast<const QPlainTextEdit*>(widget)) {
      value = ui::FromQt(area->toPlainText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
      value = std::to_string(combo->currentIndex());
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
      value = std::to_string(view->currentIndex().row());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      value = button->isChecked() ? "ticked" : "clear";
    } else {
      continue;
    }
    // The object name in front tells in a failure which control changed.
    values.push_back(ui::FromQt(widget->objectName()) + value);
  }
  return values;
}

// The controls that take letters as typing or as a choice of their entries.
std::vector<QWidget*> TypingControlsOf(const QWidget& dialog) {
  std::vector<QWidget*> found;
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    const bool types = qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
                       qobject_cast<QComboBox*>(widget) ||
                       qobject_cast<QAbstractItemView*>(widget) ||
                       qobject_cast<QAbstractSpinBox*>(widget);
    // Only widgets with a peer are taken, because FillChoices reaches their entries through it.
    if (types && ui::PeerOf(widget)) found.push_back(widget);
  }
  return found;
}

// Entries for every letter, so that a list's search by the first letter finds one.
void FillChoices(const QWidget& dialog) {
  for (QWidget* widget : TypingControlsOf(dialog)) {
    // Line edits, text areas and spin boxes have no entries to fill.
    if (!qobject_cast<QComboBox*>(widget) && !qobject_cast<QAbstractItemView*>(widget)) continue;
    const ui::Choices choices(ui::PeerOf(widget));
    // Adds "Ann", "Bnn" and so on to "Znn".
    for (char letter = 'A'; letter <= 'Z'; ++letter) choices.Add(std::string(1, letter) + "nn");
    // Starts from a known choice. A letter that gets through to the list can then move the current
    // index, which ValuesOf reports.
    choices.Select(0);
  }
}

using MnemonicsTest = ToolkitTest;

TEST_F(MnemonicsTest, EveryMnemonicOfEveryDialogAndPanelReachesItsControlAlone) {
  // Without this floor the test would pass on an empty table, having checked nothing.
  ASSERT_GT(EveryShownTemplate().size(), 150);
  for (const auto [entry, panel] : EveryShownTemplate()) {
    const std::string what =
        std::string(entry->name) + (panel ? " with " + std::string(panel->name) : "");
    const ui::Dialog dlg = ui::Dialog::Create(*entry->layout);
    // A panel is listed only for a dialog with room for one, so PanelIn is not 0 here. It must be
    // embedded before the dialog runs for the check to see its controls.
    if (panel) dlg.Embed(PanelIn(entry->layout->content), *panel->layout);
    const Script check = [&](UserDialog shown) {
      const std::vector<Mnemonic> mnemonics = MnemonicsOf(*ui::WidgetOf(shown.window()));
      // Counts every owner of a letter, push buttons included, since each of them can take one of
      // the presses.
      std::map<char, int> sharing;
      for (const Mnemonic& mnemonic : mnemonics) ++sharing[mnemonic.letter];
      for (const Mnemonic& mnemonic : mnemonics) {
        if (!mnemonic.leadsTo) continue;
        const std::string text = TextOf(mnemonic.owner);
        if (mnemonic.leadsTo == mnemonic.owner && qobject_cast<const QLabel*>(mnemonic.owner)) {
          ADD_FAILURE() << what << ": \"" << text << "\" leads to no control";
          continue;
        }
        bool reached = false;
        // Each press may move on to the next control with the same letter. If three share S, the
        // third press at the latest must reach the one in question.
        for (int press = 0; press < sharing[mnemonic.letter] && !reached; ++press) {
          user.Press(ui::CharKey(mnemonic.letter), ui::kAlt);
          const QWidget* focus = QApplication::focusWidget();
          const QWidget* control = mnemonic.leadsTo;
          // Three outcomes count: the focus is on the control, on something inside it, or, where
          // the control itself cannot take the focus by Tab, on another widget under the same
          // parent.
          reached =
              focus && (focus == control || control->isAncestorOf(focus) ||
                        (!CanTakeFocus(*control) && control->parentWidget()->isAncestorOf(focus)));
        }
        EXPECT_TRUE(reached) << what << ": Alt+" << mnemonic.letter << " does not reach \"" << text
                             << "\"";
      }
      // Run returns only once the dialog is ended, so this must come after all the checks.
      dlg.End(ui::kDialogCancelled);
    };
    Expecting({check}, [&] { dlg.Run(); });
  }
}

// What the program does to a mnemonic's control, as each dialog does in one state or another.
enum class Made { kDisabled, kHidden };

TEST_F(MnemonicsTest, TheLetterOfAHiddenOrDisabledControlIsNeitherTypedNorChosen) {
  for (const auto [entry, panel] : EveryShownTemplate()) {
    const std::string what =
        std::string(entry->name) + (panel ? " with " + std::string(panel->name) : "");
    const ui::Dialog dlg = ui::Dialog::Create(*entry->layout);
    if (panel) dlg.Embed(PanelIn(entry->layout->content), *panel->layout);
    const Script check = [&](UserDialog shown) {
      const QWidget& dialog = *ui::WidgetOf(shown.window());
      FillChoices(dialog);
      // Takes hidden and disabled ones as well, since this test sets the state of the controls
      // itself.
      const std::vector<Mnemonic> mnemonics = MnemonicsOf(dialog, true);
      for (const Mnemonic& mnemonic : mnemonics) {
        // A push button has no target, so the button itself is hidden or disabled. The cast is
        // needed because the list holds its widgets as const.
        auto* control = const_cast<QWidget*>(mnemonic.leadsTo ? mnemonic.leadsTo : mnemonic.owner);
        const ui::Window made(ui::PeerOf(control));
        // Without a peer there is no window to hide or disable; groups are left out.
        if (!made || qobject_cast<const QGroupBox*>(control)) continue;
        // A letter that another control answers to is no missed one.
        const bool answered = std::ranges::any_of(mnemonics, [&](const Mnemonic& other) {
          // Both ends must be live: a visible label whose buddy is disabled answers to nothing.
          return other.owner != mnemonic.owner && other.letter == mnemonic.letter &&
                 IsLive(*other.owner) && (!other.leadsTo || IsLive(*other.leadsTo));
        });
        if (answered) continue;
        for (const Made state : {Made::kDisabled, Made::kHidden}) {
          // Kept for each state anew and put back below, so that hiding does not add to disabling
          // and the next mnemonic finds the dialog as it was.
          const bool wasShown = made.IsShown();
          const bool wasEnabled = made.IsEnabled();
          state == Made::kHidden ? made.Show(false) : made.Enable(false);
          for (QWidget* typing : TypingControlsOf(dialog)) {
            // Also passes over the very control that has just been hidden or disabled.
            if (!CanTakeFocus(*typing)) continue;
            // The focus moves before the values are read, so that a change made by gaining the
            // focus is not blamed on the letter.
            typing->setFocus();
            const std::vector<std::string> before = ValuesOf(dialog);
            user.Press(ui::CharKey(mnemonic.letter), ui::kAlt);
            EXPECT_EQ(ValuesOf(dialog), before)
                << what << ": Alt+" << mnemonic.letter << " with \"" << TextOf(mnemonic.owner)
                << "\" " << (state == Made::kHidden ? "hidden" : "disabled") << ", in "
                << typing->metaObject()->className();
          }
          made.Show(wasShown);
          made.Enable(wasEnabled);
        }
      }
      dlg.End(ui::kDialogCancelled);
    };
    Expecting({check}, [&] { dlg.Run(); });
  }
}

}  // namespace
}  // namespace vantrell
