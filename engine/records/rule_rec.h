// An agent: one trigger, up to two conditions and up to four actions.
#pragma once

#include <array>
#include <string>

#include "engine/records/act_rec.h"
#include "engine/records/trig_rec.h"

namespace vantrell {

inline constexpr int kMaxRuleName = 30;
inline constexpr int kRuleConditions = 2;
inline constexpr int kRuleActions = 4;

struct RuleRec {
  static constexpr size_t kStoredSize = 2549;

  std::string name;  // Empty in a free slot.
  bool active = false;
  bool firesOnce = false;  // It switches itself off when it has fired.
  TrigRec trigger;
  std::array<TrigRec, kRuleConditions> conditions{};
  std::array<ActRec, kRuleActions> actions{};

  bool InUse() const { return !name.empty(); }
  bool operator==(const RuleRec&) const = default;
};

void Layout(auto& io, RuleRec& rule) {
  io.Text(rule.name, kMaxRuleName + 1);
  LayoutFlagByte(io, rule.active, rule.firesOnce);
  io.Reserved(1);
  Layout(io, rule.trigger);
  for (TrigRec& condition : rule.conditions) Layout(io, condition);
  for (ActRec& action : rule.actions) Layout(io, action);
}

}  // namespace vantrell
