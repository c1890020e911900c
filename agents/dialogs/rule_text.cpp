/*
 * Turns the records of an agent into readable text. DescribeTrig and DescribeAct find which kind
 * of data an entry holds and fill that kind's format string, looking up categories, views and
 * other agents by name as they go. The public functions cut each result to the caller's size, and
 * DescribeRule joins the cut lines under headings. The texts of an action are references into a
 * string table, so the table passed in must be the one that belongs to the same agent.
 */
#include "agents/dialogs/rule_text.h"

#include "engine/files/rule_file.h"
#include "engine/schema/class_table.h"
#include "engine/values/date.h"
#include "engine/values/date_scanner.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"
#include "platform/os/code_page.h"
#include "platform/os/format.h"
#include "resources/strings/agent_dialogs.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

// Each entry of a whole-agent description is thus cut to at most 255 characters.
constexpr int kRuleTextSize = 256;

// With size 10, a text of 9 characters passes unchanged and one of 10 becomes its first 6 and
// "...", 9 in all. A size under 5 leaves no room for a character before the dots, so it cuts
// nothing.
std::string CutTo(std::string text, int size) {
  if (size < 5 || os::ShownLength(text) < static_cast<size_t>(size)) return text;
  return os::CutShownText(text, size - 4) + "...";
}

std::string ClassNameOf(ClassNum category) {
  // kNone is answered here with an empty name and is not looked up in the class table.
  return category == kNone ? std::string() : GetClassEntry(category).name;
}

// The category named by an entry, else its view's name.
std::string WhereOf(const TrigRec& entry) {
  if (entry.category != kNone) return ClassNameOf(entry.category);
  return GetViewName(entry.view);
}

// For the picks, where no category means that they apply to all; a view is not considered.
std::string WhereOrAll(const TrigRec& entry) {
  return entry.category == kNone ? kStrAllCategories.str() : ClassNameOf(entry.category);
}

std::string_view CompareText(TrigCompare compare) {
  switch (compare) {
    case TrigCompare::kLessThan: return kStrDescLessThan;
    case TrigCompare::kMoreThan: return kStrDescGreaterThan;
    case TrigCompare::kExactly: return kStrDescEqualTo;
  }
  // Reached when the value is none of the three, as a stored number may be; the description then
  // has a gap in place of the comparison.
  return {};
}

// Each frequency uses its own members: a period for every so many minutes, a minute for hourly,
// and the formatted time for the rest. A period of 1 has a text of its own, which takes no number.
std::string Describe(const TimerTrig& timer) {
  using enum TimerTrig::Frequency;
  const std::string time = FormatTime(timer.time);
  switch (timer.frequency) {
    case kOneTime: return Format(kStrDescOneTime, FormatDate(timer.date), time);
    case kEveryMinutes:
      if (timer.period == 1) return kStrDescEveryMinute.str();
      return Format(kStrDescEveryMinutes, timer.period);
    case kHourly: return Format(kStrDescHourly, timer.minutePastHour);
    case kDaily: return Format(kStrDescDaily, time);
    case kWeekdays: return Format(kStrDescWeekdays, time);
    case kWeekly: return Format(kStrDescWeekly, WeekdayName(timer.weekday), time);
    case kMonthly:
      // The day goes in twice, as the number and as the ordinal suffix that belongs to it.
      return Format(kStrDescMonthly, timer.dayOfMonth, OrdinalSuffix(timer.dayOfMonth), time);
  }
  return {};
}

// Builds a days part and a times part separately and joins them with a blank. A date range is
// tested first, so allDays and the single days matter only without one.
std::string Describe(const TimeIntervalTrig& trig) {
  std::string days;
  if (trig.isDateRange && trig.firstDay == trig.lastDay) {
    days = Format(kStrDescOneDay, FormatDate(trig.firstDay));
  } else if (trig.isDateRange) {
    days = Format(kStrDescDateRange, FormatDate(trig.firstDay), FormatDate(trig.lastDay));
  } else if (trig.allDays) {
    days = kStrDescAllDays.str();
  } else {
    // The text holds one letter for each weekday, in the order of trig.days, and the letters of
    // unset days are overwritten. With only days 1 and 2 set, positions 0 and 3 to 6 become '_'.
    days = kStrDescWeekLetters.str();
    for (size_t day = 0; day < trig.days.size(); ++day) {
      if (!trig.days[day]) days[day] = '_';
    }
    days += ',';
  }
  std::string times;
  if (trig.allTimes) {
    times = kStrDescAllTimes.str();
  } else if (trig.startTime == trig.endTime) {
    times = Format(kStrDescAtTime, FormatTime(trig.startTime));
  } else {
    times = Format(kStrDescFromTo, FormatTime(trig.startTime), FormatTime(trig.endTime));
  }
  return days + " " + times;
}

// The data holds one alternative at a time, so the order of these tests does not matter. An entry
// whose data matches none of them is described as none.
std::string DescribeTrig(const TrigRec& entry) {
  const auto& data = entry.data;
  if (const auto* timer = std::get_if<TimerTrig>(&data)) return Describe(*timer);
  if (const auto* alarm = std::get_if<ItemAlarmTrig>(&data)) {
    // A lead of 90 minutes is given as 1 hour and 30 minutes.
    return Format(kStrDescItemAlarm, alarm->leadMinutes / kMinutesPerHour,
                  alarm->leadMinutes % kMinutesPerHour, WhereOf(entry));
  }
  if (const auto* count = std::get_if<ItemCountTrig>(&data)) {
    return Format(kStrDescItemCount, CompareText(count->compare), count->count);
  }
  if (const auto* pick = std::get_if<MenuPickTrig>(&data)) {
    return Format(kStrDescMenuPick, pick->text, WhereOrAll(entry));
  }
  if (std::holds_alternative<SaveItemTrig>(data)) return Format(kStrDescSaveItem, WhereOf(entry));
  if (std::holds_alternative<FieldSummaryTrig>(data)) {
    return Format(kStrDescFieldSummary, WhereOf(entry));
  }
  if (const auto* interval = std::get_if<TimeIntervalTrig>(&data)) return Describe(*interval);
  if (const auto* pick = std::get_if<CommandBarPickTrig>(&data)) {
    // Positions count from 0 in the record and from 1 for the user, as in the panel's position
    // list.
    return Format(kStrDescBarPick, pick->position + 1, WhereOrAll(entry));
  }
  if (const auto* dde = std::get_if<ReceiveDdeTrig>(&data)) {
    return Format(kStrDescReceiveDde, dde->message);
  }
  return kStrDescNone.str();
}

// The category of the action's source entry, else its own category's name, else its view's.
std::string WhereOf(const RuleRec& rule, const ActRec& action) {
  const int source = static_cast<int>(action.source);
  // Source 0 is the trigger and source n is condition n, hence the index source - 1. The bounds
  // keep that index inside the array, and a negative source falls through to the action's own
  // category or view.
  if (source >= 0 && source <= kRuleConditions) {
    const TrigRec& entry = source == 0 ? rule.trigger : rule.conditions[source - 1];
    if (entry.category != kNone) return ClassNameOf(entry.category);
    // Gives the category behind the view, not the name of the view as the overload for a single
    // entry does: what matters here is the kind of item the action receives.
    if (entry.view != kNone) return ClassNameOf(GetViewClass(entry.view));
    // The source entry exists but names nothing, as with a menu pick for all categories.
    return kStrAllCategories.str();
  }
  if (action.category != kNone) return ClassNameOf(action.category);
  return GetViewName(action.view);
}

// The explicit cases tie each kind to its name, so the name table need not follow the numbering of
// the enum.
std::string_view ViewKindName(NewViewAct::Kind kind) {
  switch (kind) {
    case NewViewAct::Kind::kBook: return kStrViewKinds[0];
    case NewViewAct::Kind::kReport: return kStrViewKinds[1];
    case NewViewAct::Kind::kGantt: return kStrViewKinds[2];
    case NewViewAct::Kind::kCalendar: return kStrViewKinds[3];
  }
  return {};
}

std::string DescribeAct(const RuleRec& rule, const ActRec& action, const StrTable& strings) {
  const auto& data = action.data;
  // Actions hold references instead of texts; this resolves one in the agent's string table.
  const auto text = [&](StrRef ref) { return GetRuleStr(ref, strings); };
  if (const auto* status = std::get_if<StatusBarMessageAct>(&data)) {
    return Format(kStrDescStatusBar, text(status->message));
  }
  if (const auto* icon = std::get_if<IconModificationAct>(&data)) {
    return Format(kStrDescIcon, GetViewName(action.view),
                  icon->alert ? kStrDescAlert.text : kStrDescNormal.text);
  }
  if (const auto* box = std::get_if<MessageBoxAct>(&data)) {
    return Format(kStrDescMessageBox, text(box->message));
  }
  if (const auto* view = std::get_if<NewViewAct>(&data)) {
    return Format(kStrDescNewView, ViewKindName(view->kind), WhereOf(rule, action));
  }
  if (std::holds_alternative<OpenViewAct>(data)) {
    return Format(kStrDescOpenView, GetViewName(action.view));
  }
  if (const auto* add = std::get_if<AddItemAct>(&data)) {
    return Format(kStrDescAddItem, ClassNameOf(add->category));
  }
  if (std::holds_alternative<EditItemAct>(data)) {
    return Format(kStrDescEditItem, WhereOf(rule, action));
  }
  if (std::holds_alternative<PrintItemsAct>(data)) {
    return Format(kStrDescPrintItems, WhereOf(rule, action));
  }
  if (const auto* launch = std::get_if<ApplicationLaunchAct>(&data)) {
    return Format(kStrDescLaunch, text(launch->commandLine));
  }
  if (const auto* dde = std::get_if<SendDdeAct>(&data)) {
    return Format(kStrDescSendDde, text(dde->commands));
  }
  if (const auto* status = std::get_if<SetAgentStatusAct>(&data)) {
    // The action stores only the number of the other agent, so its name is read from the rule file
    // on each call; it comes out empty if that agent has no rule.
    return Format(status->active ? kStrDescAgentActive : kStrDescAgentInactive,
                  RuleNameOf(status->agent));
  }
  if (std::holds_alternative<PrintLetterAct>(data)) {
    return Format(kStrDescPrintLetter, WhereOf(rule, action));
  }
  return kStrDescNone.str();
}

}  // namespace

std::string DescribeRuleTrig(const TrigRec& entry, int size) {
  return CutTo(DescribeTrig(entry), size);
}

// The size has the meaning it has in CutTo: one more than the longest result.
std::string DescribeRuleAction(const RuleRec& rule, const ActRec& action, const StrTable& strings,
                               int size) {
  return CutTo(DescribeAct(rule, action, strings), size);
}

std::string DescribeRule(const RuleRec& rule, const StrTable& strings) {
  std::string text = kStrDescTrigger.str() + "\t" + DescribeRuleTrig(rule.trigger, kRuleTextSize);
  // Adds nothing for an empty group, not even the heading. The first line follows the heading
  // after a tab and later lines start with a tab of their own, so all descriptions stand in one
  // column: " CRLF heading TAB first CRLF TAB second". No line break ends the text.
  const auto group = [&](std::string_view heading, const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    text += Format(" \r\n%s\t", heading);
    for (size_t n = 0; n < lines.size(); ++n) text += (n ? " \r\n\t" : "") + lines[n];
  };
  // Lines are gathered before any heading is written, because unused slots are skipped and a group
  // may turn out empty.
  std::vector<std::string> conditions;
  for (const TrigRec& condition : rule.conditions) {
    if (condition.InUse()) conditions.push_back(DescribeRuleTrig(condition, kRuleTextSize));
  }
  std::vector<std::string> actions;
  for (const ActRec& action : rule.actions) {
    if (action.InUse()) actions.push_back(DescribeRuleAction(rule, action, strings, kRuleTextSize));
  }
  group(kStrDescConditions, conditions);
  group(kStrDescActions, actions);
  return text;
}

// Loads the whole rule for its name, so a call costs a read of the rule file.
std::string RuleNameOf(int agent) {
  const std::optional<Rule> rule = ReadRule(agent);
  return rule ? rule->record.name : std::string();
}

}  // namespace vantrell
