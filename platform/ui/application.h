// The toolkit's life, the message loop, and what belongs to no one window.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/os/code_page.h"
#include "platform/ui/picture.h"
#include "platform/ui/window.h"

namespace vantrell::ui {

// Must outlive every window, canvas and font measurement.
class Application {
 public:
  Application(std::string_view name, Icon icon);
  Application(const Application&) = delete;
  ~Application();

 private:
  struct Toolkit;
  std::unique_ptr<Toolkit> toolkit_;
};

void RunMessageLoop();
void QuitMessageLoop();

// Runs an action from the message loop, after those posted before it. With a window, the action
// is dropped if that is destroyed first.
void Post(Action action);
void Post(const Window& window, Action action);

// Deals with everything that is waiting, from inside long work.
void PumpMessages();

// Calls an action again and again until stopped or destroyed. It follows the test clock.
class Timer {
 public:
  struct State;

  Timer();
  Timer(const Timer&) = delete;
  ~Timer();

  void Start(int milliseconds, Action action);
  void Stop();

 private:
  std::unique_ptr<State> state_;
};

// Shows the hourglass while it lives.
class [[nodiscard]] WaitCursor {
 public:
  WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  ~WaitCursor();
};

void SetHelpCursor(bool shown);
void Beep();
// A menu stands open, and holds the mouse and the keys until it closes.
bool MenuIsOpen();

// Sees every key pressed in a modal dialog or a message box first.
void OnKeyInDialogs(KeyProc procedure);
// Called on every key and mouse movement.
void OnUserActivity(Action action);

Rect ScreenRect();     // The part of the screen that windows may use.
Size ScreenSize();     // The whole screen, the desktop's own panels included.
int ScrollBarWidth();  // Of a vertical scroll bar in the host's style.
std::string DisplayDescription();

bool ClipboardHasText();
bool ClipboardHasImage();
os::Converted ClipboardText();
Image ClipboardImage();
void SetClipboardText(std::string_view text);
void SetClipboardImage(const Image& image);

// The conventions of the host's locale, as the keys and values of the section [intl].
std::vector<std::pair<std::string, std::string>> HostIntlSettings();

}  // namespace vantrell::ui
