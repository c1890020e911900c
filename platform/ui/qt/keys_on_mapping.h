// A window that is shown before a window manager starts, as at a login where the program starts
// with the session, is taken into the manager's frame: unmapped and mapped again. It comes back
// without the keys, though Qt may not hear of it, and the manager gives them to no window. So each
// top-level window asks for the keys again when it is mapped again while it should have them:
//
// - while a modal dialog or box is open, the one on top;
// - otherwise the window that had the keys when it was unmapped, or, while no window of the
//   program has had them yet, the main window.
//
// A window that had lost the keys to another program leaves them there.
#pragma once

class QObject;

namespace vantrell::ui {

// For every top-level window of the application, for as long as `application` lives.
void KeepTheKeysAcrossMapping(QObject* application);

}  // namespace vantrell::ui
