// The main window's life: its menus and bars, the splash, and the timers that are its own.
#pragma once

namespace vantrell {

void CreateMainWindow();
void DestroyMainWindow();

}  // namespace vantrell
