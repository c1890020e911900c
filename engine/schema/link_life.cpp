/*
 * Adds, deletes and renames connections, and keeps the link table, the connection fields and the
 * link files in step. Adding writes the definitions first, because the fields and files are made
 * from them, and a failure there is undone by the same routine that deletes. Deleting goes the
 * other way: fields, then whatever else refers to the connection, then definitions, then files.
 * The broadcast comes last, after the work has succeeded.
 */
#include "engine/schema/link_life.h"

#include "engine/files/data_file.h"
#include "engine/files/open_files.h"
#include "engine/hooks.h"
#include "engine/items/link_sets.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/propagation.h"
#include "engine/schema/schema_files.h"
#include "platform/os/format.h"
#include "resources/messages/engine.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

// Forward ends have the even numbers. Both ends are written together, so the forward one tells
// whether the pair is free.
LinkNum FindFreeLink() {
  for (LinkNum end = 0; end < kMaxLinkEnds; end += 2) {
    if (!GetLinkDef(end).InUse()) return end;
  }
  return kNone;
}

// Finds the field through the end's source category, so it works only while the definition is
// still in the table.
FldNum ShowingFld(LinkNum end) {
  return FindLinkFld(GetClassFlds(GetLinkDef(end).source), end);
}

// Saves the whole table with one slot replaced and marked in `changes`. A failure is only shown to
// the user; callers that need the outcome look for the field afterwards.
void StoreLinkFld(ClassNum category, FldNum slot, const FldDesc& desc, FldChange change,
                  const Message& failure) {
  FldTable fields = GetClassFlds(category);
  FldChanges changes{};
  fields[slot] = desc;
  changes[slot] = change;
  if (!SaveClassFldTable(category, fields, changes)) engineHooks.showMessage(failure, {});
}

// These two judge by the field alone: forms that could not follow it do not stop the work.
bool AddLinkFld(LinkNum end) {
  const ClassNum category = GetLinkDef(end).source;
  const FldNum slot = FindFreeFldSlot(GetClassFlds(category));
  if (slot != kNone) StoreLinkFld(category, slot, LinkFldDesc(end), kFldAdded, kMsgLinkFldNotAdded);
  return ShowingFld(end) != kNone;
}

bool DeleteLinkFld(LinkNum end, ClassNum dying) {
  const ClassNum category = GetLinkDef(end).source;
  const FldNum slot = ShowingFld(end);
  // No field counts as success. That lets RemoveLink() handle ends that never had one, such as the
  // reverse of a one-name connection, and a connection that was only half equipped.
  if (slot == kNone) return true;
  if (category == dying) {
    // Nobody needs telling, but the deletion of the category may yet be cut short.
    FldTable fields = GetClassFlds(category);
    fields[slot] = {};
    return WriteClassFlds(category, fields);
  }
  StoreLinkFld(category, slot, {}, kFldDeleted, kMsgLinkFldNotDeleted);
  return ShowingFld(end) == kNone;
}

void MarkLinkFldChanged(LinkNum end) {
  const ClassNum category = GetLinkDef(end).source;
  const FldNum slot = ShowingFld(end);
  if (slot == kNone) return;
  // The descriptor is stored unchanged: the new name is in the link table, and kFldChanged is what
  // reports that the field now displays differently.
  StoreLinkFld(category, slot, GetFldDesc(category, slot), kFldChanged, kMsgLinkFldNotChanged);
}

bool DeleteLnkFiles(LinkNum forwardEnd) {
  return DeleteDataFile(LnkFileName(forwardEnd)) &&
         DeleteDataFile(LnkFileName(OtherEnd(forwardEnd)));
}

// A field never shows an end that is not there: the fields go first.
bool RemoveLink(LinkNum forwardEnd, ClassNum dying, auto beforeItGoes) {
  if (!DeleteLinkFld(forwardEnd, dying) || !DeleteLinkFld(OtherEnd(forwardEnd), dying))
    return false;
  // The callback can still read both definitions here; the next step blanks them.
  beforeItGoes();
  if (!WriteLinkDefs(forwardEnd, {}, {})) return false;
  // The result is not needed: the connection is already gone, and AddLinkDef() removes leftover
  // files before it uses the number again.
  DeleteLnkFiles(forwardEnd);
  return true;
}

// A merged connection gets one field and no files. A one-name connection gets the file and field
// of its forward end alone.
bool EquipLink(LinkNum forwardEnd) {
  if (IsMergedLink(forwardEnd)) return AddLinkFld(forwardEnd);
  const auto equip = [](LinkNum end) { return CreateLnkFile(end) && AddLinkFld(end); };
  return equip(forwardEnd) && (GetLinkDef(forwardEnd).IsOneName() || equip(OtherEnd(forwardEnd)));
}

}  // namespace

LinkNum AddLinkDef(const LinkDef& forward, std::string_view reverseName) {
  const LinkNum end = FindFreeLink();
  // The reverse end swaps source and target. It must count as in use even when it has no name of
  // its own, so a one-name connection gets a made-up one: forward end 6 gives "R7".
  const LinkDef reverse{
      forward.IsOneName() ? Format("R%d", OtherEnd(end)) : std::string(reverseName), forward.target,
      forward.source, forward.flags};
  const auto isSound = [](const LinkDef& def) { return def.InUse() && ClassExists(def.source); };
  if (end == kNone || !isSound(forward) || !isSound(reverse) || !DeleteLnkFiles(end) ||
      !WriteLinkDefs(end, forward, reverse)) {
    return kNone;
  }
  if (!EquipLink(end)) {
    // Nothing has been announced yet, so the undo has nobody to tell. With kNone as the dying
    // category, both fields go through the normal save.
    RemoveLink(end, kNone, [] {});
    return kNone;
  }
  BroadcastPimMsg(PIM_LINKCHANGED{Change::kAdded, end});
  return end;
}

bool DeleteLinkDef(LinkNum end, ClassNum dying) {
  const LinkNum forwardEnd = ForwardEnd(end);
  if (!GetLinkDef(forwardEnd).InUse() ||
      !RemoveLink(forwardEnd, dying, [&] { OnLinkDeleted(forwardEnd); })) {
    return false;
  }
  BroadcastPimMsg(PIM_LINKCHANGED{Change::kDeleted, forwardEnd});
  return true;
}

bool DeleteClassLinks(ClassNum category) {
  for (LinkNum end = 0; end < kMaxLinkEnds; ++end) {
    const LinkDef& def = GetLinkDef(end);
    // Checking the source is enough: a connection that arrives at the category has a reverse end
    // that starts there. For one from the category to itself, the first deletion blanks both ends,
    // and the second is then skipped as unused.
    if (def.InUse() && def.source == category && !DeleteLinkDef(end, category)) return false;
  }
  return true;
}

bool RenameLinkDef(LinkNum end, std::string_view name, std::string_view partnerName) {
  const LinkNum partner = OtherEnd(end);
  // Copies, not references: the hooks below need the old definitions after the table has been
  // overwritten.
  const LinkDef old = GetLinkDef(end);
  const LinkDef oldPartner = GetLinkDef(partner);
  const bool merged = IsMergedClass(old.source);
  LinkDef renamed = old;
  LinkDef renamedPartner = oldPartner;
  renamed.name = name;
  if (!merged && !old.IsOneName()) renamedPartner.name = partnerName;
  if (!old.InUse() || !renamed.InUse() || !renamedPartner.InUse()) return false;

  // WriteLinkDefs() wants the forward definition first, so the two change places when `end` is the
  // reverse one.
  const bool written = end == ForwardEnd(end) ? WriteLinkDefs(end, renamed, renamedPartner)
                                              : WriteLinkDefs(partner, renamedPartner, renamed);
  if (!written) return false;
  if (!merged) {
    engineHooks.renImpTplLink(end, old, renamed.name);
    engineHooks.renImpTplLink(partner, oldPartner, renamedPartner.name);
    MarkLinkFldChanged(end);
    MarkLinkFldChanged(partner);
  }
  BroadcastPimMsg(PIM_LINKCHANGED{Change::kChanged, end});
  return true;
}

LinkNum EnsureRelatedDateLink(ClassNum category) {
  LinkNum end = FindLink(kStrRelatedDate, category, category);
  if (end == kNone) {
    // Source and target are the same category, and the one-name flag keeps it to a single field
    // there. The empty reverse name is ignored.
    end = AddLinkDef({kStrRelatedDate.str(), category, category, LinkDef::kOneName}, {});
  }
  if (end == kNone) engineHooks.showMessage(kMsgNoRelatedDateLink, {});
  return end;
}

}  // namespace vantrell
