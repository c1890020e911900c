// What an open view, of whatever type, must do about a change in the database.
#pragma once

#include "engine/broadcast.h"
#include "engine/records/view_rec.h"

namespace vantrell {

struct ViewAnswer {
  enum Action {
    kNothing,
    kFollowItem,  // Only `item` is concerned; SyncViewObj() follows it.
    kReload,      // Then `item`, if there is one, is selected, unless it was deleted.
    kClose,
  };

  Action action = kNothing;
  Change change = Change::kChanged;
  ObjNum item = kNone;  // By its number in the view's category.

  bool operator==(const ViewAnswer&) const = default;
};

// Whether it is one of the date and time fields of a Calendar or a Gantt chart.
bool PlacesItems(const ViewRec& view, FldNum field);

// Also takes a deleted field or connection out of the view's filter, sort keys and layout.
// Colour coding is not looked at.
ViewAnswer AnswerBroadcast(ViewRec& view, const PimMsg& message);

}  // namespace vantrell
