// What happens to a window. A procedure takes these apart with Match() and answers whether it
// dealt with the event; if not, the control or the window around it does what it always does.
#pragma once

#include <functional>
#include <variant>

#include "platform/ui/geometry.h"

namespace vantrell::ui {

class Canvas;

// A letter or digit key has the code of its upper-case character.
enum class Key : int {
  kOther = 0,
  kSpace = ' ',
  kEnter = 0x100,
  kEscape,
  kTab,
  kBackspace,
  kInsert,
  kDelete,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kLeft,
  kUp,
  kRight,
  kDown,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
};

constexpr Key CharKey(char upperCase) {
  return static_cast<Key>(upperCase);
}

enum Modifier : unsigned { kShift = 1, kCtrl = 2, kAlt = 4 };

struct KeyDown {
  Key key = Key::kOther;
  unsigned modifiers = 0;
  char typed = 0;  // The printable character of our set that the key gives, or 0.

  bool Has(Modifier modifier) const { return (modifiers & modifier) != 0; }
};

enum class MouseButton { kLeft, kRight };

struct MouseEvent {
  Point at;  // In the window's client area.
  MouseButton button = MouseButton::kLeft;
  unsigned modifiers = 0;

  bool Has(Modifier modifier) const { return (modifiers & modifier) != 0; }
};

enum class Axis { kHorizontal, kVertical };

// clang-format off
struct Paint { Canvas& canvas; Rect area; };  // Panes only; the background is filled already.
struct Resized { Size client; };
struct MouseDown : MouseEvent {};    // The window keeps the mouse until the button is released.
struct DoubleClick : MouseEvent {};  // Comes in place of the second MouseDown.
struct MouseUp : MouseEvent {};
struct MouseMove : MouseEvent { bool dragging; };
struct MouseLeave {};
struct Wheel { int steps; };  // Positive towards the end. Unhandled, it moves the scroll bars.
struct Scrolled { Axis axis; int position; };  // By the user; the bar has moved already.
struct FocusIn { bool byMouse; };
struct FocusOut {};   // To another control; not for a menu, a box or another program.
struct Dismissed {};  // A pop-up was closed by a click outside it.
// clang-format on

using Event = std::variant<Paint, Resized, KeyDown, MouseDown, DoubleClick, MouseUp, MouseMove,
                           MouseLeave, Wheel, Scrolled, FocusIn, FocusOut, Dismissed>;

using EventProc = std::function<bool(const Event&)>;
using KeyProc = std::function<bool(const KeyDown&)>;
using Action = std::function<void()>;

}  // namespace vantrell::ui
