/*
 * Runs a call from the choice of a telephone field to the hang-up. DialNumber owns the modem and
 * the outcome; the dialog gets both by reference and writes its result into the outcome, which is
 * acted on after the line is released. A null modem passes through the same steps, so that the
 * dialog shows the number without anything being sent.
 */
#include "detail/dialing/dialer.h"

#include "detail/dialing/dial_command.h"
#include "detail/item_commands.h"
#include "engine/items/obj_fields.h"
#include "engine/schema/fields.h"
#include "engine/settings/prefs.h"
#include "engine/values/phone_mask.h"
#include "platform/devices/serial_port.h"
#include "platform/os/profile.h"
#include "platform/ui/application.h"
#include "resources/dialogs/dialing.h"
#include "resources/messages/dialing.h"
#include "resources/strings/dialing.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/timers.h"

namespace vantrell {
namespace {

constexpr int kWarningSeconds = 5;

using Modem = std::unique_ptr<dev::SerialPort>;  // Null when no port is chosen.

// Filled by the dialog and read by DialNumber once the dialog has closed.
struct DialOutcome {
  const Message* fault = nullptr;
  bool wantsLog = false;
};

struct Countdown {
  int seconds = 0;
  VTimer timer{};
};

Modem OpenDialPort(const ModemPrefs& modem) {
  const ui::WaitCursor wait;
  if (!IsPortListed(modem.port)) return nullptr;
  dev::LineSettings settings{modem.baud, modem.dataBits};
  if (modem.parity == Parity::kOdd) settings.parity = dev::LineSettings::kOddParity;
  if (modem.parity == Parity::kEven) settings.parity = dev::LineSettings::kEvenParity;
  // One and a half and two stop bits both ask for the long stop.
  settings.longStop = modem.stopBits != StopBits::kOne;
  return dev::SerialPort::Open(modem.port, settings);
}

void HangUpModem(Modem& modem) {
  // The hang-up string needs the port still open, so it is written before the reset.
  if (modem) modem->Write(kStrModemHangUp);
  modem.reset();
}

DialCommand SendDialString(const Modem& modem, std::string_view number) {
  DialCommand dial = MakeDialCommand(number, ReadExchangeIni());
  // A faulty command is not written, and without a modem a good one counts as sent.
  if (!dial.fault && modem && !modem->Write(dial.command)) dial.fault = &kMsgModemNotResponding;
  return dial;
}

void DIALPHONEDLG(Dialog& dlg, const Modem& modem, const std::string& shown, DialOutcome& outcome) {
  using namespace res::dial;
  auto& countdown = dlg.Make<Countdown>(Prefs.modem.timeoutSeconds);
  if (modem) dlg.Label(kLead).SetText(kStrIsDialing);
  dlg.Label(kNoPort).Show(!modem);
  dlg.Label(kNumber).SetText(shown);
  dlg.Label(kCountdown).SetText(std::to_string(countdown.seconds));

  // The handlers outlive this function, so what they refer to must last as long as the dialog:
  // `modem` and `outcome` belong to DialNumber.
  AddVTimer(countdown.timer, kVTimerTick, [&] {
    dlg.Label(kCountdown).SetText(std::to_string(--countdown.seconds));
    if (modem && modem->Failed()) outcome.fault = &kMsgModemNotResponding;
    // Tested after the count goes down and before the beep: the last five seconds beep at 5, 4, 3,
    // 2 and 1, and at 0 the dialog closes silently.
    if (outcome.fault || countdown.seconds <= 0) return dlg.End(ui::kDialogCancelled);
    if (countdown.seconds <= kWarningSeconds) ui::Beep();
  });
  dlg.On(kLog, [&] {
    outcome.wantsLog = true;
    dlg.End(ui::kDialogAccepted);
  });
}

void SELECTPHONEFIELDDLG(Dialog& dlg, const ClassNum& category,
                         const std::vector<FldNum>& candidates, std::optional<FldNum>& chosen) {
  using namespace res::select_phone;
  const ui::List list = dlg.List(kFields);
  for (const FldNum field : candidates) list.Add(GetFldDispName(category, field), field);
  FocusFirstListEntry(list);

  // The list is captured by value because the local one is gone when a button is pressed. `chosen`
  // is set only here, so leaving the dialog in another way keeps it empty.
  const auto dial = [&dlg, &chosen, list] {
    if (!RequireSelection(list)) return;
    chosen = list.SelectedData();
    dlg.End(ui::kDialogAccepted);
  };
  dlg.On(kOk, dial);
  dlg.OnDoubleClick(kFields, dial);
}

// Empty when there is nothing in it to dial.
std::string StoredNumber(ObjRef item, FldNum field) {
  const std::string_view number = GetObjFldStr(item.category, item.item, field).value_or("");
  // The stripped form serves the test only. The text is returned with its marks, which
  // MakeDialCommand needs to find the groups.
  return StripPhoneToAlnum(number).empty() ? std::string() : std::string(number);
}

}  // namespace

void DialNumber(std::string_view number, ObjRef item) {
  Modem modem;
  if (const int port = Prefs.modem.port; port != kNone) {
    modem = OpenDialPort(Prefs.modem);
    // Reached for a port that win.ini does not list as well as for one that does not open.
    if (!modem) return ShowPimMsg(kMsgCannotAccessDevice, kStrPortNames[port].text);
  }
  const DialCommand dial = SendDialString(modem, number);
  DialOutcome outcome{dial.fault};
  if (!dial.fault) DISPLAYDLGPARAM(res::dial::kDialog, DIALPHONEDLG, modem, dial.shown, outcome);
  // Comes before the messages and the log entry, so that the line is not held while the user
  // reads, and also runs when the command had a fault.
  HangUpModem(modem);
  if (outcome.fault) ShowPimMsg(*outcome.fault);
  if (outcome.wantsLog) OpenPhoneLogObj(item);
}

void DialFromView(ObjRef item, const std::vector<FldNum>& fields) {
  std::vector<FldNum> candidates = fields;
  std::erase_if(candidates, [&](FldNum field) { return StoredNumber(item, field).empty(); });
  if (candidates.empty()) return ShowPimMsg(kMsgItemHasNoNumber);
  const std::optional<FldNum> chosen = SelectPhoneField(item.category, candidates);
  if (!chosen) return;
  // Read again after the question, and tested again before dialing.
  const std::string number = StoredNumber(item, *chosen);
  if (number.empty()) return ShowPimMsg(kMsgSelectItemWithNumber);
  DialNumber(number, item);
}

std::optional<FldNum> SelectPhoneField(ClassNum category, const std::vector<FldNum>& candidates) {
  if (candidates.size() == 1) return candidates.front();
  std::optional<FldNum> chosen;
  DISPLAYDLGPARAM(res::select_phone::kDialog, SELECTPHONEFIELDDLG, category, candidates, chosen);
  return chosen;
}

bool IsPortListed(int port) {
  // The number indexes the names directly, so kNone must be ruled out before the call. An entry
  // with an empty value counts as not listed.
  return !os::WinIni(kStrSectionPorts).Text(kStrPortNames[port]).empty();
}

}  // namespace vantrell
