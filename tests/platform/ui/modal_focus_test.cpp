// A modal dialog or box keeps the keys while it is open, even when a window that it blocks is
// made active, as a click on it under a window manager does.
#include <QApplication>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/peer.h"
#include "tests/driver/app_test.h"

namespace vantrell {
namespace {

const res::DialogTemplate kOwner{
    2, "Owner", res::Buttons{res::Default{kOk, "OK"}, res::Button{kCancel, "Cancel"}}};
const res::DialogTemplate kOnTop{
    3, "On Top", res::Buttons{res::Default{kOk, "OK"}, res::Button{kCancel, "Cancel"}}};

using ModalFocusTest = ToolkitTest;

// What a click on a window behind the modal one does.
void ActivateBehind(QWidget* behind) {
  behind->activateWindow();
  Settle();
}

TEST_F(ModalFocusTest, TheDialogOnTopTakesTheKeysBackFromTheWindowsItBlocks) {
  const ui::Dialog owner = ui::Dialog::Create(kOwner);
  int onTopEnded = -1;
  const Script checkOnTop = [&](UserDialog shown) {
    QWidget* top = ui::WidgetOf(shown.window());
    EXPECT_EQ(QApplication::activeWindow(), top);
    ActivateBehind(ui::WidgetOf(owner));
    EXPECT_EQ(QApplication::activeWindow(), top);
    // A message box over it does the same.
    const Script checkBox = [&](UserDialog) {
      QWidget* boxWidget = QApplication::activeWindow();
      EXPECT_NE(boxWidget, top);
      ActivateBehind(top);
      EXPECT_EQ(QApplication::activeWindow(), boxWidget);
      user.Press(ui::Key::kEscape);
    };
    Expecting({checkBox}, [] {
      ui::ShowMessageBox({.caption = "Box", .text = "Sure?", .buttons = {"Yes", "No"}});
    });
    EXPECT_EQ(QApplication::activeWindow(), top);
    user.Press(ui::Key::kEscape);
  };
  const Script checkOwner = [&](UserDialog) {
    Expecting({checkOnTop}, [&] { onTopEnded = ui::Dialog::Create(kOnTop).Run(); });
    user.Press(ui::Key::kEscape);
  };
  Expecting({checkOwner}, [&] { owner.Run(); });
  EXPECT_EQ(onTopEnded, 0);
}

}  // namespace
}  // namespace vantrell
