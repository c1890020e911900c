// Item Alarm agents: which item's alarm comes next, kept in the armed copy of the trigger and
// written back to rule.pim whenever it changes, so that alarms missed while the program was closed
// still fire.
#pragma once

#include "agents/engine/rule_engine.h"

namespace vantrell {

// Finds the item whose alarm comes next and arms it in `trigger`, the armed copy.
void FindNextItemAlarm(int agent, TrigRec& trigger, ArmReason reason);
// The armed alarm is about to fire: no later arming finds it again. Gives its firing.
AlarmFiring NoteItemAlarmFired(int agent, const ItemAlarmTrig& alarm);
// Its firing has come to be run: from now on no start and no opening of the database fires it
// again either.
void NoteItemAlarmRan(int agent, const AlarmFiring& alarm);
// After one item was added, changed or deleted.
void UpdItemAlarm(int agent, Change change, ObjRef item);
// After items of the category changed in bulk (`deleted` holds those that went).
void RecheckItemAlarm(int agent, ClassNum category, const ObjSet* deleted);

}  // namespace vantrell
