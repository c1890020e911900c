/*
 * Turns the alarm setting into sound: the text is parsed into notes, each note becomes a frequency
 * and a duration, and the tones are played together as one list. The parser's result has three
 * meanings that SoundRuleAlarm() keeps apart: no value is the beep, an empty list is silence, and
 * anything else is a tune.
 */
#include <cmath>

#include "agents/log/agent_log.h"
#include "engine/settings/ini_files.h"
#include "platform/devices/tones.h"
#include "platform/os/text.h"
#include "platform/ui/application.h"
#include "resources/strings/agents.h"

namespace vantrell {
namespace {

constexpr int kMaxAlarmSetting = 255;
constexpr int kWholeNoteMillis = 2000;  // At 120 quarter notes a minute.
constexpr int kTunedNote = 46;          // 440 Hz; note 37 is middle C.
constexpr int kOnDots = 3;
constexpr int kListDots = 6;
constexpr std::array<int, 3> kOnNotes{25, 32, 37};
constexpr int kOnLength = 4;

// A note of `length` (4 a quarter, 8 an eighth) with its dots; note 0 is a rest.
Tone ToTone(int note, int length, int dots) {
  // No dots give 1, one dot 1.5 and three dots 1.875 times the plain length.
  const double dotted = 2 - std::pow(0.5, dots);
  // Twelve semitones double the frequency: note 46 gives 440 Hz, note 34 gives 220.
  const double frequency = note > 0 ? 440 * std::pow(2, (note - kTunedNote) / 12.0) : 0;
  // A quarter with three dots lasts 2000 * 1.875 / 4 = 937 ms, the fraction dropped. The length
  // must not be 0; the parser lets only positive ones through.
  return {frequency, static_cast<int>(kWholeNoteMillis * dotted / length)};
}

}  // namespace

std::optional<std::vector<AlarmNote>> ParseAlarmSetting(std::string_view value) {
  std::vector<AlarmNote> notes;
  if (value.empty() || StartsWithNoCase(value, kStrAlarmBeep)) return std::nullopt;
  if (StartsWithNoCase(value, kStrAlarmOff)) return notes;
  if (StartsWithNoCase(value, kStrAlarmOn)) {
    for (const int note : kOnNotes) notes.push_back({note, kOnLength, kOnDots});
    return notes;
  }
  std::vector<int> numbers;
  for (size_t at = 0; at < value.size();) {
    // Without a further separator the number runs to the end of the text. Separators in a row give
    // an empty piece, which is skipped.
    const size_t end = std::min(value.find_first_of(" ,", at), value.size());
    if (end > at) numbers.push_back(std::atoi(std::string(value.substr(at, end - at)).c_str()));
    at = end + 1;
  }
  // The length comes first in the text: "4 37 8 0" is a quarter of note 37, then an eighth rest. A
  // length of 0 or less ends the tune, and an odd last number is ignored.
  for (size_t at = 0; at + 1 < numbers.size() && numbers[at] > 0; at += 2) {
    notes.push_back({numbers[at + 1], numbers[at], kListDots});
  }
  return notes;
}

void SoundRuleAlarm() {
  const std::string value = AppIni().Text(kStrKeyAlarm).substr(0, kMaxAlarmSetting);
  const std::optional<std::vector<AlarmNote>> notes = ParseAlarmSetting(value);
  if (!notes) return ui::Beep();
  if (notes->empty()) return;
  std::vector<Tone> tones;
  for (const AlarmNote& note : *notes) tones.push_back(ToTone(note.note, note.length, note.dots));
  PlayTones(tones);
}

}  // namespace vantrell
