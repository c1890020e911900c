/*
 * Carries each agent's last run alarm between the rule slots and one line of text in data.ini.
 * Loading parses the line into the slots; saving collects the slots and formats them again. A slot
 * has two memories, and only ranAlarm is written, so a firing that was queued but never run is not
 * remembered after a restart.
 */
#include "agents/engine/fired_alarms.h"

#include "agents/engine/moments.h"
#include "agents/store/rule_store.h"
#include "engine/settings/ini_files.h"
#include "platform/os/format.h"
#include "platform/os/text.h"

namespace vantrell {
namespace {

// After the last moment that an item can have.
constexpr int64_t kMomentsEnd = int64_t{kNeverDay + 1} * kMinutesPerDay;

os::Profile SavedState() {
  return DataIni(kStrSectionSavedState);
}

}  // namespace

std::string FormatFiredAlarms(const FiredAlarms& fired) {
  std::string text;
  for (int agent = 0; agent < kMaxRules; ++agent) {
    if (!fired[agent]) continue;
    if (!text.empty()) text += ',';
    text += Format("%d:%d:%d", agent, fired[agent]->moment, fired[agent]->item);
  }
  return text;
}

FiredAlarms ParseFiredAlarms(std::string_view text) {
  FiredAlarms fired;
  for (const std::string& entry : Split(text, ',')) {
    const std::vector<std::string> parts = Split(entry, ':');
    if (parts.size() != 3) continue;
    const std::optional<int> agent = ParseInt(parts[0]);
    const std::optional<int> moment = ParseInt(parts[1]);
    const std::optional<int> item = ParseInt(parts[2]);
    if (!agent || !IsRuleNum(*agent) || !moment || *moment <= 0 || *moment >= kMomentsEnd ||
        !item || !IsObjNum(*item)) {
      continue;
    }
    // The agent number was checked before it serves as an index, and the item before the cast. Of
    // two valid entries for one agent the later wins.
    fired[*agent] = AlarmFiring{*moment, static_cast<ObjNum>(*item)};
  }
  return fired;
}

void LoadFiredAlarms() {
  const FiredAlarms fired = ParseFiredAlarms(SavedState().Text(kStrKeyFiredAlarms));
  for (int agent = 0; agent < kMaxRules; ++agent) {
    RuleSlots()[agent].firedAlarm = fired[agent];
    RuleSlots()[agent].ranAlarm = fired[agent];
  }
}

void ForgetFiredAlarms(int agent) {
  if (!IsRuleNum(agent)) return;
  RuleSlot& slot = RuleSlots()[agent];
  slot.firedAlarm.reset();
  // Only ranAlarm reaches the file, so without one there is nothing to rewrite.
  if (!slot.ranAlarm) return;
  slot.ranAlarm.reset();
  (void)SaveFiredAlarms();
}

bool SaveFiredAlarms() {
  FiredAlarms fired;
  for (int agent = 0; agent < kMaxRules; ++agent) fired[agent] = RuleSlots()[agent].ranAlarm;
  const std::string text = FormatFiredAlarms(fired);
  const os::Profile state = SavedState();
  // Compared with the file itself, so text that an earlier call failed to write still differs and
  // is tried again.
  if (state.Text(kStrKeyFiredAlarms) == text) return true;
  return text.empty() ? state.Remove(kStrKeyFiredAlarms) : state.SetText(kStrKeyFiredAlarms, text);
}

}  // namespace vantrell
