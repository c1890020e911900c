// The commands that add and delete items. Each asks what it must, reports its own failures and
// broadcasts what it did; all take a merged category too.
#pragma once

#include "engine/records/obj_set.h"

namespace vantrell {

// Whether one more item fits into a category; if not, says so.
bool RequireRoomForObj(ClassNum category);

// Adds to the active window's category if asked to and there is one, else to the user's choice.
void AddObjCmd(bool fromActiveWindow);

// Each is false when the user declined.
bool DeleteObjConfirm(ObjRef item);
bool DeleteViewObjs(ClassNum category, ObjSet items);
// Deletes without asking.
void DeleteObjsAndTell(ClassNum category, ObjSet items);

// Starts an entry of the telephone log, connected to the dialled item if there is one.
void OpenPhoneLogObj(ObjRef dialled);

}  // namespace vantrell
