/*
 * Lets the user choose the fields that place items by date and time, and tests whether a view's
 * choice is complete. Each kind of layout is turned into a list of roles that refer back to its
 * fields, so one pair of functions fills and reads the combo boxes for all of them. The OK
 * handlers work on a copy of the layout and store it only when each role has a field, so a refused
 * OK changes nothing outside the dialog.
 */
#include "views/dialogs/date_layout.h"

#include "engine/files/data_file.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/values/time_of_day.h"
#include "resources/dialogs/calendar.h"
#include "resources/messages/calendar.h"
#include "resources/messages/common.h"
#include "resources/strings/calendar.h"
#include "resources/strings/calendar_fields.h"
#include "resources/strings/common.h"
#include "resources/strings/views.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "views/calendar/cal_spread.h"
#include "views/dialogs/view_names.h"

namespace vantrell {
namespace {

using namespace res::date_layout;

constexpr int kMaxTimeText = 10;

// One field of a layout. A dialog's combo boxes are in the order of its list of these.
struct FldRole {
  // A reference into the layout, so writing it through a const role changes the layout itself. The
  // layout must outlive the list of roles.
  FldNum& field;
  FldType type;
  std::string_view usualName;

  // Tests the type as the schema has it now, so a field that has since become another type counts
  // as not filled.
  bool IsFilled(ClassNum category) const { return GetFldDesc(category, field).Is(type); }
};
using FldRoles = std::vector<FldRole>;

FldRoles DateAndTimes(FldNum& date, FldNum& start, FldNum& end) {
  return {{date, FldType::kDate, kStrDateFld},
          {start, FldType::kTime, kStrStartTimeFld},
          {end, FldType::kTime, kStrEndTimeFld}};
}

FldRoles RolesOf(CalViewLyt& layout) {
  return DateAndTimes(layout.dateFld, layout.startTimeFld, layout.endTimeFld);
}

FldRoles RolesOf(CalLyt& layout) {
  return DateAndTimes(layout.dateField, layout.startField, layout.endField);
}

FldRoles RolesOf(GanttLyt& layout) {
  return {{layout.startFld, FldType::kDate, kStrStartDateFld},
          {layout.endFld, FldType::kDate, kStrEndDateFld}};
}

bool AllFilled(ClassNum category, const FldRoles& roles) {
  return std::ranges::all_of(roles, [&](const FldRole& role) { return role.IsFilled(category); });
}

void FillCombos(const Dialog& dlg, ClassNum category, const FldRoles& roles) {
  // Relies on the combo boxes having consecutive ids from kField on, in the order of the roles.
  for (ControlId id = kField; const FldRole& role : roles) {
    const ui::Combo combo = dlg.Combo(id++);
    FillFldListByType(combo, GetClassFlds(category), {role.type});
    combo.Insert(0, kStrNone, kNone);
    // A field that the list does not contain falls back to entry 0, which is "(none)".
    combo.Select(std::max(combo.FindData(role.field), 0));
  }
}

// "(none)" leaves a role its field. One that has none takes the field of the usual name.
bool TakeCombos(const Dialog& dlg, ClassNum category, const FldRoles& roles,
                const Message& refusal) {
  for (ControlId id = kField; const FldRole& role : roles) {
    if (const FldNum chosen = dlg.Combo(id).SelectedData(); chosen != kNone) role.field = chosen;
    // Also catches a stored field that no longer has the right type, not only an empty one.
    if (!role.IsFilled(category)) {
      role.field = FindFldByNameType(category, role.type, role.usualName);
    }
    if (role.field == kNone) return Refuse(dlg, id, refusal);
    // Stepped last, so that a refusal above still points at the combo box of the role that failed.
    ++id;
  }
  return true;
}

// Reads the combo boxes, not the layout, since by now TakeCombos has put a field into each role.
// It must therefore run before the dialog ends.
void TellOfDefaults(const Dialog& dlg) {
  const auto isNone = [&](ControlId id) { return dlg.Combo(id).SelectedData() == kNone; };
  if (isNone(kField) || isNone(kSecondField) || isNone(kThirdField)) {
    ShowPimMsg(kMsgDefaultFldsChosen);
  }
}

void CALFIELDSDLG(Dialog& dlg, ViewRec& view) {
  CalViewLyt shown = view.Calendar();
  ShowViewNames(dlg, view);
  FillCombos(dlg, view.category(), RolesOf(shown));
  dlg.On(kOk, [&] {
    CalViewLyt layout = view.Calendar();
    if (!TakeCombos(dlg, view.category(), RolesOf(layout), kMsgBadCalLayout)) return;
    view.SetLayout(layout);
    TellOfDefaults(dlg);
    dlg.End(ui::kDialogAccepted);
  });
}

void GANFIELDSDLG(Dialog& dlg, ViewRec& view) {
  GanttLyt shown = view.Gantt();
  ShowViewNames(dlg, view);
  FillCombos(dlg, view.category(), RolesOf(shown));
  dlg.On(kOk, [&] {
    GanttLyt layout = view.Gantt();
    // Cleared first, so that "(none)" does not keep the old field here as it does for a calendar:
    // the role takes the field of the usual name or is refused.
    layout.startFld = layout.endFld = kNone;
    if (!TakeCombos(dlg, view.category(), RolesOf(layout), kMsgBadGanttLayout)) return;
    view.SetLayout(layout);
    dlg.End(ui::kDialogAccepted);
  });
}

void CALTIMECONDLG(Dialog& dlg, const ClassNum& category) {
  // Made through the dialog because the OK handler still refers to it after this procedure has
  // returned. A category without a stored layout starts from an empty one.
  auto& stored = dlg.Make<CalLyt>(ReadCalLyt(category).value_or(CalLyt{}));
  dlg.Label(kCategory).SetText(kStrCategoryIs.str() + GetClassEntry(category).name);
  FillCombos(dlg, category, RolesOf(stored));
  dlg.Check(kConflicts, stored.checksConflicts);
  dlg.On(kOk, [&] {
    CalLyt layout = stored;
    if (!TakeCombos(dlg, category, RolesOf(layout), kMsgBadConflictLayout)) return;
    TellOfDefaults(dlg);
    layout.inForce = true;
    layout.checksConflicts = dlg.Checked(kConflicts);
    // When the file cannot be written the dialog stays open with the entries as they are.
    SaveCalLyt(category, layout) ? dlg.End(ui::kDialogAccepted)
                                 : ShowPimMsg(kMsgCannotWriteFile, kCalendarFile);
  });
}

bool TakeStartTime(const Dialog& dlg, CalViewLyt& layout) {
  using res::cal_start_time::kTime;
  // The row is turned back into minutes by the scale: if FirstCalRow gave row 20 at 30 minutes a
  // row, the latest start would be minute 600, or 10:00. That time itself is still accepted.
  const MinOfDay latest = FirstCalRow(kMinutesPerDay, layout.timeScale) * layout.timeScale;
  layout.startTime = TimeTextToMinutes(dlg.Edit(kTime).TrimmedText());
  if (layout.startTime == kNoTime) return Refuse(dlg, kTime, kMsgEnterCalStartTime);
  return layout.startTime <= latest || Refuse(dlg, kTime, kMsgStartTimeTooLate, FormatTime(latest));
}

void CALTIMEDLG(Dialog& dlg, ViewRec& view) {
  dlg.Edit(res::cal_start_time::kTime).Set(FormatTime(view.Calendar().startTime), kMaxTimeText);
  dlg.Focus(res::cal_start_time::kTime);
  dlg.On(kOk, [&] {
    CalViewLyt layout = view.Calendar();
    if (!TakeStartTime(dlg, layout)) return;
    view.SetLayout(layout);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool HasDateLayout(const ViewRec& view) {
  // Takes the layout by value because RolesOf needs one that it can refer to and change. A view of
  // any type but Calendar is read as Gantt.
  const auto isComplete = [&](auto layout) { return AllFilled(view.category(), RolesOf(layout)); };
  return view.type == ViewType::kCalendar ? isComplete(view.Calendar()) : isComplete(view.Gantt());
}

bool ShowCalLayoutDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(kCalendarDialog, CALFIELDSDLG, view) != ui::kDialogCancelled;
}

bool ShowCalStartTimeDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(res::cal_start_time::kDialog, CALTIMEDLG, view) != ui::kDialogCancelled;
}

bool ShowGanttLayoutDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(kGanttDialog, GANFIELDSDLG, view) != ui::kDialogCancelled;
}

void EditTimeConflictLayout() {
  const ChildSlot* const child = ActiveChild();
  const ClassNum category = child ? child->Category() : kNone;
  if (!ClassExists(category) || IsMergedClass(category)) return;
  DISPLAYDLGPARAM(kConflictDialog, CALTIMECONDLG, category);
}

}  // namespace vantrell
