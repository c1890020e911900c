/*
 * Runs the two dialogs that ask for the date range of a recurring series, the first of them for
 * its rule too. Picking a frequency refills the operand lists, and OK reads everything back. The
 * data behind the list entries changes its meaning with the frequency, so FillOrdinals() and
 * FillDays() must agree with ReadRule(). A refused entry keeps the dialog open.
 */
#include "detail/recurring/range_dialogs.h"

#include "engine/values/date.h"
#include "engine/values/date_scanner.h"
#include "engine/values/date_text.h"
#include "resources/dialogs/recurring.h"
#include "resources/messages/common.h"
#include "resources/messages/recurring.h"
#include "resources/strings/recurring.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

using res::date_range::kStart;
using res::date_range::kStop;
using namespace res::recur_rule;

constexpr int kMaxDateText = 50;
constexpr int kMaxWeeksApart = 8;
constexpr int kUsualWeeksApart = 2;
constexpr int kMaxWeekOfMonth = 4;

// `day` is what the edit was filled from. It stays while the text does, which may have lost its
// century.
bool ReadDay(const Dialog& dlg, ControlId id, const Message& whenEmpty, DayNum& day) {
  const std::string text = dlg.Edit(id).TrimmedText();
  if (text.empty()) return Refuse(dlg, id, whenEmpty);
  if (text != FormatDate(day)) day = DateTextToDayNum(text);
  return day != kNoDate || Refuse(dlg, id, kMsgInvalidDate, text);
}

bool ReadRange(const Dialog& dlg, DayRange& range) {
  // ReadDay() overwrites its day even when it then refuses the text, so the work is done on a
  // copy. The caller's range changes once both days are good.
  DayRange read = range;
  if (!ReadDay(dlg, kStart, kMsgEnterStartDate, read.from)) return false;
  if (!ReadDay(dlg, kStop, kMsgEnterEndDate, read.to)) return false;
  // Equal days pass and make a range of one day.
  if (read.to < read.from) return Refuse(dlg, kStop, kMsgEndBeforeStartDate);
  range = read;
  return true;
}

void FillOrdinals(const ui::Combo& list, ControlId frequency) {
  // Every month has at least four of each weekday, so the ordinals stop there for a weekday of the
  // month; a fifth is reached through the "last" entry.
  const int count = frequency == kNthWeek  ? kMaxWeeksApart
                    : frequency == kNthDay ? kMaxDayOfMonth
                                           : kMaxWeekOfMonth;
  list.Clear();
  for (int n = 1; n <= count; ++n) list.Add(Format("%d%s", n, OrdinalSuffix(n)), n);
  // kLastOfMonth is -1 and cannot collide with the ordinals, which start at 1. A rule in weeks has
  // no last one.
  if (frequency != kNthWeek) list.Add(kStrRuleLast, kLastOfMonth);
  list.SelectData(frequency == kNthWeek ? kUsualWeeksApart : 1);
}

void FillDays(const ui::Combo& list, ControlId frequency) {
  list.Clear();
  // Here the data of an entry is a RecurKind, which ReadRule() casts back. In the other branch it
  // is a weekday number with 0 for Sunday.
  if (frequency == kNthDay) {
    list.Add(kStrRuleDay, static_cast<int>(RecurKind::kNthDay));
    list.Add(kStrRuleWeekday, static_cast<int>(RecurKind::kNthWorkday));
  } else {
    for (int day = 0; day < kDaysPerWeek; ++day) list.Add(WeekdayName(day), day);
  }
  list.Select(0);
}

void ShowOperands(const Dialog& dlg, ControlId frequency) {
  const bool inMonth = frequency == kNthDay || frequency == kMonthly;
  // Both lists are built anew, so a change of frequency also puts their selections back to the
  // defaults.
  FillOrdinals(dlg.Combo(kNth), frequency);
  FillDays(dlg.Combo(kDay), frequency);
  dlg.Control(kNth).Show(frequency != kWeekly);
  dlg.Control(kOfMonth).Show(inMonth);
  dlg.Control(kEvery).Show(inMonth || frequency == kWeekly || frequency == kNthWeek);
}

// The rule's `from` stays kNoDate, so it gives no dates until a start is set, as
// CountRecurrences() does.
RecurRule ReadRule(const Dialog& dlg) {
  const int nth = dlg.Combo(kNth).SelectedData();
  const int day = dlg.Combo(kDay).SelectedData();
  if (dlg.Checked(kWeekdays)) return {RecurKind::kWeekdays};
  // Weekly is the case of every first week, whatever the ordinal list holds.
  if (dlg.Checked(kWeekly)) return {RecurKind::kNthWeek, 1, day};
  if (dlg.Checked(kNthWeek)) return {RecurKind::kNthWeek, nth, day};
  if (dlg.Checked(kNthDay)) return {static_cast<RecurKind>(day), nth};
  if (dlg.Checked(kMonthly)) return {RecurKind::kNthWeekday, nth, day};
  return {dlg.Checked(kYearly) ? RecurKind::kYearly : RecurKind::kDaily};
}

}  // namespace

void GETEVERYRANGEDLG(Dialog& dlg, DayRange& range, RecurRule& rule) {
  dlg.Edit(kStart).Set(kFirstStart, kMaxDateText);
  dlg.Edit(kStop).SetLimit(kMaxDateText);
  dlg.Check(kDaily);
  ShowOperands(dlg, kDaily);
  dlg.Focus(kStop);

  // The loop needs the control ids of the frequencies to be consecutive from kDaily to kYearly.
  // Each handler captures its frequency by value, because the loop variable is gone when it runs.
  for (ControlId frequency = kDaily; frequency <= kYearly; ++frequency) {
    dlg.On(frequency, [&dlg, frequency] { ShowOperands(dlg, frequency); });
  }
  dlg.On(kOk, [&] {
    // The rule is read after the range is accepted, so the caller gets both or neither.
    if (!ReadRange(dlg, range)) return;
    rule = ReadRule(dlg);
    dlg.End(ui::kDialogAccepted);
  });
}

void GETMODIFYEVERYRANGEDLG(Dialog& dlg, DayRange& range) {
  // The edits must show exactly what FormatDate() gives, since ReadDay() recognises an untouched
  // date by comparing with it.
  dlg.Edit(kStart).Set(FormatDate(range.from), kMaxDateText);
  dlg.Edit(kStop).Set(FormatDate(range.to), kMaxDateText);
  dlg.Focus(kStart);
  dlg.On(kOk, [&] {
    if (ReadRange(dlg, range)) dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace vantrell
