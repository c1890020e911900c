#include "agents/engine/item_alarms.h"

#include "agents/store/rule_store.h"

namespace vantrell {

void FindNextItemAlarm(int, TrigRec& trigger, ArmReason) {
  std::get<ItemAlarmTrig>(trigger.data).armedItem = kNone;
}

void UpdItemAlarm(int, Change, ObjRef) {}

void RecheckItemAlarm(int, ClassNum, const ObjSet*) {}

}  // namespace vantrell
