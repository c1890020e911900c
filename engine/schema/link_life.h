// Adding, renaming and deleting connections, with their fields, their files and whatever refers
// to them. Each is broadcast.
#pragma once

#include <string_view>

#include "engine/records/link_def.h"

namespace vantrell {

// The reverse end is made from the forward one; a one-name connection ignores `reverseName`.
// A connection from a merged category gets no files and a field in that category alone.
// Gives the forward end, or kNone (no free entry or field slot, disk) and nothing is added.
[[nodiscard]] LinkNum AddLinkDef(const LinkDef& forward, std::string_view reverseName);

// Takes either end. The views and forms of `dying`, a category being deleted, are left alone.
bool DeleteLinkDef(LinkNum end, ClassNum dying = kNone);
// Deletes every connection with an end at a category that is being deleted.
bool DeleteClassLinks(ClassNum category);

// Takes either end; `partnerName` is for the other one.
bool RenameLinkDef(LinkNum end, std::string_view name, std::string_view partnerName);

// The category's "Related Date" connection, added if absent; kNone after a message.
LinkNum EnsureRelatedDateLink(ClassNum category);

}  // namespace vantrell
