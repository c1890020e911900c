// The panels of triggers and conditions.
#include <algorithm>

#include "agents/dialogs/panel_controls.h"
#include "agents/engine/rule_engine.h"
#include "agents/engine/rule_places.h"
#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "engine/values/date_text.h"
#include "engine/values/intl.h"
#include "engine/values/number_text.h"
#include "engine/values/time_of_day.h"
#include "resources/dialogs/agent_dialogs.h"
#include "resources/messages/agent_dialogs.h"
#include "resources/pictures/agents.h"
#include "resources/strings/agent_dialogs.h"
#include "resources/strings/dates.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"

namespace vantrell {
namespace {

using namespace res::agent_entry;
using Frequency = TimerTrig::Frequency;

// The entry's data of a type, or that type's defaults for an entry of another type.
template <typename Data>
Data DataOr(const TrigRec& entry, Data defaults = {}) {
  // Data of the right type is taken whole; the defaults do not fill gaps in it. They matter when
  // the entry is new or when the user has switched it to another type.
  const auto* data = std::get_if<Data>(&entry.data);
  return data ? *data : defaults;
}

// `entry` holds the view or the category chosen; a timer, an interval and a DDE message name
// neither.
template <typename Data>
bool StoreData(PanelState& state, TrigRec entry, Data data) {
  // Replaces the entire entry, so the view, category and filter of the old one go unless `entry`
  // carries them. Must come after all checks and after any read of the old data, since the target
  // is overwritten here. The result is always true, for a store function to return.
  entry.data = std::move(data);
  state.target.Trig() = std::move(entry);
  return true;
}

// TrigCompare counts from 1 and the buttons from 0, so the order of the list here must follow the
// enum. ReadCompare is the inverse and has to use the same order.
void ShowCompare(const Dialog& dlg, TrigCompare compare) {
  dlg.CheckIndex({kLessThan, kMoreThan, kExactly}, static_cast<int>(compare) - 1);
}

TrigCompare ReadCompare(const Dialog& dlg) {
  return static_cast<TrigCompare>(dlg.CheckedIndex({kLessThan, kMoreThan, kExactly}) + 1);
}

// A list of fields of some types, with "(none)" first.
void FillFldChoice(const ui::Combo& list, ClassNum category, std::initializer_list<FldType> types,
                   FldNum selected) {
  FillFldListByType(list, GetClassFlds(category), types);
  // Put in after the fields so that it lands in row 0, where the fallback below finds it when the
  // wanted field is not in this category's list.
  list.Insert(0, kStrFieldNone, kNone);
  if (list.SelectData(selected) < 0) list.Select(0);
}

// Timer.

TimerFields ReadTimerFields(const Dialog& dlg) {
  // The spins give nothing for a number they cannot read, and CheckTimerFields deals with that.
  // The lists give a negative number without a selection, which is raised to the first weekday or
  // month so that it can serve as one.
  return {.frequency = static_cast<Frequency>(dlg.Combo(kFrequency).SelectedData()),
          .time = ReadTime(dlg, kStartTime),
          .dayOfMonth = dlg.Spin(kDayOfMonth).Value(),
          .weekday = std::max(dlg.Combo(kWeekday).SelectedData(), 0),
          .month = std::max(dlg.Combo(kMonth).SelectedData(), 1),
          .year = dlg.Spin(kYear).Value(),
          .ifMissed = dlg.Checked(kIfMissed)};
}

// The day of the month runs to the days of the chosen month, and is lowered to fit.
void FollowTimerMonth(const Dialog& dlg) {
  const TimerFields fields = ReadTimerFields(dlg);
  const int days = TimerDaysInMonth(fields);
  const ui::Spin day = dlg.Spin(kDayOfMonth);
  // The range goes first, because a value outside it then reads as nothing. Going from January 31
  // to April, the range becomes 1 to 30, 31 no longer counts and the day is set to 30. A blank day
  // is likewise set to the last one.
  day.SetRange(1, days, true);
  if (!day.Value()) day.SetValue(days);
}

// The minute control has three uses: the minute of a time, the minute past the hour, and the
// period in minutes. The last two hide the hour, the colon and the am/pm list and show a label for
// the minute instead.
void FollowFrequency(const Dialog& dlg) {
  const auto frequency = static_cast<Frequency>(dlg.Combo(kFrequency).SelectedData());
  const TimerControls controls = TimerControlsOf(frequency);
  const bool minuteOnly = controls.minuteOnly;
  dlg.Control(kHour).Show(!minuteOnly);
  dlg.Control(kTimeColon).Show(!minuteOnly);
  // Shown only once ShowTime has filled the list, and not on a 24-hour clock, where it would
  // otherwise reappear at a change of frequency.
  dlg.Control(kHalf).Show(!minuteOnly && dlg.Combo(kHalf).Count() > 0 && !Intl.clock24);
  dlg.Control(kMinuteLabel).Show(minuteOnly);
  dlg.Enable({kHour, kMinute, kHalf}, controls.time || minuteOnly);
  dlg.Enable({kWeekday}, controls.weekday);
  dlg.Enable({kDayOfMonth}, controls.dayOfMonth);
  dlg.Enable({kMonth, kYear}, controls.monthAndYear);
  const bool everyMinutes = frequency == Frequency::kEveryMinutes;
  const ui::Spin minute = dlg.Spin(kMinute);
  // A period runs from 1 to 60, a minute of the clock from 0 to 59. A 60 left from a period
  // therefore falls out of range when the user turns to hourly and becomes 0, and a 0 turned into
  // a period becomes 1.
  minute.SetRange(everyMinutes ? 1 : 0, everyMinutes ? 60 : 59, true, 2);
  if (!minute.Value()) minute.SetValue(everyMinutes ? 1 : 0);
  // Comes last because the days allowed are worked out from all the timer fields, the frequency
  // among them.
  FollowTimerMonth(dlg);
}

void InitTimer(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // A new timer starts at this minute of today.
  const TimerTrig timer =
      DataOr<TimerTrig>(state.target.Trig(), {.date = GetToday(), .time = GetNowMinutes()});
  const TimerFields fields = TimerFieldsOf(timer, GetToday(), GetNowMinutes());
  const ui::Combo frequencies = dlg.Combo(kFrequency);
  for (int n = 0; n < std::ssize(kStrTimerFrequencies); ++n) {
    // The row's data is the Frequency value, which counts from 1; ReadTimerFields and
    // FollowFrequency cast it back.
    frequencies.Add(kStrTimerFrequencies[n], n + 1);
  }
  frequencies.SelectData(static_cast<int>(fields.frequency));
  // Not each frequency gives a full time of day: a period of 60, for one, is no minute of the
  // clock. The controls then start at the present time, so the hour is sensible if the user turns
  // to a frequency that needs it.
  const MinOfDay time = ReadTimeFields(fields.time);
  ShowTime(dlg, kStartTime, time == kNoTime ? GetNowMinutes() : time);
  for (int day = 0; day < kDaysPerWeek; ++day) dlg.Combo(kWeekday).Add(WeekdayName(day), day);
  dlg.Combo(kWeekday).SelectData(fields.weekday);
  for (int month = 1; month <= kMonthsPerYear; ++month) {
    dlg.Combo(kMonth).Add(MonthName(month), month);
  }
  dlg.Combo(kMonth).SelectData(fields.month);
  dlg.Spin(kYear).SetRange(kFirstTimerYear, kLastTimerYear, false, 4);
  dlg.Spin(kYear).SetValue(fields.year.value_or(kFirstTimerYear));
  // The full range lets the stored day in; FollowFrequency narrows it to the month further down.
  dlg.Spin(kDayOfMonth).SetRange(1, kMaxDayOfMonth, true);
  dlg.Spin(kDayOfMonth).SetValue(fields.dayOfMonth.value_or(1));
  dlg.Check(kIfMissed, fields.ifMissed);
  // Needs the lists and spins filled, since it reads the frequency, month, year and day back from
  // them.
  FollowFrequency(dlg);
  // After the frequency has set the minute's range: of a period, or past the hour.
  dlg.Spin(kMinute).SetValue(fields.time.minute.value_or(0));
  // The lambdas capture what `dlg` refers to, the dialog itself, so they stay valid after this
  // function returns.
  dlg.On(kFrequency, [&dlg] { FollowFrequency(dlg); });
  dlg.On({kMonth, kYear}, [&dlg] { FollowTimerMonth(dlg); });
}

// A timer has no view or category, so it goes into a blank entry, which also clears what an
// earlier type left there.
bool StoreTimer(PanelState& state) {
  const PanelResult<TimerTrig> result = CheckTimerFields(ReadTimerFields(state.dlg));
  if (const auto* refusal = std::get_if<PanelRefusal>(&result)) {
    return RefusePanel(state.dlg, *refusal);
  }
  return StoreData(state, TrigRec(), std::get<TimerTrig>(result));
}

// Item Alarm.

// A category with a single date or time field leaves nothing to choose, so it is chosen.
void FillAlarmFields(const PanelState& state, const ItemAlarmTrig& alarm) {
  const ClassNum category = ItemSourceClass(state);
  const ui::Combo dates = state.dlg.Combo(kDateField);
  const ui::Combo times = state.dlg.Combo(kTimeField);
  FillFldChoice(dates, category, {FldType::kDate}, alarm.dateField);
  FillFldChoice(times, category, {FldType::kTime}, alarm.timeField);
  // The "(none)" row and one field. Only a list that still stands on "(none)" is moved, so a
  // stored field is not replaced.
  constexpr int kNoneAndOneField = 2;
  for (const ui::Combo& list : {dates, times}) {
    if (list.SelectedData() == kNone && list.Count() == kNoneAndOneField) list.Select(1);
  }
}

void InitItemAlarm(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // A new alarm leads by 1 minute, because CheckLeadTime does not accept 0 hours with 0 minutes.
  const ItemAlarmTrig alarm = DataOr<ItemAlarmTrig>(state.target.Trig(), {.leadMinutes = 1});
  // The handler refills the lists with an empty alarm, as the stored fields belong to the former
  // category. It does not run during ShowItemSource itself, so the next line fills the lists the
  // first time, and must come after it because it reads the category from the controls.
  ShowItemSource(state, true, [&state] { FillAlarmFields(state, {}); });
  FillAlarmFields(state, alarm);
  // Hours go beyond a day, since whole hours are accepted in any number from 1; only a lead with
  // minutes is held to 23 hours.
  dlg.Spin(kHour).SetRange(0, 999);
  dlg.Spin(kHour).SetValue(alarm.leadMinutes / kMinutesPerHour);
  dlg.Spin(kMinute).SetRange(0, 59, true, 2);
  dlg.Spin(kMinute).SetValue(alarm.leadMinutes % kMinutesPerHour);
  dlg.Check(kIfMissed, alarm.ifMissed);
}

bool StoreItemAlarm(PanelState& state) {
  const Dialog& dlg = state.dlg;
  TrigRec entry;
  if (!StoreItemSource(state, entry)) return false;
  // Starts from the stored alarm, so that any member without a control on this panel is kept.
  ItemAlarmTrig alarm = DataOr<ItemAlarmTrig>(state.target.Trig());
  alarm.dateField = dlg.Combo(kDateField).SelectedData();
  alarm.timeField = dlg.Combo(kTimeField).SelectedData();
  // The date and the time field share one message; the focus shows which of them is missing.
  if (alarm.dateField == kNone) return Refuse(dlg, kDateField, kMsgSelectDateTimeFields);
  if (alarm.timeField == kNone) return Refuse(dlg, kTimeField, kMsgSelectDateTimeFields);
  // 1 hour and 30 minutes gives 90, and 48 hours with no minutes gives 2880, but 24 hours and 30
  // minutes is refused with a beep.
  const std::optional<int> lead = CheckLeadTime(dlg.Spin(kHour).Value(), dlg.Spin(kMinute).Value());
  if (!lead) return RefusePanel(dlg, Beeping(kMinute));
  alarm.leadMinutes = *lead;
  alarm.ifMissed = dlg.Checked(kIfMissed);
  return StoreData(state, entry, alarm);
}

// Item Count.

void InitItemCount(PanelState& state) {
  const ItemCountTrig count =
      DataOr<ItemCountTrig>(state.target.Trig(), {.compare = TrigCompare::kExactly});
  ShowItemSource(state, true);
  ShowCompare(state.dlg, count.compare);
  // Four characters are enough for the largest count, 8000.
  state.dlg.Edit(kCount).Set(std::to_string(count.count), 4);
}

bool StoreItemCount(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // The count is judged before the source, so with both amiss the user hears of the count first.
  // The target changes only in the last line, when both have passed.
  const std::optional<int> count = ParseItemCount(dlg.Edit(kCount).Text());
  if (!count) return Refuse(dlg, kCount, kMsgBadItemCount, kMaxAgentItemCount);
  TrigRec entry;
  if (!StoreItemSource(state, entry)) return false;
  return StoreData(state, entry, ItemCountTrig{ReadCompare(dlg), *count});
}

// Menu Pick and Command Bar Pick: all categories, or one.

void FollowAllCategories(const Dialog& dlg) {
  dlg.Enable({kCategories}, !dlg.Checked(kAllCategories));
}

void ShowPickCategory(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const TrigRec& entry = state.target.Trig();
  FillClassList(dlg.Combo(kCategories), ClassKinds::kAll);
  // A category left by an entry of another type is not taken over: the panel then opens with all
  // categories. For a pick of this type, kNone means all.
  const bool all = entry.Type() != static_cast<TrigType>(state.type) || entry.category == kNone;
  dlg.Check(kAllCategories, all);
  // A row is selected even while the list is disabled, so that clearing the check box leaves a
  // category chosen.
  if (dlg.Combo(kCategories).SelectData(entry.category) < 0) dlg.Combo(kCategories).Select(0);
  FollowAllCategories(dlg);
  dlg.On(kAllCategories, [&dlg] { FollowAllCategories(dlg); });
}

// Fills the entry's category; false after message 183.
bool StorePickCategory(const Dialog& dlg, TrigRec& entry) {
  // Leaves the category as it came in; callers pass a blank entry, whose kNone stands for all
  // categories.
  if (dlg.Checked(kAllCategories)) return true;
  if (dlg.Combo(kCategories).Selected() < 0) {
    return Refuse(dlg, kCategories, kMsgNeedCategoryOrView);
  }
  entry.category = dlg.Combo(kCategories).SelectedData();
  return true;
}

void InitMenuPick(PanelState& state) {
  const MenuPickTrig pick = DataOr<MenuPickTrig>(state.target.Trig());
  state.dlg.Edit(kMenuText).Set(pick.text, MenuPickTrig::kMaxText);
  state.dlg.Edit(kHelpText).Set(pick.help, kMaxAgentHelpText);
  ShowPickCategory(state);
}

// An agent that already has its place on the full menu keeps it.
bool MenuHasRoomFor(const AgentDraft& draft) {
  // A new agent has no number yet, so it cannot be on the menu already and needs a free place.
  return !AgentMenuFull() || (draft.agent != kNone && AgentOnMenu(draft.agent));
}

bool StoreMenuPick(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // Tested before the text, as no wording would help while the menu has no room.
  if (!MenuHasRoomFor(state.target.draft)) return Refuse(dlg, kMenuText, kMsgAgentsMenuFull);
  MenuPickTrig pick{dlg.Edit(kMenuText).TrimmedText(), dlg.Edit(kHelpText).TrimmedText()};
  // The text is trimmed first, so one of blanks alone is refused too.
  if (pick.text.empty()) return Refuse(dlg, kMenuText, kMsgMustProvide, kStrWhatMenuText.text);
  TrigRec entry;
  if (!StorePickCategory(dlg, entry)) return false;
  return StoreData(state, entry, std::move(pick));
}

// Save Item.

void InitSaveItem(PanelState& state) {
  // A new trigger starts with the Added box checked, so it meets the rule of StoreSaveItem that at
  // least one of the two is set.
  const SaveItemTrig save = DataOr<SaveItemTrig>(state.target.Trig(), {.onAdd = true});
  state.dlg.Check(kAdded, save.onAdd);
  state.dlg.Check(kEdited, save.onEdit);
  ShowItemSource(state, true);
}

bool StoreSaveItem(PanelState& state) {
  const Dialog& dlg = state.dlg;
  TrigRec entry;
  if (!StoreItemSource(state, entry)) return false;
  const SaveItemTrig save{dlg.Checked(kAdded), dlg.Checked(kEdited)};
  // With neither box checked the trigger would have no occasion to fire; the refusal is a beep and
  // the focus on the first box.
  if (!save.onAdd && !save.onEdit) return RefusePanel(dlg, Beeping(kAdded));
  return StoreData(state, entry, save);
}

// Field Summary.

// The value reads as an amount of money for such a field, else as a whole number.
void ReformatSummaryValue(const PanelState& state) {
  const Dialog& dlg = state.dlg;
  const FldNum field = dlg.Combo(kSummaryField).SelectedData();
  const std::string text = dlg.Edit(kValue).TrimmedText();
  // Without a field it is not known how to read the value, and an empty value stays empty.
  if (field == kNone || text.empty()) return;
  const ClassNum category = ItemSourceClass(state);
  // When it cannot be told whether the summary is money, the value is treated as a plain number.
  const bool currency = IsCurrencySummary(category, field).value_or(false);
  const ParsedNumber number = currency ? ParseCurrency(text) : ParseNumber(text);
  // Text that does not parse is left as typed.
  if (number)
    dlg.Edit(kValue).SetText(currency ? FormatCurrency(number.value) : FormatNumber(number.value));
}

// Besides the list this sets how much may be typed into the value, so it has to run again whenever
// the field changes, even if the list stays the same.
void FillSummaryFields(const PanelState& state, FldNum selected) {
  const ClassNum category = ItemSourceClass(state);
  FillFldChoice(state.dlg.Combo(kSummaryField), category,
                {FldType::kNumber, FldType::kCurrency, FldType::kCalculation}, selected);
  const FldNum field = state.dlg.Combo(kSummaryField).SelectedData();
  // The limit is one below the field's length, capped at kMaxValue and never under 1. A maxLength
  // of 1 gives 0 and is raised to 1, so that something can still be typed.
  const int limit = field == kNone ? FieldSummaryTrig::kMaxValue
                                   : std::min(GetFldDesc(category, field).maxLength - 1,
                                              FieldSummaryTrig::kMaxValue);
  state.dlg.Edit(kValue).SetLimit(std::max(limit, 1));
}

void InitFieldSummary(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const FieldSummaryTrig summary =
      DataOr<FieldSummaryTrig>(state.target.Trig(), {.compare = TrigCompare::kExactly});
  // A value typed for a field of the old category means nothing in the new one, so the field goes
  // back to "(none)" and the value is cleared.
  ShowItemSource(state, true, [&state] {
    FillSummaryFields(state, kNone);
    state.dlg.Edit(kValue).SetText("");
  });
  // Sets the length limit for the stored field before its value is put in below.
  FillSummaryFields(state, summary.field);
  // Summary counts from 1, with the total first and the average second, and the buttons count from
  // 0.
  dlg.CheckIndex({kTotal, kAverage}, static_cast<int>(summary.summary) - 1);
  ShowCompare(dlg, summary.compare);
  dlg.Edit(kValue).SetText(summary.value);
  dlg.On(kSummaryField, [&state] {
    // Passes the current selection back in, so the field stays chosen and only the limit is
    // brought up to date.
    FillSummaryFields(state, state.dlg.Combo(kSummaryField).SelectedData());
    state.dlg.Edit(kValue).SetText("");
  });
  dlg.OnLeave(kValue, [&state] { ReformatSummaryValue(state); });
}

bool StoreFieldSummary(PanelState& state) {
  const Dialog& dlg = state.dlg;
  TrigRec entry;
  if (!StoreItemSource(state, entry)) return false;
  FieldSummaryTrig summary;
  summary.field = dlg.Combo(kSummaryField).SelectedData();
  if (summary.field == kNone) return Refuse(dlg, kSummaryField, kMsgSelectSummaryField);
  // OK may come while the value still has the focus, before the leave handler has run; this gives
  // the stored value the same form either way.
  ReformatSummaryValue(state);
  summary.summary = dlg.Checked(kAverage) ? FieldSummaryTrig::Summary::kAverage
                                          : FieldSummaryTrig::Summary::kTotal;
  summary.compare = ReadCompare(dlg);
  summary.value = dlg.Edit(kValue).TrimmedText();
  return StoreData(state, entry, std::move(summary));
}

// Time Interval.

void FollowInterval(const Dialog& dlg) {
  // Brings the controls in line with the two choices: dates or weekdays, and all times or a span.
  // Disabled controls keep their contents, so the user can switch back and forth without losing
  // anything.
  const bool range = dlg.Checked(kDateRange);
  dlg.Enable({kFirstDate, kLastDate}, range);
  dlg.Enable({kAllDays}, !range);
  for (int day = 0; day < kDaysPerWeek; ++day) {
    // The seven check boxes have consecutive numbers from kSunday on; the Init and Store functions
    // count on this as well.
    dlg.Enable({kSunday + day}, !range && !dlg.Checked(kAllDays));
  }
  EnableTime(dlg, kStartTime, !dlg.Checked(kAllTimes));
  EnableTime(dlg, kEndTime, !dlg.Checked(kAllTimes));
}

void InitTimeInterval(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const TrigRec& entry = state.target.Trig();
  const auto* stored = std::get_if<TimeIntervalTrig>(&entry.data);
  // A new interval opens as a date range, from today to today and from this minute to this minute.
  const TimeIntervalTrig interval = stored ? *stored : TimeIntervalTrig{.isDateRange = true};
  const DayNum today = GetToday();
  // Only a stored date range has dates worth showing. A weekday interval shows today in both
  // boxes, ready for a change to a range; hasTimes does the same for the times.
  const bool hasDates = stored && stored->isDateRange;
  dlg.Edit(kFirstDate).SetText(FormatDate(hasDates ? interval.firstDay : today));
  dlg.Edit(kLastDate).SetText(FormatDate(hasDates ? interval.lastDay : today));
  dlg.Check(interval.isDateRange ? kDateRange : kWeekdays);
  dlg.Check(kAllDays, interval.allDays);
  for (int day = 0; day < kDaysPerWeek; ++day) dlg.Check(kSunday + day, interval.days[day]);
  dlg.Check(kAllTimes, interval.allTimes);
  const bool hasTimes = stored && !stored->allTimes;
  ShowTime(dlg, kStartTime, hasTimes ? interval.startTime : GetNowMinutes());
  ShowTime(dlg, kEndTime, hasTimes ? interval.endTime : GetNowMinutes());
  // Reads the check boxes, so it runs after all of them have been set.
  FollowInterval(dlg);
  dlg.On({kDateRange, kWeekdays, kAllDays, kAllTimes}, [&dlg] { FollowInterval(dlg); });
}

bool StoreTimeInterval(PanelState& state) {
  const Dialog& dlg = state.dlg;
  // Gathers all controls, the disabled ones too, together with the flags that tell which of them
  // are in force; CheckIntervalFields decides on that basis. The dates go in as day numbers.
  IntervalFields fields{.isDateRange = dlg.Checked(kDateRange),
                        .firstDay = DateTextToDayNum(dlg.Edit(kFirstDate).Text()),
                        .lastDay = DateTextToDayNum(dlg.Edit(kLastDate).Text()),
                        .allDays = dlg.Checked(kAllDays),
                        .allTimes = dlg.Checked(kAllTimes),
                        .start = ReadTime(dlg, kStartTime),
                        .end = ReadTime(dlg, kEndTime)};
  for (int day = 0; day < kDaysPerWeek; ++day) fields.days[day] = dlg.Checked(kSunday + day);
  const PanelResult<TimeIntervalTrig> result = CheckIntervalFields(fields);
  if (const auto* refusal = std::get_if<PanelRefusal>(&result)) return RefusePanel(dlg, *refusal);
  // An interval names neither a view nor a category, hence the blank entry.
  return StoreData(state, TrigRec(), std::get<TimeIntervalTrig>(result));
}

// Command Bar Pick.

std::array<bool, CommandBarPickTrig::kPositions> TakenBarPositions() {
  // A snapshot for filling the list. StoreBarPick asks again about the chosen position, because
  // another agent may have taken it in the meantime.
  std::array<bool, CommandBarPickTrig::kPositions> taken{};
  for (int position = 0; position < CommandBarPickTrig::kPositions; ++position) {
    taken[position] = IsBarPositionTaken(position);
  }
  return taken;
}

// The position that the agent being edited holds on the bar, if it is armed there.
std::optional<int> OwnBarPosition(const EntryTarget& target) {
  // The stored position also counts as own while nobody holds it, so an agent that is not on the
  // bar finds its place again. If another agent holds it, the result is nothing and the user has
  // to choose anew. A new agent has no number to compare, so for it only the free case can apply.
  const auto* pick = std::get_if<CommandBarPickTrig>(&target.Trig().data);
  if (!pick || pick->position == kNone) return std::nullopt;
  const int agent = target.draft.agent;
  if (agent != kNone && RuleAtBarPosition(pick->position) == agent) return pick->position;
  if (!IsBarPositionTaken(pick->position)) return pick->position;
  return std::nullopt;
}

void InitBarPick(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const CommandBarPickTrig pick = DataOr<CommandBarPickTrig>(state.target.Trig());
  const ui::List pictures = dlg.List(kPictures);
  pictures.SetIconSize(24);
  for (int picture = 1; picture <= CommandBarPickTrig::kPictures; ++picture) {
    // Pictures count from 1 and the icon array from 0; the row's data is the picture number that
    // is stored.
    pictures.SetEntryIcon(pictures.Add("", picture), kAgentButtonIcons[picture - 1]);
  }
  if (pictures.SelectData(pick.picture) < 0) pictures.Select(0);
  const ui::Combo positions = dlg.Combo(kPosition);
  const std::optional<int> own = OwnBarPosition(state.target);
  // The agent's own position is marked as taken by itself, so it has to be passed separately to
  // remain in the list.
  for (const int position : FreeBarPositions(TakenBarPositions(), own)) {
    // Position 0 is offered as "1", while the row's data keeps the number from 0 that the record
    // uses.
    positions.Add(std::to_string(position + 1), position);
  }
  if (!own || positions.SelectData(*own) < 0) positions.Select(0);
  dlg.Edit(kHelpText).Set(pick.help, kMaxAgentHelpText);
  ShowPickCategory(state);
}

bool StoreBarPick(PanelState& state) {
  const Dialog& dlg = state.dlg;
  const int position = dlg.Combo(kPosition).SelectedData();
  // An empty optional is unequal to any number, so without an own position this is false.
  const bool ownPlace = OwnBarPosition(state.target) == position;
  // A negative position means that nothing is selected, as when the bar is full. The range is
  // tested before the position is looked up on the bar.
  if (position < 0 || position >= CommandBarPickTrig::kPositions ||
      (IsBarPositionTaken(position) && !ownPlace)) {
    return Refuse(dlg, kPosition, kMsgSelectBarPosition, kStrBarPositions.text);
  }
  CommandBarPickTrig pick;
  // Without a selection the first picture is used, as 0 is not a picture number.
  pick.picture = std::max(dlg.List(kPictures).SelectedData(), 1);
  pick.position = position;
  pick.help = dlg.Edit(kHelpText).TrimmedText();
  TrigRec entry;
  if (!StorePickCategory(dlg, entry)) return false;
  return StoreData(state, entry, std::move(pick));
}

// Receive DDE.

void ShowDdeCommand(const Dialog& dlg) {
  // Rebuilds the whole command from the message as it stands in the edit box; it runs once at the
  // start and again on each change, so the user can read off what to send.
  dlg.Label(kDdeCommand)
      .SetText(Format(kStrFireTriggerCmd, kStrFireTrigger.text, dlg.Edit(kDdeMessage).Text()));
}

void InitReceiveDde(PanelState& state) {
  const ReceiveDdeTrig dde = DataOr<ReceiveDdeTrig>(state.target.Trig());
  state.dlg.Edit(kDdeMessage).Set(dde.message, ReceiveDdeTrig::kMaxMessage);
  ShowDdeCommand(state.dlg);
  state.dlg.On(kDdeMessage, [&dlg = state.dlg] { ShowDdeCommand(dlg); });
}

bool StoreReceiveDde(PanelState& state) {
  const Dialog& dlg = state.dlg;
  ReceiveDdeTrig dde{dlg.Edit(kDdeMessage).TrimmedText()};
  // A message of blanks alone is empty after trimming and is refused, since there would be nothing
  // to match a received one against.
  if (dde.message.empty())
    return Refuse(dlg, kDdeMessage, kMsgMustProvide, kStrWhatDdeMessage.text);
  return StoreData(state, TrigRec(), std::move(dde));
}

// The types count from 1 and the two text tables from 0. The panel keeps references to the table's
// strings, not copies, so the tables must live as long as the panels.
RulePanel TrigPanel(TrigType type, const res::DialogTemplate& layout, void (*init)(PanelState&),
                    bool (*store)(PanelState&)) {
  const int n = static_cast<int>(type) - 1;
  return {static_cast<int>(type), kStrTrigTypeNames[n], kStrTrigTypeTexts[n], layout, init, store};
}

// One row for each type. TrigPanel takes name and description by the type, so the order of the
// rows does not affect them; what must agree within a row are the layout and the functions, which
// address that layout's controls.
const std::array kTrigPanels{
    TrigPanel(TrigType::kTimer, kTimerPanel, InitTimer, StoreTimer),
    TrigPanel(TrigType::kItemAlarm, kItemAlarmPanel, InitItemAlarm, StoreItemAlarm),
    TrigPanel(TrigType::kItemCount, kItemCountPanel, InitItemCount, StoreItemCount),
    TrigPanel(TrigType::kMenuPick, kMenuPickPanel, InitMenuPick, StoreMenuPick),
    TrigPanel(TrigType::kSaveItem, kSaveItemPanel, InitSaveItem, StoreSaveItem),
    TrigPanel(TrigType::kFieldSummary, kFieldSummaryPanel, InitFieldSummary, StoreFieldSummary),
    TrigPanel(TrigType::kTimeInterval, kTimeIntervalPanel, InitTimeInterval, StoreTimeInterval),
    TrigPanel(TrigType::kCommandBarPick, kCommandBarPickPanel, InitBarPick, StoreBarPick),
    TrigPanel(TrigType::kReceiveDde, kReceiveDdePanel, InitReceiveDde, StoreReceiveDde),
};

}  // namespace

// The span points at the array above, which lives as long as the program, so callers may keep it.
std::span<const RulePanel> TrigPanels() {
  return kTrigPanels;
}

}  // namespace vantrell
