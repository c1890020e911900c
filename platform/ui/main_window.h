// The main window: menu bar, command bar, a side bar, the work area with its frames, status bar.
// The three bars are panes that the program paints.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/picture.h"
#include "platform/ui/window.h"

namespace vantrell::ui {

using CommandId = int;

// A command, a separator (id 0), or with `items` a menu. A tab precedes the name of a key.
struct MenuItem {
  CommandId id = 0;
  std::string text;
  std::vector<MenuItem> items;
};

struct Accelerator {
  Key key;
  unsigned modifiers;
  CommandId command;
};

struct ToolButton {
  CommandId command = 0;  // 0 leaves a gap.
  Icon icon;
  std::string caption;  // Shown in place of a missing icon, and as the tool tip.
};

struct MainWindowProcs {
  std::function<void(CommandId)> command;
  std::function<void(CommandId menu)> menuOpening;
  std::function<void(CommandId)> pointedAt;   // A menu item or a corner button; 0 for none.
  std::function<void(CommandId)> helpWanted;  // F1 on a menu item.
  KeyProc key;                                // Before the accelerators.
  std::function<void(const Paint&)> paintWorkArea;
  Action workAreaResized;
  Action closeWanted;
};

struct FrameProcs {
  Action activateWanted;
  Action maximizeWanted;
  Action closeWanted;
  std::function<void(CommandId)> command;  // From its system menu.
  std::function<bool(CommandId)> enabled;  // Asked for each item as the system menu opens.
};

// The frame of a child window in the work area. Nothing happens to it unless the program says.
class Frame : public Window {
 public:
  using Window::Window;

  // A frame alone in `parent`, which it fills until the user makes it smaller by its sides or
  // its bottom. It cannot be moved, its buttons do nothing, and it looks active while it holds
  // the focus. Shown.
  static Frame CreateFixed(const Window& parent, std::string_view caption);

  Pane Client() const;
  void SetIcon(Icon icon) const;
  void Activate() const;
  void Lower() const;
  // The bounds that give a client area of this place and size.
  Rect BoundsAround(const Rect& client) const;

  void ShowSystemMenu() const;
  // Lets the arrow keys or the mouse move or size the frame until Enter or a click.
  void BeginMove() const;
  void BeginSize() const;
};

class MainWindow : public Window {
 public:
  using Window::Window;

  static MainWindow Create(std::string_view title, MainWindowProcs procs);

  void SetMenuBar(std::span<const MenuItem> menus) const;
  // Gives the command to the window's procedure from the message loop, as a menu item does.
  void PostCommand(CommandId id) const;
  void SetAccelerators(std::span<const Accelerator> accelerators) const;
  void EnableItem(CommandId id, bool enabled) const;
  void CheckItem(CommandId id, bool checked) const;
  void ShowItem(CommandId id, bool shown) const;
  // Replaces the list that ends a menu, below a separator of its own.
  void SetMenuList(CommandId menu, std::span<const MenuItem> items) const;
  // Buttons in the right corner of the menu bar, and the frame whose system menu is in the left.
  void SetCornerButtons(std::span<const ToolButton> buttons) const;
  void SetCornerFrame(const Frame& frame) const;

  // Across the top, under the menu bar, and across the bottom; each as wide as the window.
  Pane CommandBar() const;
  void SetCommandBarHeight(int height) const;
  Pane StatusBar() const;
  void SetStatusBarHeight(int height) const;

  // Down the left side, between the other two.
  Pane SideBar() const;
  void SetSideBarWidth(int width) const;

  Window WorkArea() const;
  Frame CreateFrame(std::span<const MenuItem> systemMenu, FrameProcs procs) const;  // Hidden.

  void Minimize() const;
  bool IsMinimized() const;
};

}  // namespace vantrell::ui
