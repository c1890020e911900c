/*
 * Creates, changes and takes apart merged categories, and adjusts them when one of their members
 * changes or goes. The stored definition is the shared state: the helpers read it back instead of
 * passing it along, so it must be written before the capacity, the connections or the unmapped
 * fields are dealt with. The members' flags are worked out from all definitions, so they are set
 * last. Failures come back as false or kNone.
 */
#include "engine/schema/merged_life.h"

#include "engine/database.h"
#include "engine/hooks.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "resources/messages/engine.h"

namespace vantrell {
namespace {

// The orders are forgotten even when the definition is unchanged, because a member's capacity or
// fields may have changed beneath it. An equal definition counts as success without a write.
bool WriteMergeDef(ClassNum merged, const MergeDef& def) {
  ForgetClassOrders(merged);
  return GetClassSpec(merged).merge == def || WriteClassSpec(merged, {kSpecMerged, def});
}

// Derives the capacity from the stored definition and the members' present capacities, so both
// must be up to date before the call.
bool UpdateCapacity(ClassNum merged) {
  ClassEntry entry = GetClassEntry(merged);
  entry.capacity = MergedCapacity(GetClassSpec(merged).merge);
  if (entry == GetClassEntry(merged)) return true;
  ForgetClassOrders(merged);
  return WriteClassEntry(merged, entry);
}

// Recomputes the flag for each category instead of only those touched, which also clears it on
// members that were just dropped. The &= keeps going after a failed write, so one failure does not
// leave the rest stale.
bool UpdateMemberFlags() {
  bool written = true;
  for (ClassNum category : ListClasses()) {
    written &= SetClassSpecFlag(category, kSpecMember, !MergedClassesOf(category).empty());
  }
  return written;
}

// The entry as a merged category of these members must have it; nothing when there can be none.
std::optional<ClassEntry> MergedEntry(ClassEntry entry, const MergeDef& def) {
  // Empty places are allowed. A merged category cannot itself be a member, so mappings are one
  // level deep.
  for (ClassNum member : def.members) {
    if (member != kNone && (!ClassExists(member) || IsMergedClass(member))) return std::nullopt;
  }
  // The caller's capacity is replaced by the sum of the members' blocks: members of 10 and 20
  // items give 16 + 24 = 40.
  entry.capacity = MergedCapacity(def);
  entry.flags |= kClassAllowsDuplicates;
  if (entry.capacity <= kMaxObjs) return entry;
  engineHooks.showMessage(kMsgMergedTooLarge, entry.name);
  return std::nullopt;
}

// The end of the first member that has one for this connection, or kNone.
LinkNum FirstMemberEnd(const MergeDef& def, const MergedLink& link) {
  for (int member = 0; member < kMaxMergedMembers; ++member) {
    const FldDesc& desc = GetFldDesc(def.members[member], link.memberFlds[member]);
    if (desc.Is(FldType::kConnection)) return desc.link;
  }
  return kNone;
}

// Each new connection is modelled on the first member's connection that it stands for, with the
// merged category as its source. The new end's field then becomes the slot under which the
// members' own fields are mapped.
bool CreateMergedLinks(ClassNum merged, const std::vector<MergedLink>& links) {
  for (const MergedLink& link : links) {
    // Read afresh on each turn, since the previous turn stored its mappings; an older copy would
    // wipe them out when written.
    MergeDef def = GetClassSpec(merged).merge;
    const LinkNum model = FirstMemberEnd(def, link);
    if (model == kNone) continue;
    LinkDef forward = GetLinkDef(model);
    forward.source = merged;
    if (!link.name.empty()) forward.name = link.name;
    const LinkNum end = AddLinkDef(forward, GetLinkDef(OtherEnd(model)).name);
    const FldNum slot = FindLinkFld(GetClassFlds(merged), end);
    if (slot == kNone) return false;
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      def.maps[member][slot] = link.memberFlds[member];
    }
    if (!WriteMergeDef(merged, def)) return false;
  }
  return true;
}

// Removes the fields that no remaining member fills. The name field stays, because
// MergedFldOfMember maps it for each member. There must be at least one member: with none, all
// fields would count as unmapped.
bool DeleteUnmappedFlds(ClassNum merged) {
  const auto unmapped = [&](FldNum field) {
    return std::ranges::all_of(MergedMembers(merged), [&](ClassNum member) {
      return MergedFldOfMember(merged, member, field) == kNone;
    });
  };
  FldTable fields = GetClassFlds(merged);
  FldChanges changes{};
  for (FldNum field : ListFlds(fields)) {
    if (!unmapped(field)) continue;
    // A connection also has an end elsewhere, so its definition is deleted before the field is
    // cleared here.
    if (fields[field].Is(FldType::kConnection) && !DeleteLinkDef(fields[field].link)) return false;
    fields[field] = {};
    changes[field] = kFldDeleted;
  }
  return changes == FldChanges{} || ChangeClassDef(merged, GetClassEntry(merged), fields, changes);
}

bool DropMember(ClassNum merged, ClassNum member) {
  // A merged category does not outlive its last member.
  if (MergedMembers(merged).size() == 1) return DeleteClass(merged);
  MergeDef def = GetClassSpec(merged).merge;
  for (int index = 0; index < kMaxMergedMembers; ++index) {
    if (def.members[index] != member) continue;
    // The place is emptied, not closed up, so the other members keep their index and thus their
    // maps. Their item blocks do move down, as an empty place takes no numbers.
    def.members[index] = kNone;
    def.maps[index].fill(kNone);
  }
  return WriteMergeDef(merged, def) && UpdateCapacity(merged) && DeleteUnmappedFlds(merged);
}

}  // namespace

ClassNum CreateMergedClass(const ClassEntry& entry, const MergedDraft& draft) {
  const std::optional<ClassEntry> merged = MergedEntry(entry, draft.def);
  const ClassNum category = merged ? AddClass(*merged, draft.fields, &draft.def) : kNone;
  if (category == kNone) return kNone;
  if (CreateMergedLinks(category, draft.newLinks) && UpdateMemberFlags()) return category;
  // The category was already added, so it is removed again when its connections or the flags
  // cannot be written.
  DeleteClass(category);
  return kNone;
}

bool ChangeMergedClass(ClassNum category, const ClassEntry& entry, const MergedDraft& draft,
                       const FldChanges& changes) {
  const std::optional<ClassEntry> merged = MergedEntry(entry, draft.def);
  if (!merged || !IsMergedClass(category)) return false;
  for (FldNum field : ListFlds(GetClassFlds(category))) {
    const FldDesc& stored = GetFldDesc(category, field);
    const bool dropped = stored.Is(FldType::kConnection) && (changes[field] & kFldDeleted);
    // The link number comes from the stored field, so this has to happen before ChangeClassDef
    // replaces the fields.
    if (dropped && !DeleteLinkDef(stored.link)) return false;
  }
  // The windows reload when the definition changes, so the members must be right by then.
  const MergeDef oldDef = GetClassSpec(category).merge;
  if (!WriteMergeDef(category, draft.def)) return false;
  if (!ChangeClassDef(category, *merged, draft.fields, changes)) {
    // The old fields are still in place, so the old mapping is put back to match them.
    WriteMergeDef(category, oldDef);
    return false;
  }
  return CreateMergedLinks(category, draft.newLinks) && UpdateMemberFlags();
}

bool MergedClassesAllow(ClassNum member, int capacity) {
  // Only whole blocks count. Growing from 10 to 16 items adds nothing, while growing from 10 to 20
  // adds 24 - 16 = 8 numbers to each merged category.
  const int growth = MergedBlockSize(capacity) - MergedBlockSize(GetClassEntry(member).capacity);
  return std::ranges::all_of(MergedClassesOf(member), [&](ClassNum merged) {
    return MergedCapacity(GetClassSpec(merged).merge) + growth <= kMaxObjs;
  });
}

bool UpdMergedAfterMemberChange(ClassNum member, const FldChanges& changes) {
  bool written = true;
  for (ClassNum merged : MergedClassesOf(member)) {
    MergeDef def = GetClassSpec(merged).merge;
    const auto index = std::ranges::find(def.members, member) - def.members.begin();
    for (FldNum& own : def.maps[index]) {
      // An added slot can be mapped only where the deletion of its last field was cut short.
      if (IsFldNum(own) && (changes[own] & (kFldDeleted | kFldAdded))) own = kNone;
    }
    written &= WriteMergeDef(merged, def) && UpdateCapacity(merged);
  }
  return written;
}

bool DissolveMergedClass(ClassNum category) {
  return WriteClassSpec(category, {}) && UpdateMemberFlags();
}

bool DropMemberFromMerged(ClassNum member) {
  // The list is taken before anything changes, since DropMember rewrites or deletes the very
  // definitions it is drawn from.
  const std::vector<ClassNum> mergedClasses = MergedClassesOf(member);
  if (mergedClasses.empty()) return true;
  const bool dropped = std::ranges::all_of(
      mergedClasses, [&](ClassNum merged) { return DropMember(merged, member); });
  // Flags, caches and windows are refreshed even after a failed drop, because earlier merged
  // categories may have changed by then.
  const bool flagged = UpdateMemberFlags();
  ResetDataCaches();
  BroadcastPimMsg(PIM_RELAYOUT{});
  return dropped && flagged;
}

}  // namespace vantrell
