// Building, creating and changing merged categories, and keeping them in step with their members.
#pragma once

#include <string>
#include <vector>

#include "engine/records/class_rec.h"

namespace vantrell {

// A connection that a merged category is to get when it is saved.
struct MergedLink {
  std::string name;
  // For each member, its connection field that this one stands for.
  std::array<FldNum, kMaxMergedMembers> memberFlds{kNone, kNone, kNone, kNone};
};

// A merged category while it is being defined.
struct MergedDraft {
  MergeDef def;
  FldTable fields;
  std::vector<MergedLink> newLinks;  // One that no member maps is passed over.
};

enum class MergeChoice { kAllFields, kCommonNames };

// Fills the maps, fields and connections of a draft from its members. When they do not all fit it
// shows a message and gives false, with the draft holding those that did.
bool BuildMergedFields(MergedDraft& draft, MergeChoice choice);

// Both set the capacity and the members' flags (also those of members that were dropped), and
// show a message when the members are too large together.
[[nodiscard]] ClassNum CreateMergedClass(const ClassEntry& entry, const MergedDraft& draft);
[[nodiscard]] bool ChangeMergedClass(ClassNum category, const ClassEntry& entry,
                                     const MergedDraft& draft, const FldChanges& changes);

// For the category life cycle.
bool MergedClassesAllow(ClassNum member, int capacity);  // None would pass kMaxObjs.
bool UpdMergedAfterMemberChange(ClassNum member, const FldChanges& changes);
bool DissolveMergedClass(ClassNum category);
bool DropMemberFromMerged(ClassNum member);

}  // namespace vantrell
