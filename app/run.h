// The beginning and the end of a run.
#pragma once

#include <string>
#include <vector>

namespace vantrell {

// Everything up to the message loop. False when the run is over already, after a message.
[[nodiscard]] bool StartVantrell(const std::vector<std::string>& arguments);

// Asks every child window, and shuts down if all agree.
void CloseMainWindow();
// Closes the windows and the database without asking, and ends the message loop.
void ShutdownShell();

}  // namespace vantrell
