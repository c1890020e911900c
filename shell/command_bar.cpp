#include "shell/command_bar.h"

#include <vector>

#include "engine/settings/prefs.h"
#include "engine/types.h"
#include "platform/os/match.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "platform/ui/canvas.h"
#include "resources/commands.h"
#include "resources/pictures/shell.h"
#include "shell/button_face.h"
#include "shell/help.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace vantrell {
namespace {

using ui::Role;
using ui::SystemColor;

// Where a fixed button stands, in half pitches from the bar's left edge.
struct FixedButton {
  int position;
  const Command& command;
  ui::Icon icon;
};

const FixedButton kFixedButtons[] = {
    {1, kCmdPrint, kIconPrint},
    {4, kCmdLayout, kIconLayout},
    {6, kCmdSortOrder, kIconSortOrder},
    {8, kCmdMultipleFilters, kIconFilter},
    {11, kCmdAddAnyItem, kIconAddAnyItem},
    {13, kCmdAddItem, kIconAddItem},
    {15, kCmdDeleteItem, kIconDeleteItem},
    {18, kCmdDialPhone, kIconDial},
    {20, kCmdCreateLetter, kIconLetter},
};

// The two sizes of the bar: the small one for screens narrower than this, desktop panels and all.
constexpr int kSmallScreenWidth = 850;

struct BarLayout {
  int barHeight;
  int top;
  int height;
  int width;
};

constexpr BarLayout kSmallLayout{23, 2, 17, 21};
constexpr BarLayout kLargeLayout{33, 3, 25, 33};

// A push button. Its outline lies on its right and bottom coordinates themselves.
struct StripBtn {
  ui::Rect rect;
  ui::ToolButton button;
  bool pressed = false;
};

struct CmdBar {
  BarLayout layout = kLargeLayout;
  std::vector<StripBtn> slots;
  int pressed = kNone;
  int pointed = kNone;
};

CmdBar cmdBar;
const StateReset reset([] { cmdBar = {}; });

const BarLayout& ChooseLayout() {
  return ui::ScreenSize().width < kSmallScreenWidth ? kSmallLayout : kLargeLayout;
}

// Buttons and gaps go by half pitches: a pitch is a button and the pixel between two.
ui::Rect SlotRect(const BarLayout& layout, int left) {
  return {left, layout.top, left + layout.width, layout.top + layout.height};
}

void Redraw() {
  PimMainWnd.CommandBar().Invalidate();
}

int HitTestStripBtn(ui::Point at) {
  for (int slot = 0; slot < std::ssize(cmdBar.slots); ++slot) {
    if (cmdBar.slots[slot].rect.Contains(at)) return slot;
  }
  return kNone;
}

// The help text of a button in the status bar, and its caption as its tool tip. An open menu
// ends the pointing and keeps the status bar for its own help texts.
void ShowStripBtnHelp(int slot) {
  if (ui::MenuIsOpen()) slot = kNone;
  const ui::ToolButton* button = slot >= 0 ? &cmdBar.slots[slot].button : nullptr;
  if (std::exchange(cmdBar.pointed, slot) == slot) return;
  PimMainWnd.CommandBar().SetToolTip(button ? button->caption : "");
  if (!ui::MenuIsOpen()) ShowMenuHelp(button ? button->command : 0);
}

void DrawStripBtn(ui::Canvas& canvas, const StripBtn& slot) {
  const auto [left, top, right, bottom] = slot.rect;
  const int w = right - left;
  const int h = bottom - top;
  canvas.Fill({left + 1, top + 1, right - 1, bottom - 1}, SystemColor(Role::kFace));
  DrawButtonFrame(canvas, slot.rect, slot.pressed);

  // The picture sits in the middle of the face, and sinks with it.
  const int sunk = slot.pressed ? 1 : 0;
  if (slot.button.icon) {
    const int size = h - 5;
    canvas.Draw(ui::Rect::At(left + (w - size) / 2 + sunk, top + (h - size) / 2 + sunk, size, size),
                slot.button.icon);
    return;
  }
  canvas.SetTextColor(SystemColor(Role::kFaceText));
  canvas.Text(slot.rect.Inset(2, 2).Moved(sunk, sunk), slot.button.caption,
              ui::kAlignCenter | ui::kAlignMiddle);
}

// A lit line along the top and a shadow along the bottom, above the bar's bottom edge.
void PaintBtnStrip(ui::Canvas& canvas) {
  const ui::Rect bar = PimMainWnd.CommandBar().ClientRect();
  const ui::Rect strip{bar.left, bar.top, bar.right, bar.bottom - 1};
  canvas.Fill(strip, SystemColor(Role::kFace));
  canvas.Fill({strip.left, strip.top, strip.right, strip.top + 1}, SystemColor(Role::kLight));
  canvas.Fill({strip.left, strip.bottom - 1, strip.right, strip.bottom},
              SystemColor(Role::kShadow));
  canvas.Fill({bar.left, strip.bottom, bar.right, bar.bottom}, SystemColor(Role::kWindowFrame));
  canvas.SetFont({});
  for (const StripBtn& slot : cmdBar.slots) DrawStripBtn(canvas, slot);
}

void PressStripBtn(const ui::MouseEvent& mouse) {
  const int slot = HitTestStripBtn(mouse.at);
  if (InHelpMode()) {
    ShowStripBtnHelp(kNone);
    if (slot == kNone) return SetHelpMode(false);
    return void(ExplainInstead(cmdBar.slots[slot].button.command));
  }
  if (mouse.button != ui::MouseButton::kLeft) return;
  if (slot == kNone) return ui::Beep();
  cmdBar.pressed = slot;
  cmdBar.slots[slot].pressed = true;
  ShowStripBtnHelp(slot);
  Redraw();
}

// While a button is held, it shows pressed only with the mouse over it.
void TrackStripBtn(ui::Point at) {
  const int slot = HitTestStripBtn(at);
  ShowStripBtnHelp(slot);
  if (cmdBar.pressed == kNone) return;
  StripBtn& held = cmdBar.slots[cmdBar.pressed];
  if (std::exchange(held.pressed, slot == cmdBar.pressed) != held.pressed) Redraw();
}

void ReleaseStripBtn(const ui::MouseEvent& mouse) {
  if (mouse.button != ui::MouseButton::kLeft) return;
  const int slot = std::exchange(cmdBar.pressed, kNone);
  if (slot == kNone) return;
  ShowStripBtnHelp(kNone);
  StripBtn& held = cmdBar.slots[slot];
  held.pressed = false;
  Redraw();
  if (HitTestStripBtn(mouse.at) == slot) PimMainWnd.PostCommand(held.button.command);
}

bool PIMTOOLBARWNDPROC(const ui::Event& event) {
  return Match(
      event,
      [](const ui::Paint& paint) {
        PaintBtnStrip(paint.canvas);
        return true;
      },
      [](const ui::MouseDown& mouse) { return PressStripBtn(mouse), true; },
      [](const ui::DoubleClick& mouse) { return PressStripBtn(mouse), true; },
      [](const ui::MouseUp& mouse) { return ReleaseStripBtn(mouse), true; },
      [](const ui::MouseMove& mouse) { return TrackStripBtn(mouse.at), true; },
      [](const ui::MouseLeave&) { return ShowStripBtnHelp(kNone), true; },
      [](const auto&) { return false; });
}

}  // namespace

void BuildCmdBar() {
  const ui::Pane bar = PimMainWnd.CommandBar();
  bar.OnEvent(PIMTOOLBARWNDPROC);
  cmdBar = {.layout = ChooseLayout()};
  const BarLayout& layout = cmdBar.layout;
  PimMainWnd.SetCommandBarHeight(layout.barHeight);
  const int pitch = layout.width + 1;
  for (const auto& [position, command, icon] : kFixedButtons) {
    cmdBar.slots.push_back({SlotRect(layout, pitch * position / 2), MakeToolButton(command, icon)});
  }

  // An empty position leaves half a pitch; the first button stands one and a half pitches on.
  const int last = cmdBar.slots.back().rect.left;
  for (int position = 0, halves = 0; position < kAgentBarPositions; ++position) {
    std::optional<ui::ToolButton> button = shellHooks.ruleBarButton(position);
    if (!button) {
      ++halves;
      continue;
    }
    cmdBar.slots.push_back({SlotRect(layout, last + pitch * (halves + 3) / 2), *button});
    halves += 2;
  }
  Redraw();
}

ui::Rect FindCmdBarButton(int command) {
  for (const StripBtn& slot : cmdBar.slots) {
    if (slot.button.command == command) return slot.rect;
  }
  return {};
}

void ShowCmdBarAtStart() {
  PimMainWnd.CommandBar().Show(Prefs.showCommandBar);
}

void ToggleCmdBar() {
  Prefs.showCommandBar = !Prefs.showCommandBar;
  ShowCmdBarAtStart();
  SavePrefs(true);
}

}  // namespace vantrell
