// In every dialog of both programs, with each panel that it shows, Alt with the letter of a
// mnemonic reaches its control: at once, or where two controls share the letter, by pressing it
// again.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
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
  for (qsizetype at = 0; at + 1 < text.size(); ++at) {
    if (text[at] != '&') continue;
    if (text[at + 1] != '&') return static_cast<char>(text[at + 1].toUpper().toLatin1());
    ++at;
  }
  return 0;
}

bool CanTakeFocus(const QWidget& widget) {
  return widget.isVisible() && widget.isEnabled() && widget.focusPolicy() & Qt::TabFocus;
}

struct Mnemonic {
  char letter;
  const QWidget* owner;    // The label, the button or the group.
  const QWidget* leadsTo;  // The control that it must reach, or null for a push button.
};

std::vector<Mnemonic> MnemonicsOf(const QWidget& dialog) {
  std::vector<Mnemonic> found;
  for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!widget->isVisible() || !widget->isEnabled()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      const char letter = MnemonicOf(label->text());
      if (letter) found.push_back({letter, label, label->buddy() ? label->buddy() : label});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      const char letter = MnemonicOf(button->text());
      const bool acts = qobject_cast<const QPushButton*>(button);
      if (letter) found.push_back({letter, button, acts ? nullptr : button});
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      if (const char letter = MnemonicOf(group->title())) found.push_back({letter, group, group});
    }
  }
  return found;
}

std::string TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return ui::FromQt(label->text());
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return ui::FromQt(button->text());
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return ui::FromQt(group->title());
  return "?";
}

using MnemonicsTest = ToolkitTest;

TEST_F(MnemonicsTest, EveryMnemonicOfEveryDialogAndPanelReachesItsControlAlone) {
  ASSERT_GT(EveryShownTemplate().size(), 150);
  for (const auto [entry, panel] : EveryShownTemplate()) {
    const std::string what =
        std::string(entry->name) + (panel ? " with " + std::string(panel->name) : "");
    const ui::Dialog dlg = ui::Dialog::Create(*entry->layout);
    if (panel) dlg.Embed(PanelIn(entry->layout->content), *panel->layout);
    const Script check = [&](UserDialog shown) {
      const std::vector<Mnemonic> mnemonics = MnemonicsOf(*ui::WidgetOf(shown.window()));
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
        for (int press = 0; press < sharing[mnemonic.letter] && !reached; ++press) {
          user.Press(ui::CharKey(mnemonic.letter), ui::kAlt);
          const QWidget* focus = QApplication::focusWidget();
          const QWidget* control = mnemonic.leadsTo;
          reached =
              focus && (focus == control || control->isAncestorOf(focus) ||
                        (!CanTakeFocus(*control) && control->parentWidget()->isAncestorOf(focus)));
        }
        EXPECT_TRUE(reached) << what << ": Alt+" << mnemonic.letter << " does not reach \"" << text
                             << "\"";
      }
      dlg.End(ui::kDialogCancelled);
    };
    Expecting({check}, [&] { dlg.Run(); });
  }
}

}  // namespace
}  // namespace vantrell
