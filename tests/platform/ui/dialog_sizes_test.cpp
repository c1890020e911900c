// Every dialog of both programs, laid out as the user sees it, fits a 1024x768 screen with room
// for a title bar and a panel, and shows all of its texts. Under a scale factor a dialog keeps its
// logical size, so this holds on a large screen at twice the scale as well.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/peer.h"
#include "tests/driver/app_test.h"
#include "tests/platform/ui/dialog_table.h"

namespace vantrell {
namespace {

constexpr QSize kRoom{1000, 700};

struct Laid {
  QSize size;
  std::vector<std::string> cut;  // The texts that have too little room.
};

std::vector<std::string> CutTexts(const QWidget& dialog) {
  std::vector<std::string> cut;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->isVisible() && label->width() < label->minimumSizeHint().width()) {
      cut.push_back(label->text().toStdString());
    }
  }
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->isVisible() && button->width() < button->sizeHint().width()) {
      cut.push_back(button->text().toStdString());
    }
    // A push button's text stands clear of its edges.
    const QFontMetrics measures(button->font());
    const int room = measures.horizontalAdvance(QString(button->text()).remove('&')) +
                     2 * measures.averageCharWidth();
    if (button->isVisible() && qobject_cast<const QPushButton*>(button) && button->width() < room) {
      cut.push_back(button->text().toStdString() + " (edge to edge)");
    }
  }
  return cut;
}

// Shows a dialog as the program does and measures it.
Laid Show(const TemplateEntry& entry, const TemplateEntry* panel) {
  const ui::Dialog dlg = ui::Dialog::Create(*entry.layout);
  if (panel) dlg.Embed(PanelIn(entry.layout->content), *panel->layout);
  Laid laid;
  const Script measure = [&](UserDialog shown) {
    const QWidget& widget = *ui::WidgetOf(shown.window());
    laid = {widget.size(), CutTexts(widget)};
    if (panel) Screenshot(shown.window(), std::string(panel->name));
    dlg.End(ui::kDialogCancelled);
  };
  Expecting({measure}, [&] { dlg.Run(); });
  return laid;
}

using DialogSizesTest = ToolkitTest;

TEST_F(DialogSizesTest, EveryDialogFitsASmallScreenWithItsLargestPanelAndCutsNoText) {
  ASSERT_GT(EveryDialogTemplate().size(), 150);
  for (const auto [entry, panel] : EveryShownTemplate()) {
    const Laid laid = Show(*entry, panel);
    const std::string what =
        std::string(entry->name) + (panel ? " with " + std::string(panel->name) : "");
    EXPECT_LE(laid.size.width(), kRoom.width()) << what;
    EXPECT_LE(laid.size.height(), kRoom.height()) << what;
    EXPECT_THAT(laid.cut, testing::IsEmpty()) << what;
  }
}

// Larger fonts than ours can make any dialog too tall for the screen.
TEST_F(DialogSizesTest, ADialogTallerThanTheScreenScrollsAboveButtonsThatStayInSight) {
  constexpr int kTall = kFirstControl;
  constexpr int kBelow = kFirstControl + 1;
  const res::DialogTemplate layout{
      2, "Tall",
      res::Column{res::List{kTall}.Lines(80), res::Edit{kBelow},
                  res::Buttons{res::Default{kOk, "OK"}, res::Button{kCancel, "Cancel"}}}};
  const ui::Dialog dlg = ui::Dialog::Create(layout);
  const Script check = [&](UserDialog shown) {
    const QWidget& widget = *ui::WidgetOf(shown.window());
    EXPECT_TRUE(widget.screen()->availableGeometry().contains(widget.frameGeometry()));
    const QWidget& ok = *ui::WidgetOf(shown.Control(kOk));
    EXPECT_TRUE(widget.rect().contains(QRect(ok.mapTo(&widget, QPoint()), ok.size())));
    // The tab order still runs through the controls to the buttons.
    shown.Control(kBelow).SetFocus();
    user.Press(ui::Key::kTab);
    EXPECT_EQ(QApplication::focusWidget(), &ok);
    shown.Type(kBelow, "still there");
    shown.Click("OK");
  };
  Expecting({check}, [&] { EXPECT_EQ(dlg.Run(), 1); });
}

}  // namespace
}  // namespace vantrell
