#include "agents/store/rule_store.h"

namespace vantrell {

void PurgeRuleRefs(const RulePurge&) {}

}  // namespace vantrell
