/*
 * Computes a tune as a wave file in memory, writes it to one fixed name in the temporary folder
 * and hands it to the first sound player that starts. If the file cannot be written or no player
 * starts, the system beep takes its place.
 */
#include "platform/devices/tones.h"

#include <cmath>
#include <numbers>

#include "platform/os/file.h"
#include "platform/os/program.h"
#include "platform/ui/application.h"

namespace vantrell {
namespace {

constexpr int kSampleRate = 22050;
constexpr double kVolume = 0.3 * 32767;
constexpr int kFadeSamples = 200;  // Against clicks at the ends of a note.

void PutLittleEndian(Bytes& out, uint32_t value, int size) {
  for (int byte = 0; byte < size; ++byte) out.push_back(static_cast<uint8_t>(value >> 8 * byte));
}

void PutText(Bytes& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

// A mono 16-bit wave file.
Bytes MakeWave(std::span<const Tone> tones) {
  Bytes samples;
  for (const Tone& tone : tones) {
    // A tone of 500 ms gives 11025 samples. The product is an int, so a single tone has to stay
    // below about 97 seconds.
    const int count = tone.milliseconds * kSampleRate / 1000;
    for (int n = 0; n < count; ++n) {
      // The gain climbs over the first 200 samples and falls over the last 200. A note shorter
      // than 400 samples does not reach full volume: with 100 samples it peaks at 0.25, at n = 50.
      const double fade =
          std::min({1.0, double(n) / kFadeSamples, double(count - n) / kFadeSamples});
      const double wave = std::sin(2 * std::numbers::pi * tone.frequency * n / kSampleRate);
      const auto value = static_cast<int16_t>(tone.frequency > 0 ? wave * fade * kVolume : 0);
      PutLittleEndian(samples, static_cast<uint16_t>(value), 2);
    }
  }
  Bytes wave;
  PutText(wave, "RIFF");
  // The RIFF size counts what follows this field: 36 bytes of header and then the samples.
  PutLittleEndian(wave, 36 + samples.size(), 4);
  PutText(wave, "WAVEfmt ");
  PutLittleEndian(wave, 16, 4);
  PutLittleEndian(wave, 1, 2);  // PCM.
  PutLittleEndian(wave, 1, 2);  // Mono.
  PutLittleEndian(wave, kSampleRate, 4);
  // Bytes a second, bytes a sample and bits a sample have to agree with the 16-bit mono data.
  PutLittleEndian(wave, kSampleRate * 2, 4);
  PutLittleEndian(wave, 2, 2);
  PutLittleEndian(wave, 16, 2);
  PutText(wave, "data");
  PutLittleEndian(wave, samples.size(), 4);
  wave.insert(wave.end(), samples.begin(), samples.end());
  return wave;
}

}  // namespace

void PlayTones(std::span<const Tone> tones) {
  const Path file = os::TempDir() / "vantrell-alarm.wav";
  if (os::ReplaceFile(file, MakeWave(tones))) {
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
      if (os::StartProgram({player, file}) == os::Launch::kStarted) return;
    }
  }
  ui::Beep();
}

}  // namespace vantrell
