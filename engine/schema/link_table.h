// The connections of the open database: links.pim and its copy in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/records/link_def.h"

namespace vantrell {

// Takes any number: one that is no connection end gives an unused entry.
const LinkDef& GetLinkDef(LinkNum end);

// The category that an end leads to; kNone for kNone or any other number that is no end.
inline ClassNum FarClass(LinkNum end) {
  return IsLinkNum(end) ? GetLinkDef(end).target : kNone;
}

LinkNum FindLink(std::string_view name, ClassNum source, ClassNum target);  // Or kNone.
bool IsMergedLink(LinkNum end);  // Either of its categories is merged.
int CountFreeLinks();            // Connections that can still be added.

// The name that users know an end by: a one-name connection has only that of its forward end.
inline const std::string& GetLinkName(LinkNum end) {
  return GetLinkDef(GetLinkDef(end).IsOneName() ? ForwardEnd(end) : end).name;
}
std::string GetLinkDispName(LinkNum end);     // "name target"
std::string FormatLinkListText(LinkNum end);  // "name<tab>target"
std::string GetLinkPairText(LinkNum end);     // "source - name - target"
std::string GetLinkPairTabText(LinkNum end);  // The same with tabs.

// No list holds the reverse end of a one-name connection.

// The ends that start at a category.
enum class MergedTargets { kLeaveOut, kInclude };
std::vector<LinkNum> ListClassLinks(ClassNum category,
                                    MergedTargets merged = MergedTargets::kInclude);

enum LinkListFlag : unsigned {
  kListOutgoing = 1,  // Ends that start at the category; without one, the forward ends.
  kListIncoming = 2,  // Ends that arrive at it; without one, the reverse ends.
  kListMerged = 4,    // Also those with a merged category at either end.
};
// A category's connections to itself are always listed. `category` may be kNone.
std::vector<LinkNum> ListLinkDefs(unsigned flags, ClassNum category);

}  // namespace vantrell
