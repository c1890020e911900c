// The user of a UI test: presses real keys and clicks real widgets, on the offscreen platform.
//
// Whatever opens modal dialogs or boxes takes one Script for each, in the order in which they
// will appear; a script runs while its dialog is open and must close it. A dialog that nobody
// expected, or an expected one that never came, fails the test. Progress dialogs need no script.
// Buttons and menu items are named by their text without "&" and without their key.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/drawn_shape.h"

namespace vantrell {

class UserDialog;
using Script = std::function<void(UserDialog)>;

// Expects a message box whose text contains `part`, and presses one of its buttons.
Script Box(std::string part, std::string button = "OK");
// Expects a box with the message of this number.
Script InfoBox(int number);
// Expects any dialog, and clicks one of its buttons.
Script Clicks(std::string button);

// Queues the scripts, does something, lets the program settle and checks that all were used.
void Expecting(std::vector<Script> scripts, const std::function<void()>& action);

// While it lives, a dialog that no script expects runs this script in place of failing the test.
// A dialog that it leaves open is closed by force.
class UnexpectedDialogs {
 public:
  explicit UnexpectedDialogs(Script script);
  UnexpectedDialogs(const UnexpectedDialogs&) = delete;
  ~UnexpectedDialogs();
};

// A dialog, a box or a child window, with the controls anywhere inside it.
class UserDialog {
 public:
  explicit UserDialog(ui::Window window) : window_(std::move(window)) {}

  const ui::Window& window() const { return window_; }
  bool IsOpen() const;
  std::string Caption() const { return window_.Text(); }
  // Every text shown by its labels, one a line: for a box, its message.
  std::string Message() const;
  // The same as the host shows it, in UTF-8: with what our text set cannot spell.
  std::string HostMessage() const;

  ui::Window Control(ui::ControlId id) const;  // Fails the test when there is none.
  std::string Text(ui::ControlId id) const;    // Of a list, the selected entry.
  int Caret(ui::ControlId edit) const;
  std::vector<std::string> Entries(ui::ControlId list) const;
  std::vector<std::string> ShownEntries(ui::ControlId list) const;  // Those on its lines, whole.
  bool Checked(ui::ControlId id) const;
  bool Enabled(ui::ControlId id) const { return Control(id).IsEnabled(); }

  // Replaces what an edit holds by typing; "\n" presses Enter.
  void Type(ui::ControlId id, const std::string& text) const;
  // Clicks a check box if it is not as wanted.
  void Check(ui::ControlId id, bool checked = true) const;

  // A button, a check box or a radio button, by its text or its id.
  template <typename Which, typename... Scripts>
  void Click(const Which& button, Scripts... scripts) const {
    Expecting({scripts...}, [&] { ClickButton(button); });
  }
  // Clicks, dismisses the box that comes and gives its text.
  std::string ClickExpectingBox(const std::string& button) const;

  // The entry of a list or a combo box that has this text, or else the first that contains it.
  template <typename... Scripts>
  void Pick(ui::ControlId list, const std::string& entry, Scripts... scripts) const {
    Expecting({scripts...}, [&] { ClickEntry(list, entry, false); });
  }
  template <typename... Scripts>
  void DoubleClick(ui::ControlId list, const std::string& entry, Scripts... scripts) const {
    Expecting({scripts...}, [&] { ClickEntry(list, entry, true); });
  }

 private:
  void ClickButton(const std::string& text) const;
  void ClickButton(ui::ControlId id) const;
  void ClickEntry(ui::ControlId list, const std::string& entry, bool twice) const;

  ui::Window window_;
};

struct PaintedText {
  std::string text;
  ui::Rect box;
  ui::Font font;
  ui::Color color;
};

class User {
 public:
  User();
  ~User();

  // An item of a submenu is written "Export > By View...". A greyed item fails the test.
  template <typename... Scripts>
  void Menu(const std::string& menu, const std::string& item, Scripts... scripts) {
    Expecting({scripts...}, [&] { ChooseItem(menu, item); });
  }
  // What reaching the menu bar by Alt does: the focus visits it and comes back.
  void VisitMenuBar();
  // The title of the menu bar that is drawn lit, as the user sees it; "" when none is.
  std::string LitMenuTitle();
  std::vector<std::string> MenuItems(const std::string& menu);
  // Every item that can be chosen now, as Menu() takes it: {"File", "Export > By View..."}.
  std::vector<std::pair<std::string, std::string>> EnabledMenuItems();
  bool MenuEnabled(const std::string& menu, const std::string& item);
  bool MenuChecked(const std::string& menu, const std::string& item);
  // The items of a child window's system menu that can be chosen as it drops down.
  std::vector<std::string> SystemMenuChoices(const ui::Window& frame);

  // A button of the command bar.
  template <typename... Scripts>
  void BarButton(int command, Scripts... scripts) {
    Expecting({scripts...}, [&] { ClickBarButton(command); });
  }
  bool HasBarButton(int command) const;

  // These go to whatever has the focus.
  void Type(const std::string& text);
  // As the host's keyboard sends it, in UTF-8: with what our text set cannot spell.
  void TypeHost(const std::string& utf8);
  // As an input method sends what keys composed, in UTF-8: committed at once, with no key.
  void Commit(const std::string& utf8);
  template <typename... Scripts>
  void Press(ui::Key key, unsigned modifiers = 0, Scripts... scripts) {
    Expecting({scripts...}, [&] { PressKey(key, modifiers); });
  }

  // Puts text on the clipboard as another program does, in UTF-8.
  static void CopyHost(const std::string& utf8);

  // Wrap these in Expecting() when they open dialogs.
  void Click(const ui::Window& window, ui::Point at, unsigned modifiers = 0,
             ui::MouseButton button = ui::MouseButton::kLeft);
  void DoubleClick(const ui::Window& window, ui::Point at);
  // Holds the button down at `to` for so long before letting it go.
  void Drag(const ui::Window& window, ui::Point from, ui::Point to, int holdMilliseconds = 0);
  // Presses the button there and holds it down, until ReleaseOverMenu().
  void HoldButton(const ui::Window& window, ui::Point at);
  // Lets the held button go over the menu that opened meanwhile, which took the mouse: the window
  // where it went down never hears it come up.
  void ReleaseOverMenu();
  // Moves the mouse there with no button held; a move to where the mouse already is goes nowhere.
  void Hover(const ui::Window& window, ui::Point at);
  // The mouse rests at `at` on the window until a menu opened over it takes the mouse: the window
  // hears that it left only then, after the menu has lit its first item, as on a real screen.
  void MouseTakenByMenu(const ui::Window& window, ui::Point at);

  // Moves the clock on, with every timer that is due on the way.
  template <typename... Scripts>
  void Wait(int milliseconds, Scripts... scripts) {
    Expecting({scripts...}, [&] { LetTimePass(milliseconds); });
  }

  // What a pane draws when it is painted now, and the middle of the first such text.
  std::vector<PaintedText> Painted(const ui::Window& pane);
  std::vector<std::string> PaintedTexts(const ui::Window& pane);
  // Every stroke but text, in the order drawn, in the pane's own pixels.
  std::vector<ui::DrawnShape> PaintedShapes(const ui::Window& pane);
  // Every text and stroke that `act` draws on any canvas, a printer's too, in its device's dots.
  struct Drawn {
    std::vector<PaintedText> texts;
    std::vector<ui::DrawnShape> shapes;
  };
  Drawn DrawnBy(const std::function<void()>& act);
  ui::Point Find(const ui::Window& pane, const std::string& text);
  ui::Color ColorAt(const ui::Window& pane, ui::Point at);
  // What the screen shows there now, as last painted: a part that nothing asked to be painted
  // anew still shows what it showed before.
  ui::Color ShownColorAt(const ui::Window& pane, ui::Point at);
  // The face, weight and pixel size in which the host draws a control's text, or a font; such as
  // "Liberation Sans Bold 11px".
  static std::string HostFont(const ui::Window& control);
  static std::string HostFont(const ui::Font& font);

  // What the program takes for the screen from now on, as when it runs on one of this size, whose
  // left edge the desktop keeps for a panel so wide.
  void UseScreen(ui::Size size, int desktopPanel = 0);

  UserDialog TopDialog();  // The open modal dialog or pop-up.
  std::string StatusText(int pane = 0);
  int Beeps() const { return beeps_; }  // Heard so far.

 private:
  friend class AppTest;

  void ChooseItem(const std::string& menu, const std::string& item);
  void ClickBarButton(int command);
  void PressKey(ui::Key key, unsigned modifiers);
  void LetTimePass(int milliseconds);

  int beeps_ = 0;
};

// Lets the program deal with everything that is waiting.
void Settle();

// Saves a picture of a window when VANTRELL_SCREENSHOTS names a directory. Every dialog that a
// script is run on is saved by itself.
void Screenshot(const ui::Window& window, const std::string& name);

}  // namespace vantrell
