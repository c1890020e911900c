// Texts of the agent store, the engine and the agent log. A log text is numbered 2800 + the
// number of its message.
#pragma once

#include "resources/text.h"

namespace vantrell {

inline constexpr String kStrAgentFired{0, "Fired."};
inline constexpr String kStrUnknownAgent{6223, "(unknown)"};

inline constexpr String kStrLogCmdBarOrMenuTaken{
    2826, "Command Bar position is already in use or Agents Menu is full."};
inline constexpr String kStrLogNoTriggerMemory{2901,
                                               "Not enough memory to evaluate agent trigger."};
inline constexpr String kStrLogCannotSetTimer{2902, "Internal agent error: can't set timer."};
inline constexpr String kStrLogTriggerError{2903, "Internal agent trigger error."};
inline constexpr String kStrLogUnknownTimer{2904, "Unrecognized timer type."};
inline constexpr String kStrLogAlarmFilter{2905, "Unrecognized filter for item alarm."};
inline constexpr String kStrLogSummaryFilter{2907,
                                             "Unrecognized filter for field summary condition."};
inline constexpr String kStrLogSummaryValue{2908, "Unable to calculate field summary value."};
inline constexpr String kStrLogMenuFull{2909,
                                        "Agent menu full.  Cannot add menu pick for this agent."};
inline constexpr String kStrLogAlarmFields{
    2910, "Cannot set item alarm.  Unrecognized date or time field."};

// The alarm sound, in the program's section of win.ini.
inline constexpr String kStrKeyAlarm{292, "alarm"};
inline constexpr String kStrAlarmBeep{864, "Beep"};
inline constexpr String kStrAlarmOff{0, "off"};
inline constexpr String kStrAlarmOn{0, "on"};

// A line of Agent History: date, time, name and text.
inline constexpr String kStrHistoryLine{0, "%s\t%s\t%s: %s"};
inline constexpr String kStrHistoryHead{0, "%s\t%s\t%s:"};
inline constexpr String kStrHistoryMore{0, "\t\t%s"};

}  // namespace vantrell
