// What an installer would do, done by the program the first time that a user starts it.
#pragma once

namespace vantrell {

// Unless win.ini knows the program already: makes the program directory with an empty database
// and a place for the tutorial, and writes win.ini with the host's conventions. When that cannot
// be done, it takes back what it made, so that the next start begins afresh, says why and gives
// false.
[[nodiscard]] bool SetUpFirstStart();

}  // namespace vantrell
