// The change broadcast: whoever changes the database tells everyone else, here.
#pragma once

#include <variant>

#include "engine/records/obj_set.h"
#include "engine/types.h"

namespace vantrell {

enum class Change { kAdded, kChanged, kDeleted };

// clang-format off
struct PIM_CLASSCHANGED { Change change; ClassNum category; };
struct PIM_CLASSDEFCHANGED { ClassNum category; };  // It was renamed.
struct PIM_CLASSSIZECHANGED { ClassNum category; int capacity; };
struct PIM_FIELDCHANGED { Change change; ClassNum category; FldNum field; };
struct PIM_LINKCHANGED { Change change; LinkNum end; };
struct PIM_LINKASSIGNED { LinkNum end; ObjNum item; };  // The item's connections changed.
struct PIM_ITEMCHANGED { Change change; ClassNum category; ObjNum item; };
struct PIM_ITEMRENAMED { ClassNum category; ObjNum item; };
struct PIM_ITEMSADDED { ClassNum category; const ObjSet& items; };
struct PIM_ITEMSCHANGED { ClassNum category; const ObjSet& items; };
struct PIM_ITEMSDELETED { ClassNum category; const ObjSet& items; };
struct PIM_RELAYOUT {};  // A merged category changed.
struct PIM_COLORTPLCHANGED { int colorTemplate; };
struct PIM_COLORTPLDELETED { int colorTemplate; };
struct PIM_TAGSCHANGED {};
struct PIM_NEWDAY {};
struct PIM_INTLCHANGED {};  // The date, time or number settings changed.
// clang-format on

using PimMsg = std::variant<PIM_CLASSCHANGED, PIM_CLASSDEFCHANGED, PIM_CLASSSIZECHANGED,
                            PIM_FIELDCHANGED, PIM_LINKCHANGED, PIM_LINKASSIGNED, PIM_ITEMCHANGED,
                            PIM_ITEMRENAMED, PIM_ITEMSADDED, PIM_ITEMSCHANGED, PIM_ITEMSDELETED,
                            PIM_RELAYOUT, PIM_COLORTPLCHANGED, PIM_COLORTPLDELETED, PIM_TAGSCHANGED,
                            PIM_NEWDAY, PIM_INTLCHANGED>;

// Delivered at once, in this order: to the child windows, the DDE cursors, the letter's context,
// the status bar, the tags and last the agents (app/wiring/wiring.cpp).
void BroadcastPimMsg(const PimMsg& message);

}  // namespace vantrell
