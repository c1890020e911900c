// The agents' share of every clock tick, and the search for the next item alarm, with 100 agents
// and a full category of dated items.
#include <benchmark/benchmark.h>

#include "agents/engine/rule_engine.h"
#include "agents/store/rule_store.h"
#include "bench/scratch.h"
#include "bench/toolkit.h"
#include "engine/builder.h"
#include "engine/values/date.h"
#include "engine/values/date_text.h"
#include "engine/values/time_of_day.h"

namespace vantrell {
namespace {

constexpr int kAlarmAgents = kMaxRules / 2;
constexpr FldNum kDateFld = kFirstUserFld;
constexpr FldNum kTimeFld = kFirstUserFld + 1;

class AgentDatabase {
 public:
  AgentDatabase() {
    Today = GetToday();
    for (int n = 0; n < kMaxObjs; ++n) {
      // From tomorrow on, so that nothing is due.
      const ObjNum item =
          BuildObj(calls_, "Call " + std::to_string(n),
                   {{"Date", FormatDate(Today + 1 + n % 365)}, {"Time", FormatTime(n % 48 * 30)}});
      Require(item != kNone, "adding an item");
    }
    for (int n = 0; n < kMaxRules; ++n) {
      Rule rule;
      rule.record.name = "Agent " + std::to_string(n);
      rule.record.active = true;
      rule.record.trigger = n < kAlarmAgents ? Alarm(n) : DailyTimer(n);
      rule.record.actions[0].data = StatusBarMessageAct{};
      Require(AddRule(rule).ok(), "adding an agent");
    }
  }
  ~AgentDatabase() { UnloadRules(); }

 private:
  TrigRec Alarm(int n) const {
    TrigRec trigger;
    trigger.category = calls_;
    trigger.filter.category = calls_;
    trigger.data = ItemAlarmTrig{.dateField = kDateFld, .timeField = kTimeFld, .leadMinutes = n};
    return trigger;
  }

  static TrigRec DailyTimer(int n) {
    TrigRec trigger;
    // Before the present minute: due tomorrow.
    const MinOfDay time = std::max(0, GetNowMinutes() - 1 - n);
    trigger.data = TimerTrig{.frequency = TimerTrig::Frequency::kDaily, .time = time};
    return trigger;
  }

  // The agents rebuild the command bar as they are loaded and unloaded, and it is laid out on the
  // screen.
  const ui::Application toolkit_ = StartToolkit();
  const ScratchDatabase database_;
  const ClassNum calls_ = BuildClass("Calls", {{"Date", FldType::kDate}, {"Time", FldType::kTime}});
};

void ClockTickWithNothingDue(benchmark::State& state) {
  const AgentDatabase database;
  for (auto _ : state) CheckRuleTimes(Today);
}

void RearmItemAlarm(benchmark::State& state) {
  const AgentDatabase database;
  const auto armedItem = [] {
    return std::get<ItemAlarmTrig>(RuleSlots()[0].trigger.value().data).armedItem;
  };
  Require(armedItem() != kNone, "arming an item alarm");
  for (auto _ : state) ArmRule(0, ArmReason::kItemsChanged);
  Require(armedItem() != kNone, "arming an item alarm");
}

BENCHMARK(ClockTickWithNothingDue)->Unit(benchmark::kMicrosecond);
BENCHMARK(RearmItemAlarm)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell
