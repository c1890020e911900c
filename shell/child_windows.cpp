/*
 * Opens, activates and closes the child windows and carries messages to their procedures. An open
 * window is in `slots` by its number and in `stack` by its depth, and its frame owns the slot
 * object. DISPLAYCHILDWINDOW creates and builds a window, BringToTop changes the active one, and
 * CloseChildWnd takes it out of both lists before tearing it down. Procedures can open or close
 * windows while they handle a message, so the code checks the slot table or the active window
 * again after such calls.
 */
#include "shell/child_windows.h"

#include "engine/audit.h"
#include "platform/os/program_state.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "resources/commands.h"
#include "resources/messages/common.h"
#include "resources/messages/shell.h"
#include "resources/strings/shell.h"
#include "shell/child_kinds.h"
#include "shell/help.h"
#include "shell/hooks.h"
#include "shell/main_window.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/status_bar.h"

namespace vantrell {
namespace {

// Each slot belongs to its frame, and so outlives the closing of its window for a while.
std::array<ChildSlot*, kMaxChildWnds> slots{};
std::vector<ChildSlot*> stack;  // From the top down.
// Null while no window is active, also for a moment inside CloseChildWnd.
ChildSlot* activeChild = nullptr;
const StateReset reset = StateReset::ToStart(slots, stack, activeChild);

// Skips the test for an open window that SendToChild makes, which lets PIM_TEARDOWN reach a window
// whose slot is already empty. The kind must have a procedure; DISPLAYCHILDWINDOW sees to that
// before it creates a window.
bool Send(ChildSlot& child, const ChildMsg& message) {
  return FindChildKind(child.kind)->procedure(child, message);
}

// Sends whichever message a variant holds.
bool SendAlternative(ChildSlot& child, const auto& variant) {
  return std::visit([&](const auto& message) { return SendToChild(child, message); }, variant);
}

bool EditFocusedText(const ChildSlot& child, CommandId id) {
  const ui::Edit edit = ui::FocusedEdit();
  // The focus may be in an edit outside this window, which the command must leave alone.
  if (!child.frame.Contains(edit)) return false;
  switch (id) {
    case kCmdCut: edit.Cut(); return true;
    case kCmdCopy: edit.Copy(); return true;
    case kCmdPaste: edit.Paste(); return true;
    case kCmdClear: edit.ReplaceSelection({}); return true;
    default: return false;
  }
}

// The maximised window can only be restored or closed; every other can be anything but restored.
bool IsFrameCommandEnabled(const ChildSlot& child, CommandId id) {
  const bool maximized = IsChildMaximized() && activeChild == &child;
  switch (id) {
    case kCmdRestore: return maximized;
    case kCmdMove:
    case kCmdSize:
    case kCmdMaximize: return !maximized;
    default: return true;
  }
}

// Makes a window the active one without telling it yet.
void BringToTop(ChildSlot& child) {
  // The active window is changed before the frame is activated, so a request to activate that
  // comes back from the frame finds nothing left to do in ActivateChildWnd.
  ChildSlot* const previous = std::exchange(activeChild, &child);
  std::erase(stack, &child);
  stack.insert(stack.begin(), &child);
  // The maximised state passes to whichever window becomes active.
  if (IsChildMaximized()) MoveMaximizedState(&child);
  child.frame.Activate();
  SetStatusViewText({});
  EnableTopMenus();
  // The previous window is told last, when the lists, the frame and the menus already agree on the
  // new one.
  if (previous) SendToChild(*previous, PIM_ACTIVATE{false});
}

void TellActivated(ChildSlot& child) {
  // While the previous window handled its deactivation, another may have become active, or this
  // one may have closed.
  if (activeChild != &child) return;
  SendToChild(child, PIM_ACTIVATE{true});
  SendToChild(child, PIM_SHOWITEMCOUNT{});
}

ui::Size FirstClientSize(const ChildReq& request) {
  constexpr ui::Size kLeastCell{8, 16};
  const ui::FontMetrics font = ui::ScreenMetrics();
  const ui::Size chars = FindChildKind(request.kind)->chars;
  // A size in the request replaces the kind's own. Otherwise a Book of 78 by 24 characters gets at
  // least 624 by 384 pixels, because a cell counts as 8 by 16 or more.
  return request.size.value_or(
      ui::Size{chars.width * std::max(font.averageWidth, kLeastCell.width),
               chars.height * std::max(font.lineHeight, kLeastCell.height)});
}

ChildSlot& CreateChild(const ChildReq& request, ViewRec view, int number) {
  // Numbers of slots are used again but serials are not, so they give the order of opening.
  static int lastSerial = 0;
  const bool isNewView = IsViewKind(request.kind) && request.viewSlot == kNone;
  const auto owned =
      std::make_shared<ChildSlot>(ChildSlot{.owner = request.owner,
                                            .number = number,
                                            .serial = ++lastSerial,
                                            .kind = request.kind,
                                            .mode = request.mode,
                                            .viewSlot = request.viewSlot,
                                            .form = request.form,
                                            .view = std::move(view),
                                            .changed = isNewView ? kChangedNewView : 0U,
                                            .data = request.data});
  ChildSlot& child = *owned;
  child.frame = PimMainWnd.CreateFrame(
      SystemMenuItems(),
      {.activateWanted = [&child] { ActivateChildWnd(child); },
       .maximizeWanted = [&child] { RunFrameCommand(child, kCmdMaximize); },
       .closeWanted = [&child] { RunFrameCommand(child, kCmdClose); },
       .command =
           [number](CommandId id) {
             // Goes through the slot table, so a command that arrives after the window has closed
             // finds an empty slot and is dropped.
             if (slots[number]) RunFrameCommand(*slots[number], id);
           },
       .enabled = [&child](CommandId id) { return IsFrameCommandEnabled(child, id); }});
  // From here the frame keeps the slot object alive; until now the local pointer did.
  child.frame.Keep(owned);
  child.frame.SetIcon(FindChildKind(child.kind)->icon);
  child.client = child.frame.Client();
  // `activeChild` is still the window that was active before, and the new one is placed a step
  // away from it.
  PlaceNewChild(child, FirstClientSize(request), activeChild);
  slots[number] = &child;
  return child;
}

}  // namespace

ChildSlot* DISPLAYCHILDWINDOW(const ChildReq& request) {
  WriteAuditMsg(kStrAuditChildStart, static_cast<int>(request.kind));
  const ChildKindInfo* kind = FindChildKind(request.kind);
  // Covers both a number that is no kind and a kind whose procedure has not been registered.
  if (!kind || !kind->procedure) {
    ShowPimMsg(kMsgInternalError);
    return nullptr;
  }
  std::optional<ViewRec> view =
      IsViewKind(request.kind) ? shellHooks.loadViewRec(request) : ViewRec();
  // Without a view record the window is not opened, and no message is shown here.
  if (!view) return nullptr;
  // The request's filter takes the place of the one in the loaded view.
  view->filter = request.filter;
  // Takes the lowest free number.
  const auto free = std::ranges::find(slots, nullptr);
  if (free == slots.end()) {
    ShowPimMsg(kMsgTooManyWindows);
    return nullptr;
  }

  ChildSlot& child = CreateChild(request, std::move(*view), static_cast<int>(free - slots.begin()));
  RetitleChildren();
  child.frame.Show();
  BringToTop(child);
  Send(child, PIM_BUILDCHILD{request});
  // Connected after PIM_BUILDCHILD, so the procedure gets no event of the client pane before it
  // has built its contents. The size is then sent explicitly, as an earlier resize would not have
  // reached it.
  child.client.OnEvent([&child](const ui::Event& event) { return SendAlternative(child, event); });
  SendToChild(child, ui::Resized{child.client.ClientRect().Extent()});
  child.client.Invalidate();
  TellActivated(child);
  WriteAuditMsg(kStrAuditChildEnd);
  // The procedure may have closed the window while it was being built or activated.
  return child.IsOpen() ? &child : nullptr;
}

ChildSlot* ActiveChild() {
  return activeChild;
}

ChildSlot* FindChildSlot(const ui::Window& frame) {
  // Searches the stack, which a closing window has already left.
  const auto found =
      std::ranges::find(stack, frame, [](auto* child) { return ui::Window(child->frame); });
  return found == stack.end() ? nullptr : *found;
}

ChildSlot* ChildAtSlot(int number) {
  return number >= 0 && number < kMaxChildWnds ? slots[number] : nullptr;
}

std::vector<ChildSlot*> OpenChildren() {
  // A copy in the order of the slot numbers, so callers can go on through it while windows open or
  // close.
  std::vector<ChildSlot*> open(slots.begin(), slots.end());
  std::erase(open, nullptr);
  return open;
}

std::vector<ChildSlot*> ChildrenFromTop() {
  return stack;
}

bool SendToChild(ChildSlot& child, const ChildMsg& message) {
  // A closed window no longer holds its slot, which is empty or belongs to a newer window, and the
  // message is dropped.
  if (slots[child.number] != &child) return false;
  if (Send(child, message)) return true;
  // Editing the focused text is the fallback for a command that the procedure did not handle.
  const auto* command = std::get_if<PIM_COMMAND>(&message);
  return command && EditFocusedText(child, command->id);
}

void SendToChildren(const PimMsg& message) {
  for (ChildSlot* child : OpenChildren()) SendAlternative(*child, message);
  // Titles of item windows contain the category's name, which may have changed.
  if (std::holds_alternative<PIM_CLASSDEFCHANGED>(message)) RetitleChildren();
}

ChildState QueryChildState(ChildSlot& child) {
  ChildState state;
  // A window that does not answer leaves the defaults, by which nothing can be done.
  SendToChild(child, PIM_QUERYSTATE{state});
  return state;
}

void ActivateChildWnd(ChildSlot& child) {
  if (activeChild == &child || slots[child.number] != &child) return;
  SetHelpMode(false);
  BringToTop(child);
  TellActivated(child);
}

void ActivateNextChild() {
  if (stack.size() < 2) return;
  // Lowering the frame and rotating the stack keep the order on the screen and in the list alike:
  // A, B, C becomes B, C, A. The old window is still `activeChild`, so the activation below goes
  // through and tells it that it has lost its place.
  stack.front()->frame.Lower();
  std::ranges::rotate(stack, stack.begin() + 1);
  ActivateChildWnd(*stack.front());
}

void ActivatePrevChild() {
  // Undoes ActivateNextChild: B, C, A becomes A, B, C. With one window it is active already and
  // nothing happens.
  if (!stack.empty()) ActivateChildWnd(*stack.back());
}

void RunFrameCommand(ChildSlot& child, CommandId id) {
  if (id == kCmdSystemMenu) return child.frame.ShowSystemMenu();
  // True means that the command has been dealt with by an explanation and must not be carried out.
  if (ExplainInstead(id)) return;
  switch (id) {
    case kCmdMaximize: return MaximizeChild(child);
    case kCmdRestore: return RestoreMaxChild();
    case kCmdClose: return RequestCloseChild(child);
    case kCmdNextWindow: return ActivateNextChild();
    case kCmdMove: return IsChildMaximized() ? ui::Beep() : child.frame.BeginMove();
    case kCmdSize: return IsChildMaximized() ? ui::Beep() : child.frame.BeginSize();
    default: return;
  }
}

void CloseChildWnd(ChildSlot& child) {
  // Makes a second call for the same window do nothing, for instance one from its procedure during
  // PIM_TEARDOWN.
  if (slots[child.number] != &child) return;
  // The window leaves both lists before its procedure hears of the closing, so nothing run from
  // there can find or activate it.
  slots[child.number] = nullptr;
  std::erase(stack, &child);
  if (activeChild == &child) activeChild = nullptr;
  Send(child, PIM_TEARDOWN{});
  child.frame.Destroy();

  // Closing a window in the background changes neither the active one nor the menus. After the
  // active one, the next in the stack takes over; after the last, the maximised state is cleared.
  if (!activeChild && !stack.empty()) {
    ActivateChildWnd(*stack.front());
  } else if (!activeChild) {
    RestoreMaxChild();
    SetStatusViewText({});
    EnableTopMenus();
  }
  RetitleChildren();
}

bool QueryCloseChild(ChildSlot& child) {
  // A window that does not handle the question counts as willing to close.
  bool refused = false;
  SendToChild(child, PIM_QUERYCLOSE{refused});
  return !refused;
}

void RequestCloseChild(ChildSlot& child) {
  if (QueryCloseChild(child)) CloseChildWnd(child);
}

bool QueryCloseChildren() {
  // Stops at the first refusal and closes nothing itself, so the later windows are not asked.
  return std::ranges::all_of(ChildrenFromTop(),
                             [](auto* child) { return QueryCloseChild(*child); });
}

// Closes without asking, from the bottom up. The active window is at the front and goes last, so
// the others are not activated in turn on the way.
void CloseAllChildren() {
  while (!stack.empty()) CloseChildWnd(*stack.back());
}

}  // namespace vantrell
