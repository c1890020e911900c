// The agent log, agentlog.pim: what the agents did and what went wrong, written while nobody
// watches. Every firing logs "Fired."; every failure a numbered text (kStrLog... in resources/
// strings/agents.h and the actions' own). The Agent History dialog shows it and follows it. This
// is also where the agents' alarm sound is.
//
// agentlog.pim: the data-file signature, then entries of kStoredSize bytes, oldest first. It holds
// at most kMaxAgentLogEntries + 1 entries; before one is added to a fuller file, the last half
// are moved to the front.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"
#include "resources/text.h"

namespace vantrell {

inline constexpr int kMaxAgentLogEntries = 100;
inline constexpr int kKeptAgentLogEntries = 50;

struct AgentLogRec {
  static constexpr size_t kStoredSize = 115;
  static constexpr int kMaxText = 79;

  DayNum day = kNoDate;
  MinOfDay time = 0;
  std::string name;  // Of the agent.
  std::string text;  // Cut to kMaxText bytes between whole characters, of a carried run too.
};

// Logs a text under the agent's name ("(unknown)" for kNone or an agent that cannot be read).
// `argument` fills the text's "%s". Logging never shows a message; an entry that cannot be
// written is lost.
void LogRuleMsg(int agent, const String& text);
void LogRuleMsgStr(int agent, const String& text, std::string_view argument);
[[nodiscard]] bool WriteAgentLog(std::string_view name, std::string_view text);
// Every entry, oldest first, up to the first that cannot be read whole.
std::vector<AgentLogRec> ReadAgentLog();

// Agent History (command kCmdAgentHistory), which follows the log while it is open.
void AgentHistoryCmd();
void ReloadAgentHistory();  // When it is open.

// The sound of the alarm= setting of the program's section of win.ini: the warning beep (empty,
// or "Beep..."), nothing ("off..."), three notes ("on..."), or pairs of a length and a note.
struct AlarmNote {
  int note = 0;    // From 1, in semitones; 37 is middle C and 0 a rest.
  int length = 4;  // 1 a whole note, 4 a quarter.
  int dots = 0;

  bool operator==(const AlarmNote&) const = default;
};
// Nothing for the warning beep.
std::optional<std::vector<AlarmNote>> ParseAlarmSetting(std::string_view value);
void SoundRuleAlarm();

}  // namespace vantrell
