/*
 * Three dialog procedures fill their controls from the global Prefs and register handlers for
 * later events. On OK, a handler copies Prefs, overwrites the fields its dialog shows and hands
 * the copy to AdoptPrefs, which stores it and announces changes that affect dates. The to-do
 * choices take a separate way, through ReadToDoPrefs and WriteToDoPrefs. Lists are filled first
 * and get their None entry and selection afterwards, because filling empties them.
 */
#include "shell/prefs/pref_dialogs.h"

#include "engine/broadcast.h"
#include "engine/schema/class_table.h"
#include "engine/settings/todo_prefs.h"
#include "engine/values/date.h"
#include "platform/os/text.h"
#include "resources/dialogs/preferences.h"
#include "resources/messages/common.h"
#include "resources/messages/preferences.h"
#include "resources/strings/common.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

constexpr int kFirstYearWindow = 1910;
constexpr int kLastYearWindow = 1980;
constexpr int kYearWindowStep = 10;
constexpr int kYearsInWindow = 100;
constexpr int kMinutesDigits = 2;

// None goes in at index 0, so the fallback Select(0) lands on it. A stored number that is no
// longer in the list therefore shows as None.
void OfferNoneAndSelect(const ui::Combo& list, int chosen) {
  list.Insert(0, kStrNone, kNone);
  if (list.SelectData(chosen) < 0) list.Select(0);
}

void FillClassChoice(const ui::Combo& list, ClassNum chosen) {
  FillClassList(list, ClassKinds::kAll);
  OfferNoneAndSelect(list, chosen);
}

// Runs when the dialog opens and again at each change of category, since the field slots belong to
// one category. Without a category the three combos get neither a None entry nor a selection, and
// are disabled.
void FillToDoFields(const Dialog& dlg, const ToDoPrefs& toDo) {
  using namespace res::calendar_prefs;
  const auto fill = [&](ControlId id, std::initializer_list<FldType> types, FldNum chosen) {
    FillFldListByType(dlg.Combo(id), GetClassFlds(toDo.category), types);
    if (toDo.category != kNone) OfferNoneAndSelect(dlg.Combo(id), chosen);
    dlg.Control(id).Enable(toDo.category != kNone);
  };
  fill(kDateField, {FldType::kDate}, toDo.dueDate);
  fill(kFirstField, {FldType::kRadioGroup, FldType::kCheckBox}, toDo.priority);
  fill(kSecondField, {FldType::kRadioGroup, FldType::kCheckBox}, toDo.completed);
}

// Offers the windows from 1910 - 2009 to 1980 - 2079 and selects the first that starts at or after
// the stored year: 1925 gives 1930 - 2029. A stored year outside 1905 to 2083 is replaced by the
// default before the search.
void FillYearWindows(const ui::Combo& list) {
  constexpr int kLeastStored = 1905;
  constexpr int kMostStored = 2083;
  const int stored = Prefs.yearWindow < kLeastStored || Prefs.yearWindow > kMostStored
                         ? kDefaultYearWindow
                         : Prefs.yearWindow;
  for (int first = kFirstYearWindow; first <= kLastYearWindow; first += kYearWindowStep) {
    const int index = list.Add(Format("%d - %d", first, first + kYearsInWindow - 1), first);
    if (list.Selected() < 0 && first >= stored) list.Select(index);
  }
  // A stored year from 1981 to 2083 is within the accepted range but later than the last window's
  // start, so the loop selects nothing.
  if (list.Selected() < 0) list.SelectData(kDefaultYearWindow);
}

// Both checks come before anything is copied, so a refusal leaves Prefs as it was and the dialog
// open. The minutes are checked even when automatic minimizing is off.
bool SaveOtherPrefs(const Dialog& dlg) {
  using namespace res::other_prefs;
  const std::string minutes = dlg.Edit(kMinutes).Text();
  // all_of also holds for an empty text, which is thus left to the next check.
  if (!std::ranges::all_of(minutes, IsDigit)) return Refuse(dlg, kMinutes, kMsgMinutesNotDigits);
  if (LeadingInt(minutes) < 1) return Refuse(dlg, kMinutes, kMsgMinutesOutOfRange);

  // Starting from the current values keeps the preferences that this dialog does not show.
  PrefRec prefs = Prefs;
  prefs.continuousEntry = dlg.Checked(kContinuous);
  prefs.enterActsAsTab = dlg.Checked(kEnterAsTab);
  prefs.autoMinimize = dlg.Checked(kAutoMinimize);
  prefs.autoMinimizeMinutes = LeadingInt(minutes);
  prefs.turnNames = dlg.Checked(kTurnNames);
  prefs.confirmDeletes = dlg.Checked(kConfirmDelete);
  prefs.yearWindow = dlg.Combo(kYearRange).SelectedData();
  AdoptPrefs(prefs);
  // Takes no arguments, so it has to follow AdoptPrefs, when Prefs holds the new minutes.
  RestartAutoMinimize();
  return true;
}

}  // namespace

void AdoptPrefs(const PrefRec& prefs) {
  if (prefs == Prefs) return;
  // Compared before the assignment below, after which old and new would be equal and no change
  // would be seen.
  const bool datesChange =
      prefs.yearWindow != Prefs.yearWindow || prefs.firstWeekday != Prefs.firstWeekday;
  Prefs = prefs;
  SavePrefs(true);
  // Sent after Prefs is replaced, so that receivers such as the status bar repaint with the new
  // values.
  if (datesChange) BroadcastPimMsg(PIM_INTLCHANGED{});
}

void CUSTOMCALDLG(Dialog& dlg) {
  using namespace res::calendar_prefs;
  for (int day = 0; day < kDaysPerWeek; ++day) dlg.Combo(kWeekStart).Add(WeekdayName(day), day);
  dlg.Combo(kWeekStart).SelectData(Prefs.firstWeekday);
  const ToDoPrefs toDo = ReadToDoPrefs();
  FillClassChoice(dlg.Combo(kCategory), toDo.category);
  FillToDoFields(dlg, toDo);

  // Only the category is passed on; the field choices made for the former category are dropped, as
  // their slots mean nothing in another one.
  dlg.On(kCategory, [&] { FillToDoFields(dlg, {dlg.Combo(kCategory).SelectedData()}); });
  dlg.On(kOk, [&] {
    const auto chosen = [&](ControlId id) { return dlg.Combo(id).SelectedData(); };
    PrefRec prefs = Prefs;
    prefs.firstWeekday = chosen(kWeekStart);
    AdoptPrefs(prefs);
    // A failed write is reported, but the dialog closes all the same, and the first weekday has
    // been adopted by then.
    if (!WriteToDoPrefs(
            {chosen(kCategory), chosen(kDateField), chosen(kFirstField), chosen(kSecondField)})) {
      ShowPimMsg(kMsgPrefsNotSaved);
    }
    dlg.End(ui::kDialogAccepted);
  });
}

void SELECTLOGDLG(Dialog& dlg) {
  using namespace res::log_prefs;
  FillClassChoice(dlg.Combo(kPhoneLog), Prefs.phoneLogCategory);
  FillClassChoice(dlg.Combo(kLetterLog), Prefs.letterLogCategory);
  dlg.On(kOk, [&] {
    PrefRec prefs = Prefs;
    prefs.phoneLogCategory = dlg.Combo(kPhoneLog).SelectedData();
    prefs.letterLogCategory = dlg.Combo(kLetterLog).SelectedData();
    AdoptPrefs(prefs);
    dlg.End(ui::kDialogAccepted);
  });
}

void CUSTOMMISCDLG(Dialog& dlg) {
  using namespace res::other_prefs;
  // The two controls show one flag; saving reads only kContinuous.
  dlg.Check(Prefs.continuousEntry ? kContinuous : kSingle);
  dlg.Check(kEnterAsTab, Prefs.enterActsAsTab);
  dlg.Check(kAutoMinimize, Prefs.autoMinimize);
  dlg.Edit(kMinutes).Set(std::to_string(Prefs.autoMinimizeMinutes), kMinutesDigits);
  dlg.Control(kMinutesRow).Enable(Prefs.autoMinimize);
  dlg.Check(kTurnNames, Prefs.turnNames);
  dlg.Check(kConfirmDelete, Prefs.confirmDeletes);
  FillYearWindows(dlg.Combo(kYearRange));
  dlg.Focus(kOk);

  dlg.On(kAutoMinimize, [&] { dlg.Control(kMinutesRow).Enable(dlg.Checked(kAutoMinimize)); });
  dlg.On(kOk, [&] {
    if (SaveOtherPrefs(dlg)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
