/*
 * Runs the print options dialogs on a scratch copy of the options. EditPrtOptions prepares that
 * copy, ShowOptionsDlg picks the dialog for its type, and the dialog's function fills the controls
 * and sets handlers that write back into the copy. The OK handlers close the dialog only once the
 * shared readers accept the input, so a refused entry leaves it open. As only EditPrtOptions hands
 * the copy back, the handlers may change it before the input is accepted.
 */
#include "print/options/options_dialogs.h"

#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"
#include "print/options/option_controls.h"
#include "print/report/label_styles.h"
#include "resources/dialogs/print_options.h"
#include "resources/messages/printing.h"
#include "resources/strings/printing.h"
#include "shell/messages.h"
#include "views/calendar/cal_dates.h"

namespace vantrell {
namespace {

using namespace res::print_options;

constexpr int kMaxStartLabelText = 4;
constexpr int kMonday = 1;
constexpr MinOfDay kUsualPlanStart = 9 * kMinutesPerHour;

// In the order of their CalStyle values.
constexpr std::initializer_list<ControlId> kStyleButtons{kLine, kDayPlanner, kWeekPlanner,
                                                         kMonthPlanner};

void PRINTBOOKDLG(Dialog& dlg, PrintOpts& opts) {
  dlg.Check(kDrawGrid, opts.drawGrid);
  dlg.Check(kPagePerLetter, opts.pagePerLetter);
  // The callback also runs during this call, so the two boxes start out rightly enabled. They
  // concern the Book pages, which a print of details alone lacks.
  ShowViewOptions(dlg, opts, [&](PrintAs printAs) {
    dlg.Enable({kDrawGrid, kPagePerLetter}, printAs != PrintAs::kDetailOnly);
  });
  OfferSelectFont(dlg, opts.font);
  // Has to follow ShowViewOptions, which puts the focus on Copies.
  dlg.Focus(kTitle);
  dlg.On(kOk, [&] {
    opts.drawGrid = dlg.Checked(kDrawGrid);
    opts.pagePerLetter = dlg.Checked(kPagePerLetter);
    if (ReadViewOptions(dlg, opts)) dlg.End(ui::kDialogAccepted);
  });
}

void FillLabelStyleList(const ui::Combo& list) {
  for (const LabelStyleName& style : ListLabelStyles()) list.Add(style.name, style.number);
}

// Relies on kUseLabels being set already. The list is emptied when labels are off and refilled
// when they are on; a style that it lacks gives way to the first entry. Title is shut off with
// labels, since label sheets carry no heading.
void FollowUseLabels(const Dialog& dlg, int style, int startLabel) {
  const bool labels = dlg.Checked(kUseLabels);
  const ui::Combo styles = dlg.Combo(kLabelStyle);
  styles.Clear();
  if (labels) FillLabelStyleList(styles);
  if (styles.SelectData(style) < 0) styles.Select(0);
  dlg.Edit(kStartLabel).Set(std::to_string(startLabel), kMaxStartLabelText);
  dlg.Enable({kLabelOptions}, labels);
  dlg.Enable({kTitle}, !labels);
}

// Text that is no number becomes 0 and is refused like 0 itself. A start beyond the end of the
// sheet passes here, and PrintReportLabels then ignores it.
bool ReadLabelOptions(const Dialog& dlg, PrintOpts& opts) {
  opts.labelStyle = dlg.Combo(kLabelStyle).SelectedData();
  if (!dlg.Checked(kUseLabels)) return true;
  if (opts.labelStyle == kNone) return Refuse(dlg, kLabelStyle, kMsgBadLabelStyle);
  opts.startLabel = ParseInt(dlg.Edit(kStartLabel).Text()).value_or(0);
  return opts.startLabel > 0 || Refuse(dlg, kStartLabel, kMsgBadStartLabel);
}

void PRINTREPORTDLG(Dialog& dlg, PrintOpts& opts) {
  dlg.Check(kUseLabels, opts.labelStyle != kNone);
  FollowUseLabels(dlg, opts.labelStyle, opts.startLabel);
  // Labels go only with PrintAs::kViewOnly. Any other choice unticks the box and resets style and
  // start, while kViewOnly leaves the stored style shown.
  ShowViewOptions(dlg, opts, [&](PrintAs printAs) {
    dlg.Enable({kUseLabels}, printAs == PrintAs::kViewOnly);
    if (printAs == PrintAs::kViewOnly) return;
    dlg.Check(kUseLabels, false);
    FollowUseLabels(dlg, kNone, 1);
  });
  if (!dlg.Checked(kUseLabels)) dlg.Focus(kTitle);
  dlg.On(kUseLabels, [&] { FollowUseLabels(dlg, kNone, 1); });
  dlg.On(kOk, [&] {
    if (ReadViewOptions(dlg, opts) && ReadLabelOptions(dlg, opts)) dlg.End(ui::kDialogAccepted);
  });
}

// Buttons count from 0 and CalStyle from 1, so the third button, kWeekPlanner, gives 3.
// PRINTCALDLG checks a button before anything asks.
CalStyle CheckedStyle(const Dialog& dlg) {
  return static_cast<CalStyle>(dlg.CheckedIndex(kStyleButtons) + 1);
}

int CheckedPlanHours(const Dialog& dlg) {
  return dlg.Checked(kNineHours) ? kShortPlanHours : kLongPlanHours;
}

std::string StartTimeText(MinOfDay time) {
  if (time == 0) return kStrStartAtMidnight.str();
  return time == kNoon ? kStrStartAtNoon.str() : FormatTime(time);
}

// The hours at which a Day Planner can begin and still end within the day.
void FillStartTimes(const Dialog& dlg, MinOfDay viewStart) {
  const ui::Combo times = dlg.Combo(kStartTime);
  times.Clear();
  if (CheckedStyle(dlg) != CalStyle::kDayPlanner) return;
  // With 12 hours the list runs from 0 to 12 o'clock, with 9 hours from 0 to 15 o'clock.
  for (int hour = 0; hour + CheckedPlanHours(dlg) <= kHoursPerDay; ++hour) {
    times.Add(StartTimeText(hour * kMinutesPerHour), hour * kMinutesPerHour);
  }
  // A view start of 0 counts as not set. That, or one missing from the list, such as 8:30 or
  // 17:00, gives 9:00, which both lengths allow.
  if (viewStart == 0 || times.SelectData(viewStart) < 0) times.SelectData(kUsualPlanStart);
}

void EnablePlannerOptions(const Dialog& dlg) {
  const bool printsView = CheckedPrintAs(dlg) != PrintAs::kDetailOnly;
  dlg.Enable({kStyles}, printsView);
  dlg.Enable({kPlannerOptions}, printsView && CheckedStyle(dlg) == CalStyle::kDayPlanner);
}

void ProposeDateRange(const Dialog& dlg, PrintOpts& opts) {
  opts.fromDay = opts.toDay = opts.refDay;
  if (CheckedStyle(dlg) == CalStyle::kWeekPlanner) {
    const int monday = WeekStartDay(opts.refDay, kMonday);
    // Both ends come from the unclipped Monday: if it is -2, the range is 1 to 4, still ending on
    // that week's Sunday.
    opts.fromDay = std::max(monday, 1);
    opts.toDay = std::min<int>(monday + kDaysPerWeek - 1, kLastDay);
  } else if (CheckedStyle(dlg) == CalStyle::kMonthPlanner) {
    opts.fromDay = GetMonthEdgeDay(opts.refDay, MonthEdge::kFirst);
    opts.toDay = GetMonthEdgeDay(opts.refDay, MonthEdge::kLast);
  }
  ShowDateRange(dlg, opts.fromDay, opts.toDay);
}

void PRINTCALDLG(Dialog& dlg, PrintOpts& opts, const ViewRec& view) {
  const MinOfDay viewStart = view.Calendar().startTime;
  dlg.CheckIndex(kStyleButtons, static_cast<int>(opts.calStyle) - 1);
  dlg.Check(opts.planHours == kShortPlanHours ? kNineHours : kTwelveHours);
  FillStartTimes(dlg, viewStart);
  const ui::Combo times = dlg.Combo(kStartTime);
  if (times.FindData(opts.planStart) >= 0) times.SelectData(opts.planStart);
  ShowDateRange(dlg, opts.fromDay, opts.toDay);
  ShowViewOptions(dlg, opts, [&](PrintAs) { EnablePlannerOptions(dlg); });

  // viewStart is copied because the handlers outlive this call; dlg and opts belong to the caller.
  dlg.On(kStyleButtons, [&, viewStart] {
    ProposeDateRange(dlg, opts);
    EnablePlannerOptions(dlg);
    FillStartTimes(dlg, viewStart);
  });
  dlg.On({kNineHours, kTwelveHours}, [&, viewStart] { FillStartTimes(dlg, viewStart); });
  dlg.On(kOk, [&, times] {
    opts.calStyle = CheckedStyle(dlg);
    // For other styles the list of start times is empty, so the earlier hours and start are kept.
    if (opts.calStyle == CalStyle::kDayPlanner) {
      opts.planHours = CheckedPlanHours(dlg);
      opts.planStart = times.SelectedData();
    }
    if (ReadViewOptions(dlg, opts) && ReadDateRange(dlg, opts)) dlg.End(ui::kDialogAccepted);
  });
}

void PRINTGANTTDLG(Dialog& dlg, PrintOpts& opts, const ViewRec& view) {
  // Without a colour template the legend box stays unticked and disabled, so OK stores false.
  const bool hasColors = view.ColorTemplate() != kNone;
  dlg.Check(kLegend, hasColors && opts.legend);
  ShowDateRange(dlg, opts.fromDay, opts.toDay);
  ShowViewOptions(dlg, opts, [&, hasColors](PrintAs printAs) {
    dlg.Enable({kFrom, kTo}, printAs != PrintAs::kDetailOnly);
    dlg.Enable({kLegend}, hasColors && printAs != PrintAs::kDetailOnly);
  });
  OfferSelectFont(dlg, opts.font);
  dlg.On(kOk, [&] {
    opts.legend = dlg.Checked(kLegend);
    if (ReadViewOptions(dlg, opts) && ReadDateRange(dlg, opts)) dlg.End(ui::kDialogAccepted);
  });
}

bool ShowOptionsDlg(PrintOpts& opts, const ViewRec& view) {
  switch (opts.type) {
    case ViewType::kBook:
      return DISPLAYDLGPARAM(kBookDialog, PRINTBOOKDLG, opts) != ui::kDialogCancelled;
    case ViewType::kReport:
      return DISPLAYDLGPARAM(kReportDialog, PRINTREPORTDLG, opts) != ui::kDialogCancelled;
    case ViewType::kCalendar:
      return DISPLAYDLGPARAM(kCalendarDialog, PRINTCALDLG, opts, view) != ui::kDialogCancelled;
    case ViewType::kGantt:
      return DISPLAYDLGPARAM(kGanttDialog, PRINTGANTTDLG, opts, view) != ui::kDialogCancelled;
  }
  return false;
}

}  // namespace

bool EditPrtOptions(PrintOpts& opts, const ViewRec& view) {
  PrintOpts work = opts;
  // The view's category replaces a stored one, and ProposeDateRange needs a refDay to work from. A
  // bad category gives false before any dialog appears.
  work.category = view.category();
  if (work.refDay == kNoDate) work.refDay = work.fromDay;
  if (!IsClassNum(work.category) || !ShowOptionsDlg(work, view)) return false;
  opts = work;
  return true;
}

}  // namespace vantrell
