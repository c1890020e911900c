// Auto assignment rules and item alarms become agents.
#include "converter/core/phases/phases.h"
#include "engine/files/rule_file.h"
#include "engine/schema/fields.h"
#include "engine/values/date.h"
#include "engine/values/time_of_day.h"
#include "platform/os/text.h"

namespace vantrell::converter {
namespace {

// Counts entries of the old table, deleted ones included, because ConvAutoRules cuts the table
// before it tests for live names. The other half of the numbers is left for item alarms.
constexpr size_t kMaxAutoRules = kMaxRules / 2;

// When a new item that passes the filter is saved, its connection field is set to the item.
std::optional<Rule> AgentFromAutoRule(const PredAutoRule& old, const ConvData& data) {
  const ClassNum category = old.filter.category;
  Rule agent{{.name = old.name,
              .active = true,
              .trigger = {.category = category,
                          .filter = WithoutLeftovers(old.filter),
                          .data = SaveItemTrig{.onAdd = true}}}};
  EditItemAct edit{.form = 0};
  // Without such a field the agent is still made, with an edit that sets no value.
  const FldNum field = FindLinkFld(data.classes[category].fields, old.link);
  // The old rule knows its item by number, the agent by name. A rule with link 2 and item 5 takes
  // name 5 of the category that link 2 points to, as ConvItemNames stored it.
  const std::string& target = data.classes[data.links[old.link].target].itemNames[old.item];
  if (field != kNone && !SetRuleStr(edit.values[field], agent.strings, target)) return std::nullopt;
  agent.record.actions.front() = {.source = ActSource::kTrigger, .data = edit};
  return agent;
}

// It names the three fields as merge codes.
std::string AlarmMessage(const FldTable& fields, const PredCalRec& calendar) {
  return kStrAlarmBeforeName.str() + fields[kNameFld].name + kStrAlarmBeforeDate.str() +
         fields[calendar.dateFld].name + kStrAlarmBeforeTime.str() +
         fields[calendar.startFld].name + kStrAlarmEnd.str();
}

// Without an alarm field the filter holds nothing but the category. The alarm is armed from the
// day and minute of the conversion.
std::optional<Rule> AgentFromCalAlarm(ClassNum category, const ConvData& data) {
  const ClassRec& owner = data.classes[category];
  const PredCalRec& calendar = data.calendars[category];
  QualRec filter{.category = category};
  if (calendar.alarmFld != kNone) {
    filter.conds.front() = {.field = calendar.alarmFld, .op = QualOp::kChecked};
  }
  const ItemAlarmTrig alarm{.ifMissed = true,
                            .dateField = calendar.dateFld,
                            .timeField = calendar.startFld,
                            .leadMinutes = calendar.alarmLeadMinutes,
                            .armedDay = GetToday(),
                            .armedMinute = GetNowMinutes()};
  // The cut falls on the joined text, so a long category name costs the end of the suffix first.
  Rule agent{{.name = Left(owner.entry.name + " " + kStrItemAlarm.str(), kMaxRuleName),
              .active = true,
              .trigger = {.category = category, .filter = filter, .data = alarm}}};
  MessageBoxAct box{.audible = true};
  if (!SetRuleStr(box.message, agent.strings, AlarmMessage(owner.fields, calendar))) {
    return std::nullopt;
  }
  agent.record.actions.front() = {.source = ActSource::kTrigger, .data = box};
  return agent;
}

bool HasAlarms(const ConvData& data, ClassNum category) {
  // The calendars can be fewer than the categories, so the range test has to come before the
  // indexing.
  return category < std::ssize(data.calendars) && data.calendars[category].inForce &&
         data.calendars[category].alarmsOn;
}

}  // namespace

bool ConvAutoRules(Conversion& conv, ConvData& data) {
  if (conv.Has(kAutoRuleFile) && !conv.CheckMarked(kAutoRuleFile)) return false;
  const auto rules = conv.ReadTable<PredAutoRule>(kAutoRuleFile);
  if (!rules || !conv.Rewrite(kRuleFile, {})) return false;

  std::vector<std::optional<Rule>> agents;
  for (const PredAutoRule& old : std::span(*rules).first(std::min(rules->size(), kMaxAutoRules))) {
    // An agent that could not be built goes in as an empty entry, which makes the write loop below
    // fail the phase.
    if (IsLive(old.name)) agents.push_back(AgentFromAutoRule(old, data));
  }
  for (const ClassNum category : data.pred.LiveClasses()) {
    if (HasAlarms(data, category)) agents.push_back(AgentFromCalAlarm(category, data));
  }
  // The auto rules come first and fill at most half of the places, so what is cut off here is
  // always alarm agents. The conversion goes on with the rest.
  if (agents.size() > kMaxRules) {
    conv.ReportConvError(kStrTooManyAgents);
    agents.resize(kMaxRules);
  }

  bool written = RuleStore().Create();
  // Deleted rules were left out above, so the numbers run from 0 without gaps. After the first
  // failure nothing more is written.
  for (int number = 0; const std::optional<Rule>& agent : agents) {
    written = written && agent && WriteRuleRecs(number++, *agent);
  }
  return written || conv.Fail(kStrCannotWrite, kRuleFile);
}

}  // namespace vantrell::converter
