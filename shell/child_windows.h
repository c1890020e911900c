// The table of the at most nine open child windows.
#pragma once

#include <string>
#include <vector>

#include "shell/child_window.h"

namespace vantrell {

inline constexpr int kMaxChildWnds = 9;

// app/ names the procedure of each kind.
void RegisterChildKind(ChildKind kind, ChildProc procedure);

// Opens a window and makes it the active one. Null when that failed, after a message.
ChildSlot* DISPLAYCHILDWINDOW(const ChildReq& request);

ChildSlot* ActiveChild();
ChildSlot* FindChildSlot(const ui::Window& frame);  // Null once the window is closed.
ChildSlot* ChildAtSlot(int number);
// In slot order. A window may close while the list is walked; its slot then stays valid.
std::vector<ChildSlot*> OpenChildren();

std::vector<ChildSlot*> ChildrenFromTop();  // The active one first.

bool SendToChild(ChildSlot& child, const ChildMsg& message);  // Nothing reaches a closed window.
void SendToChildren(const PimMsg& message);
ChildState QueryChildState(ChildSlot& child);

void ActivateChildWnd(ChildSlot& child);
void ActivateNextChild();
void ActivatePrevChild();

// A command of the window's system menu.
void RunFrameCommand(ChildSlot& child, CommandId id);

void CloseChildWnd(ChildSlot& child);      // At once, without asking.
bool QueryCloseChild(ChildSlot& child);    // Whether the window agrees to close.
void RequestCloseChild(ChildSlot& child);  // As its close box does: asks, then closes.
bool QueryCloseChildren();
void CloseAllChildren();

std::string_view ChildKindName(ChildKind kind);
// Renews the titles and the Window menu after a view or a category got another name.
void RetitleChildren();
// A saved view was deleted: the windows that show it now show a new view.
void DetachViewSlot(ViewNum view);

// Gives the client area another size, as far as the work area allows.
void ResizeChild(ChildSlot& child, ui::Size client);
bool IsChildMaximized();
void MaximizeChild(ChildSlot& child);  // Restores when a window is maximised already.
void RestoreMaxChild();
void FitMaxChild();
void TileChildren();
void CascadeChildren();

// For the table itself, when it opens a window and when another becomes the active one.
void PlaceNewChild(ChildSlot& child, ui::Size client, const ChildSlot* after);
void MoveMaximizedState(ChildSlot* to);

}  // namespace vantrell
