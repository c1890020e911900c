// A handle to a window or a control. Handles are copied freely. One whose window was destroyed
// is empty: it tests false, ignores what it is told and answers with zeroes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/color.h"
#include "platform/ui/event.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"

namespace vantrell::ui {

struct Peer;

using ControlId = int;

enum class Cursor { kDefault, kArrow, kHand, kMove, kCross, kSizeSideways };

// What a control tells of. Only what the user does is told, never what the program sets.
enum class Notice {
  kCommand,  // A button was clicked, a text was edited, a selection was changed.
  kOpened,   // A list entry was double-clicked.
  kFocused,
  kLeft,
};

class Window {
 public:
  Window() = default;
  explicit Window(std::shared_ptr<Peer> peer) : peer_(std::move(peer)) {}

  explicit operator bool() const;
  bool operator==(const Window&) const = default;

  // Hides the window and empties every handle to it and to its children at once. Its memory,
  // and all it keeps, goes only when none of our procedures is running any more.
  void Destroy() const;
  // Ties an object's life to the window's.
  void Keep(std::shared_ptr<void> object) const;

  ControlId Id() const;
  void SetId(ControlId id) const;
  Window Parent() const;
  bool Contains(const Window& other) const;  // Itself, or anything inside it.

  // The label that leads to a control is shown, hidden, enabled and disabled with it.
  void Show(bool shown = true) const;
  bool IsShown() const;
  void Enable(bool enabled = true) const;
  bool IsEnabled() const;
  void SetFocus() const;
  bool HasFocus() const;  // It, or anything inside it.
  void SetTabStop(bool stop) const;
  void Raise() const;

  Rect Bounds() const;  // In the parent's client area.
  void Move(const Rect& bounds) const;
  Rect ClientRect() const;
  Size NaturalSize() const;  // What the control needs to show its contents.
  Point ToScreen(Point client) const;
  void Invalidate() const;
  void Invalidate(const Rect& area) const;

  // The caption of a window, a button or a group, or the text of a label or an edit.
  std::string Text() const;
  void SetText(std::string_view text) const;
  void SetToolTip(std::string_view text) const;
  void SetFont(const Font& font) const;
  void SetColors(std::optional<Color> text, std::optional<Color> background) const;
  void SetCursor(Cursor cursor) const;

  // Each of these replaces the procedure given before.
  void On(Notice notice, Action action) const;
  // Sees the window's events before it does; a character that an input method commits comes as
  // a KeyDown too, as the key that types it would.
  void OnEvent(EventProc procedure) const;
  void OnKeyInside(KeyProc procedure) const;  // Sees keys before any control inside it does.

  Peer* peer() const;  // Null for an empty handle.

 private:
  std::shared_ptr<Peer> peer_;
};

struct ScrollState {
  int position = 0;
  int maximum = 0;  // The last position; the bar is shown only when this is above 0.
  int page = 1;
  int line = 1;
};

// A window that the program paints, and in which it places controls at exact rectangles.
class Pane : public Window {
 public:
  using Window::Window;

  static Pane Create(const Window& parent, const Rect& bounds = {});
  // Lies above its siblings and takes their clicks, but paints only what the program draws.
  static Pane CreateOverlay(const Window& parent, const Rect& bounds);
  // Floats above everything and takes all keys and clicks until destroyed or Dismissed.
  // It is moved as far as needed to lie on the screen.
  static Pane CreatePopup(const Rect& onScreen);

  void SetBorder(bool border) const;
  void SetScroll(Axis axis, const ScrollState& state) const;
  ScrollState Scroll(Axis axis) const;
};

// The innermost of our controls that has the focus.
Window FocusedWindow();

}  // namespace vantrell::ui
