// Modem Setting Preferences.
#include <array>

#include "detail/dialing/dial_prefs.h"
#include "detail/dialing/dialer.h"
#include "platform/os/text.h"
#include "resources/dialogs/dialing.h"
#include "resources/messages/dialing.h"
#include "resources/strings/common.h"
#include "shell/messages.h"
#include "shell/prefs/pref_dialogs.h"

namespace vantrell {
namespace {

using namespace res::modem_prefs;

constexpr std::array kBaudRates{110, 300, 1200, 2400, 4800, 9600, 19200, 38400};
constexpr int kMaxBaud = 65535;
constexpr int kMinDataBits = 4;
constexpr int kMinTimeOut = 5;
constexpr int kMaxTimeOut = 60;
constexpr int kTimeOutDigits = 2;

// Each in the order of the values that its buttons stand for.
constexpr std::initializer_list<ControlId> kDataBits{kBits4, kBits5, kBits6, kBits7, kBits8};
constexpr std::initializer_list<ControlId> kStopBits{kStopOne, kStopOneAndAHalf, kStopTwo};
constexpr std::initializer_list<ControlId> kParities{kNoParity, kOdd, kEven};
constexpr std::initializer_list<ControlId> kSpeakers{kSpeakerOn, kSpeakerOff, kSpeakerOffDialing};

void FillBaudRates(const ui::Combo& list) {
  for (const int rate : kBaudRates) list.Add(std::to_string(rate), rate);
  const int baud = Prefs.modem.baud;
  // A stored rate outside the table, such as 14400, gets an entry of its own, so that opening and
  // saving the dialog keeps it.
  if (list.SelectData(baud) < 0) list.Select(list.Add(std::to_string(baud), baud));
}

// A port that win.ini no longer lists is given up at once, whatever becomes of the dialog.
void FillPorts(const ui::Combo& list) {
  list.Add(kStrNone, kNone);
  for (int port = 0; port < kModemPorts; ++port) {
    // The port number travels as the entry's data, since positions shift when ports are left out:
    // if port 2 alone is listed, it stands at position 1.
    if (IsPortListed(port)) list.Add(kStrPortNames[port], port);
  }
  if (list.SelectData(Prefs.modem.port) >= 0) return;
  list.SelectData(kNone);
  PrefRec prefs = Prefs;
  prefs.modem.port = kNone;
  AdoptPrefs(prefs);
}

// Works on a copy that is adopted at the end, so a refused entry leaves all the preferences as
// they were.
bool SaveModemPrefs(const Dialog& dlg) {
  PrefRec prefs = Prefs;
  ModemPrefs& modem = prefs.modem;
  // Takes the text and not the selected entry's data, so a typed rate counts. Text that is no
  // number becomes 0 and is refused by the range check.
  modem.baud = ParseInt(dlg.Combo(kBaud).Text()).value_or(0);
  if (modem.baud < 1 || modem.baud > kMaxBaud) return Refuse(dlg, kBaud, kMsgBadBaudRate, kMaxBaud);
  modem.timeoutSeconds = ParseInt(dlg.Edit(kTimeOut).Text()).value_or(0);
  // 5 and 60 are both accepted; an empty edit becomes 0 and is refused.
  if (modem.timeoutSeconds < kMinTimeOut || modem.timeoutSeconds > kMaxTimeOut) {
    return Refuse(dlg, kTimeOut, kMsgBadTimeOut);
  }
  modem.port = dlg.Combo(kPort).SelectedData();
  modem.pulse = dlg.Checked(kPulse);
  // The first button is index 0 and stands for 4 bits, the last is index 4 and stands for 8.
  modem.dataBits = kMinDataBits + dlg.CheckedIndex(kDataBits);
  modem.stopBits = static_cast<StopBits>(dlg.CheckedIndex(kStopBits));
  modem.parity = static_cast<Parity>(dlg.CheckedIndex(kParities));
  modem.speaker = static_cast<Speaker>(dlg.CheckedIndex(kSpeakers));
  AdoptPrefs(prefs);
  return true;
}

}  // namespace

void CUSTOMDIALDLG(Dialog& dlg) {
  const ModemPrefs& modem = Prefs.modem;
  FillPorts(dlg.Combo(kPort));
  FillBaudRates(dlg.Combo(kBaud));
  dlg.Edit(kTimeOut).Set(std::to_string(modem.timeoutSeconds), kTimeOutDigits);
  dlg.Check(modem.pulse ? kPulse : kTone);
  dlg.CheckIndex(kDataBits, modem.dataBits - kMinDataBits);
  // A stored size outside 4 to 8 checks no button. Without this default, saving would work from a
  // negative index.
  if (dlg.CheckedIndex(kDataBits) < 0) dlg.Check(kBits8);
  dlg.CheckIndex(kStopBits, static_cast<int>(modem.stopBits));
  dlg.CheckIndex(kParities, static_cast<int>(modem.parity));
  dlg.CheckIndex(kSpeakers, static_cast<int>(modem.speaker));
  dlg.On(kOk, [&] {
    // The dialog stays open after a refusal.
    if (SaveModemPrefs(dlg)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
