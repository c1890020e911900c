// Every dialog of both programs, laid out as the user sees it, fits a 1024x768 screen with room
// for a title bar and a panel, and shows all of its texts. Under a scale factor a dialog keeps its
// logical size, so this holds on a large screen at twice the scale as well.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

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

// The lines that a label's text breaks into at its width, and whether each fits that width.
struct Broken {
  int lines = 0;
  int height = 0;
  bool allFit = true;
};

Broken BreakAsShown(const QLabel& label) {
  const int width = label.contentsRect().width();
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  Broken broken;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    broken.allFit = broken.allFit && line.naturalTextWidth() <= width;
    broken.height += static_cast<int>(line.height());
    ++broken.lines;
  }
  layout.endLayout();
  return broken;
}

// A box shows the whole of its text inside itself: a path too long for a line is broken, as words
// are, and the box stays on the screen.
TEST_F(DialogSizesTest, ABoxBreaksALongTextAndPathWithinItsWidth) {
  const std::string path = "/home/someone/" + std::string(60, 'a') + "/" + std::string(80, 'b') +
                           "/" + std::string(100, 'c') + "/" + std::string(40, 'd') + ".txt";
  const std::string words = [] {
    std::string text;
    for (int word = 0; word < 90; ++word) text += "wording ";
    return text;
  }();
  const std::string unbroken(400, 'x');
  for (const std::string& text :
       {"Cannot open output file " + path + " (INFO-609)", words, unbroken, path + "\r\n" + path}) {
    const Script measure = [&](UserDialog) {
      const QWidget& box = *QApplication::activeWindow();
      EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()))
          << box.frameGeometry().width() << " wide";
      const QLabel* shown = nullptr;
      for (const QLabel* label : box.findChildren<QLabel*>()) {
        if (!label->text().isEmpty() && label->pixmap().isNull()) shown = label;
      }
      ASSERT_TRUE(shown);
      EXPECT_TRUE(box.rect().contains(QRect(shown->mapTo(&box, QPoint()), shown->size())));
      const Broken broken = BreakAsShown(*shown);
      EXPECT_TRUE(broken.allFit) << text.substr(0, 40);
      EXPECT_LE(broken.height, shown->contentsRect().height()) << text.substr(0, 40);
      // Nothing but the breaks is added: the text reads as it was given.
      QString read = shown->text();
      read.remove(QChar(0x200B));
      EXPECT_EQ(ui::FromQt(read.simplified()), ui::FromQt(ui::ToQt(text).simplified()));
      user.Press(ui::Key::kEnter);
    };
    Expecting({measure}, [&] {
      ui::ShowMessageBox({.caption = "Vantrell", .text = text, .buttons = {"OK"}});
    });
  }
}

}  // namespace
}  // namespace vantrell
