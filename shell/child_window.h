// A child window: its slot, and the messages that its procedure receives.
#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "engine/broadcast.h"
#include "engine/records/qual_rec.h"
#include "engine/records/view_rec.h"
#include "platform/os/match.h"
#include "platform/ui/main_window.h"
#include "resources/command.h"

namespace vantrell {

// The numbers are stored in tagged.mlw; those that are missing name no window.
enum class ChildKind : int16_t {
  kBook = 1,
  kReport = 3,
  kGantt = 4,
  kCalendar = 5,
  kAddItem = 7,
  kItemDetail = 8,
  kTaggedWindows = 12,
  kLetterTemplate = 13,
};

constexpr bool IsViewKind(ChildKind kind) {
  return kind <= ChildKind::kCalendar;
}
constexpr bool IsItemKind(ChildKind kind) {
  return kind == ChildKind::kAddItem || kind == ChildKind::kItemDetail;
}

enum class ItemMode : int16_t { kEdit = 6, kAdd = 7, kCopy = 10 };

// What has changed in a window's view since it was opened or saved.
enum ViewChange : unsigned {
  kChangedNewView = 0x001,
  kChangedAutoStart = 0x002,
  kChangedFilter = 0x004,
  kChangedSortOrder = 0x008,
  kChangedLayout = 0x010,
  kChangedPrintTitle = 0x020,
  kChangedLegend = 0x040,
  kChangedColorCoding = 0x080,
  kChangedStartTime = 0x100,
  kChangedTimeScale = 0x200,
  kChangedDisplayMode = 0x400,
};

// A request to open a child window.
struct ChildReq {
  ChildKind kind = ChildKind::kReport;
  QualRec filter;            // Of a view; of an item window only the category counts.
  ViewNum viewSlot = kNone;  // The saved view, or kNone for a new one.
  bool allFields = false;    // A new Report shows every field, not the name alone.
  ItemMode mode = ItemMode::kEdit;
  ObjNum item = kNone;
  FormNum form = kNone;
  ui::Window owner;              // The frame of the child window that asked, if one did.
  std::optional<ui::Size> size;  // Of the client area, in place of the kind's own.
  std::shared_ptr<void> data;    // The window's data block, if the opener has made it.
};

// What the active window can do just now; the menus are enabled by it.
struct ChildState {
  bool canPrint = false;
  bool canCut = false;
  bool canCopy = false;
  bool canPaste = false;
  bool canClear = false;
  bool canCopyToFile = false;
  bool canPasteFromFile = false;
  bool canEditItem = false;
  bool canCopyItem = false;
  bool canDeleteItem = false;
  bool canSpell = false;
  bool canDial = false;
  bool canCreateLetter = false;
  bool canPrintLetters = false;
  bool canTag = false;
  bool showsLegend = false;
  CommandId timeScale = 0;  // The commands to check in their menus.
  CommandId displayMode = 0;
  ObjNum item = kNone;   // The item that is shown or selected, of the slot's Category().
  FldNum field = kNone;  // The field that has the focus.
};

// clang-format off
// The first message. The frame has its place and is shown afterwards, unless it was closed.
struct PIM_BUILDCHILD { const ChildReq& request; };
// From a menu, a key or the command bar. Unhandled, Cut, Copy and Paste go to the focused edit.
struct PIM_COMMAND { CommandId id; };
// Unhandled, the focus returns to where it last was in the window.
struct PIM_ACTIVATE { bool active; };
struct PIM_QUERYSTATE { ChildState& state; };
struct PIM_QUERYCLOSE { bool& refused; };  // May ask whether to save.
struct PIM_SHOWITEMCOUNT {};  // The window is active: it may put its text in the status bar.
struct PIM_SELECTITEM { ClassNum category; ObjNum item; };
// The one item that a command is to act on. A window whose selection holds several lets the user
// pick one (kNone on Cancel); unhandled, the item stays as ChildState gave it.
struct PIM_CHOOSEITEM { ObjNum& item; };
struct PIM_TEARDOWN {};  // The last message.
// clang-format on

template <typename... Events, typename... Broadcasts>
auto JoinMessages(std::variant<Events...>, std::variant<Broadcasts...>)
    -> std::variant<PIM_BUILDCHILD, PIM_COMMAND, PIM_ACTIVATE, PIM_QUERYSTATE, PIM_QUERYCLOSE,
                    PIM_SHOWITEMCOUNT, PIM_SELECTITEM, PIM_CHOOSEITEM, PIM_TEARDOWN, Events...,
                    Broadcasts...>;

// The messages above, every event of the client pane and every broadcast.
using ChildMsg = decltype(JoinMessages(std::declval<ui::Event>(), std::declval<PimMsg>()));

// A window can be closed while one of its dialogs is open. Its slot and data block stay valid
// until its procedure has returned, so test IsOpen() after a dialog and simply stop.
struct ChildSlot {
  ui::Frame frame;
  ui::Pane client;
  ui::Window owner;
  int number = 0;  // Among the nine slots.
  int serial = 0;  // Counts the windows of this run.
  ChildKind kind = ChildKind::kReport;
  ItemMode mode = ItemMode::kEdit;
  ViewNum viewSlot = kNone;
  FormNum form = kNone;
  ViewRec view;          // The window's working copy; of an item window only the category counts.
  unsigned changed = 0;  // ViewChange bits.
  std::shared_ptr<void> data;

  bool IsOpen() const { return static_cast<bool>(frame); }
  ClassNum Category() const { return view.filter.category; }

  // The window's data block, made at first use. Each kind of window has one type of block.
  template <typename Block>
  Block& Data() {
    if (!data) data = std::make_shared<Block>();
    return *static_cast<Block*>(data.get());
  }
};

// Answers whether it dealt with the message, as Match() does.
using ChildProc = bool (*)(ChildSlot& child, const ChildMsg& message);

}  // namespace vantrell
