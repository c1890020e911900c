// The preferences of the open database, kept whole in its boot.mlw.
#pragma once

#include <string>

#include "engine/types.h"
#include "platform/os/program_state.h"
#include "resources/strings/settings.h"

namespace vantrell {

enum class StopBits : uint8_t { kOne, kOneAndAHalf, kTwo };
enum class Parity : uint8_t { kNone, kOdd, kEven };
enum class Speaker : uint8_t { kOn, kOff, kOffWhileDialing };
enum class PhoneStart : uint8_t { kCountryCode, kAreaCode, kBaseFormat, kFirstPosition };

inline constexpr int kDefaultYearWindow = 1930;
inline constexpr int kModemPorts = 4;
inline constexpr int kMaxPhoneTemplate = 79;
inline constexpr int kMaxDialPrefix = 12;  // Also of the access code.
inline constexpr int kMaxLocalCode = 33;

struct ModemPrefs {
  int port = 0;  // COM1 to COM4 as 0 to 3, or kNone.
  int baud = 2400;
  int dataBits = 8;
  StopBits stopBits = StopBits::kOne;
  Parity parity = Parity::kNone;
  bool pulse = false;
  Speaker speaker = Speaker::kOn;
  int timeoutSeconds = 30;
  std::string accessCode;  // Dialed first, for an outside line.

  bool operator==(const ModemPrefs&) const = default;
};

struct PhonePrefs {
  std::string mask = kStrDefaultPhoneTemplate.str();  // The telephone template.
  PhoneStart start = PhoneStart::kAreaCode;
  bool tollDialing = false;
  bool tollIncludesAreaCode = false;
  bool tollWhenListed = true;  // A call is long distance when its exchange is (not) in the table.
  std::string areaCode;
  std::string countryCode;
  std::string longDistancePrefix = kStrDefaultLongDistancePrefix.str();
  std::string internationalPrefix;

  bool operator==(const PhonePrefs&) const = default;
};

struct PrefRec {
  static constexpr size_t kStoredSize = 253;

  bool continuousEntry = false;
  bool enterActsAsTab = false;
  bool confirmDeletes = true;
  bool turnNames = true;  // Letters and DDE reverse "Last, First".

  bool showCommandBar = true;
  bool showStatusBar = true;
  bool showViewBar = true;
  bool viewBarLabels = true;
  bool autoMinimize = false;
  int autoMinimizeMinutes = 10;

  int yearWindow = kDefaultYearWindow;  // The first of the years that two digits stand for.
  int firstWeekday = 0;                 // Of calendars; 0 is Sunday.
  ClassNum phoneLogCategory = kNone;
  ClassNum letterLogCategory = kNone;

  ModemPrefs modem;
  PhonePrefs phone;

  bool operator==(const PrefRec&) const = default;
};

// Holds the defaults until ReadPrefs() is called.
inline PrefRec Prefs;
inline const StateReset prefsReset = StateReset::ToStart(Prefs);

// A missing or short file gives the defaults, which are then written.
void ReadPrefs();
// Does nothing while NoDatabase is set. With `report`, a failure is shown to the user.
bool SavePrefs(bool report);

}  // namespace vantrell
