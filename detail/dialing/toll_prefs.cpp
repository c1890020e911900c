// Toll Call Preferences.
#include "detail/dialing/dial_prefs.h"
#include "detail/dialing/exchanges.h"
#include "resources/dialogs/dialing.h"
#include "resources/messages/common.h"
#include "resources/strings/dialing.h"
#include "shell/messages.h"
#include "shell/prefs/pref_dialogs.h"

namespace vantrell {
namespace {

using namespace res::toll_prefs;

void FillExchanges(const Dialog& dlg) {
  const ExchangeSet listed = ReadExchangeIni();
  const ui::List table = dlg.List(kTable);
  const ui::List others = dlg.List(kOthers);
  // Every exchange from 101 to 999 goes into exactly one of the two lists, with its number as the
  // entry's data.
  for (int exchange = kFirstExchange; exchange <= kLastExchange; ++exchange) {
    (listed[exchange] ? table : others).Add(std::to_string(exchange), exchange);
  }
  table.Select(0);
  others.Select(0);
}

void OnMove(const Dialog& dlg, ControlId button, ControlId fromId, ControlId toId) {
  // Holds the two lists by value, since the button and the double click use it after this function
  // has returned.
  const auto move = [from = dlg.List(fromId), to = dlg.List(toId)] {
    if (RequireSelection(from)) MoveListEntry(from, from.Selected(), to);
  };
  dlg.On(button, move);
  dlg.OnDoubleClick(fromId, move);
}

bool SaveTollPrefs(const Dialog& dlg) {
  // Built from the table alone, so exchanges below 101 that the file held are gone after saving.
  ExchangeSet listed;
  const ui::List table = dlg.List(kTable);
  for (int index = 0; index < table.Count(); ++index) listed.set(table.DataAt(index));
  // The file goes first: if it cannot be written, the rule in the preferences stays as it was and
  // the dialog remains open.
  if (!WriteExchangeIni(listed))
    return Refuse(dlg, kTable, kMsgCannotWriteFile, kStrExchangeFile.text);

  PrefRec prefs = Prefs;
  prefs.phone.tollWhenListed = dlg.Combo(kRule).SelectedData() != 0;
  prefs.phone.tollIncludesAreaCode = dlg.Checked(kIncludeAreaCode);
  AdoptPrefs(prefs);
  return true;
}

}  // namespace

void MODIFYEXCHANGEDLG(Dialog& dlg) {
  const ui::Combo rule = dlg.Combo(kRule);
  // The data is the value of tollWhenListed: true makes the listed exchanges toll calls, false
  // makes all the others so.
  rule.Add(kStrExchangeIs, true);
  rule.Add(kStrExchangeIsNot, false);
  rule.SelectData(Prefs.phone.tollWhenListed);
  FillExchanges(dlg);
  dlg.Check(kIncludeAreaCode, Prefs.phone.tollIncludesAreaCode);

  OnMove(dlg, kAdd, kOthers, kTable);
  OnMove(dlg, kRemove, kTable, kOthers);
  dlg.On(kOk, [&] {
    if (SaveTollPrefs(dlg)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
