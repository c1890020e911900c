// Short tunes, synthesised and handed to the host's sound player; without one, the system beep.
// Playing never blocks.
#pragma once

#include <span>

namespace vantrell {

struct Tone {
  double frequency = 0;  // In hertz; 0 is a rest.
  int milliseconds = 0;
};

void PlayTones(std::span<const Tone> tones);

}  // namespace vantrell
