// Sections, keys and defaults of the ini files and the preferences.
#pragma once

#include "resources/text.h"

namespace vantrell {

// win.ini
inline constexpr String kStrKeyData{289, "data"};
inline constexpr String kStrSectionLetters{290, "Letters"};
inline constexpr String kStrKeyTutor{291, "tutor"};
inline constexpr String kStrKeyProgram{296, "program"};
inline constexpr String kStrKeyConfig{297, "config"};
inline constexpr String kStrKeyIcons{302, "icons"};
inline constexpr String kStrSectionPorts{396, "ports"};
// The position selects the port, counted from zero, so index 2 is "COM3:". The colon is part of
// the name.
inline constexpr String kStrPortNames[] = {
    {392, "COM1:"}, {393, "COM2:"}, {394, "COM3:"}, {395, "COM4:"}};

// data.ini
inline constexpr String kStrSectionSavedState{4316, "SavedState"};
// Part of the stored format: with another key name, a time saved earlier is no longer found.
inline constexpr String kStrKeyTimeOfExit{4317, "TimeOfExit"};
inline constexpr String kStrKeyFiredAlarms{0, "FiredAlarms"};
inline constexpr String kStrKeyLetterLogDir{6271, "LetterLogDir"};

inline constexpr String kStrDefaultLongDistancePrefix{378, "1"};
inline constexpr String kStrDefaultPhoneTemplate{398, "?(??\?)??\?-????"};

}  // namespace vantrell
