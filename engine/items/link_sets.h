// The connection files: for each end and each item of its source category, the set of the target
// category's items that it is connected to. An end with a merged category on either side is read
// through the members' ends and cannot be written.
//
// On first use, and after a failed change, a pair of items that is connected in one direction only
// is connected in the other too.
#pragma once

#include <optional>

#include "engine/records/obj_set.h"

namespace vantrell {

// Nothing when the set cannot be read; an item without connections has an empty one.
[[nodiscard]] std::optional<ObjSet> ReadQualBlock(LinkNum end, ObjNum item);

// These keep both directions in step, and write only the sets that change.
[[nodiscard]] bool SetObjLinks(LinkNum end, ObjNum item, const ObjSet& targets);
[[nodiscard]] bool ConnectObjs(LinkNum end, ObjNum source, ObjNum target);
[[nodiscard]] bool DisconnectObjSet(ClassNum category, const ObjSet& items);
// Connects each of the items with all the others. Only for a connection with one name.
[[nodiscard]] bool LinkSetMutually(LinkNum end, const ObjSet& items);

// The items of the end's source category that are connected to any of `targets`.
[[nodiscard]] std::optional<ObjSet> GetLinkedToSet(LinkNum end, const ObjSet& targets);

// Makes the end's file unless it exists; the first write does that too.
[[nodiscard]] bool CreateLnkFile(LinkNum end);

// The files may have changed: each connection is looked over again when it is next used.
void ForgetLinkChecks();

}  // namespace vantrell
