// Checking a draft before it is saved, and turning it into what is stored.
#pragma once

#include <array>
#include <optional>

#include "detail/draft/draft_values.h"
#include "engine/schema/calendar_map.h"

namespace vantrell {

using FldValues = std::array<FldValue, kFldSlots>;

FldValues ParseDraftFlds(const ObjDraft& draft);

struct FldFault {
  FldNum field;
  String reason;  // Follows "The field".
};

// The first fault of the fields that take part: an empty mandatory one, then a bad telephone
// number, an Excel cell text that cannot be stored or whose cell holds a "!", number, time or
// date. The name is not looked at.
std::optional<FldFault> ValidateObjWnd(const ObjDraft& draft, const FldValues& values,
                                       const CalLyt& calendar);

// Fills in an empty end time, and moves one without AM or PM to the afternoon if that helps.
// False when it still lies before the start.
[[nodiscard]] bool SettleEndTime(const ObjDraft& draft, const CalLyt& calendar, FldValues& values);

// The first other item on the same date whose times meet the draft's, or kNone.
ObjNum FindTimeConflict(const ObjDraft& draft, const CalLyt& calendar, const FldValues& values);

// The recurring date field, if it holds a recurrence word; else kNone.
FldNum FindRecurWordFld(const ObjDraft& draft);
bool IsDraftNameTaken(const ObjDraft& draft);

// The fields that take part. A stored item's connections are written as they change, not here.
ObjBfr CollectObjWndText(const ObjDraft& draft, const FldValues& values);

// Writes the pictures that `item` does not have yet. Gives the field that failed, or kNone.
[[nodiscard]] FldNum WriteObjPictures(const ObjDraft& draft, ObjNum item);

}  // namespace vantrell
