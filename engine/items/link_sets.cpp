#include "engine/items/link_sets.h"

#include <bitset>
#include <map>

#include "engine/files/data_store.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

constexpr int kItemsPerFirstSlot = 10;

// By forward end: the connections whose two directions are known to agree.
std::bitset<kMaxLinkEnds> inStep;
const StateReset reset([] { inStep.reset(); });

bool IsPlainLink(LinkNum end) {
  return GetLinkDef(end).InUse() && !IsMergedLink(end);
}

// The file of one end between plain categories.
class LnkFile {
 public:
  explicit LnkFile(LinkNum end)
      : targetCapacity_(GetClassEntry(GetLinkDef(end).target).capacity),
        store_(LnkFileName(GetLinkDef(end).IsOneName() ? ForwardEnd(end) : end),
               {kLnkBlockSize, GetClassEntry(GetLinkDef(end).source).capacity / kItemsPerFirstSlot,
                /*codesBitRuns=*/true}) {}

  const DataStore& store() const { return store_; }

  std::optional<ObjSet> Read(ObjNum item) const {
    const std::optional<Bytes> bytes = store_.ReadRec(item);
    if (!bytes) return std::nullopt;
    return ObjSet::FromBytes(*bytes);
  }

  bool Write(ObjNum item, const ObjSet& targets) const {
    return IsObjNum(item) && store_.WriteRec(item, targets.BytesFor(targetCapacity_));
  }

  // Stores an item's set if the edit changes it.
  bool Edit(ObjNum item, auto edit) const {
    const std::optional<ObjSet> stored = Read(item);
    if (!stored) return false;
    ObjSet edited = *stored;
    edit(edited);
    return edited == *stored || Write(item, edited);
  }

  bool SetBit(ObjNum item, ObjNum target, bool connected) const {
    return Edit(item, [&](ObjSet& set) { set.Set(target, connected); });
  }

 private:
  int targetCapacity_;
  DataStore store_;
};

// Gives the other direction whatever this one has between existing items.
void CopyToReverse(LinkNum end) {
  const ObjSet sources = GetClassObjSet(GetLinkDef(end).source).value_or(ObjSet());
  const ObjSet targets = GetClassObjSet(GetLinkDef(end).target).value_or(ObjSet());
  const LnkFile own(end);
  std::map<ObjNum, ObjSet> reverseSets;
  for (const ObjNum source : sources.Items()) {
    const ObjSet connected = own.Read(source).value_or(ObjSet()) & targets;
    for (const ObjNum target : connected.Items()) reverseSets[target].Add(source);
  }
  const LnkFile reverse(OtherEnd(end));
  for (const auto& [target, connected] : reverseSets) {
    reverse.Edit(target, [&](ObjSet& set) { set |= connected; });
  }
}

// A change that was cut short leaves two items connected in one direction only. Completing such
// pairs finishes a connecting and undoes a disconnecting, so it never costs a connection. It is
// tried once: a set that cannot be read or written fails whoever needs that set.
void BringInStep(LinkNum end) {
  if (inStep[ForwardEnd(end)]) return;
  inStep.set(ForwardEnd(end));
  CopyToReverse(end);
  if (!GetLinkDef(end).IsOneName()) CopyToReverse(OtherEnd(end));
}

// Every change of both directions goes through here.
bool ChangeLink(LinkNum end, auto change) {
  if (!IsPlainLink(end)) return false;
  BringInStep(end);
  return inStep[ForwardEnd(end)] = change();
}

std::optional<ObjSet> ReadPlainSet(LinkNum end, ObjNum item) {
  if (!IsPlainLink(end)) return std::nullopt;
  BringInStep(end);
  return LnkFile(end).Read(item);
}

// A member that lacks the connection contributes nothing, in either direction.
std::optional<ObjSet> ReadFromMerged(LinkNum end, ObjNum item) {
  const std::optional<ObjRef> source = MergedObjToMember(GetLinkDef(end).source, item);
  if (!source) return std::nullopt;
  const LinkNum memberEnd = MapLinkToMember(end, source->category);
  return memberEnd == kNone ? ObjSet() : ReadPlainSet(memberEnd, source->item);
}

std::optional<ObjSet> ReadIntoMerged(LinkNum end, ObjNum item) {
  const ClassNum merged = GetLinkDef(end).target;
  ObjSet targets;
  for (const ClassNum member : MergedMembers(merged)) {
    const LinkNum memberEnd = MapLinkToMember(OtherEnd(end), member);
    if (memberEnd == kNone) continue;
    const std::optional<ObjSet> part = ReadPlainSet(OtherEnd(memberEnd), item);
    if (!part) return std::nullopt;
    InsertMemberBits(*part, merged, member, targets);
  }
  return targets;
}

// The items of the end's target category whose reverse sets may name one of `items`. For several
// items, looking at all is cheaper than asking each.
ObjSet FindPartners(LinkNum end, const ObjSet& items) {
  if (items.Count() == 1) {
    if (const std::optional<ObjSet> partners = LnkFile(end).Read(items.Next(kNone)))
      return *partners;
  }
  ObjSet all;
  const int capacity = GetClassEntry(GetLinkDef(end).target).capacity;
  for (ObjNum item = 0; item < capacity; ++item) all.Add(item);
  return all;
}

// An item's own set goes last: as long as it is there, the rest can be found and cleared again.
bool DisconnectEnd(LinkNum end, const ObjSet& items) {
  ObjSet partners = FindPartners(end, items);
  if (GetLinkDef(end).IsOneName()) partners -= items;
  const LnkFile reverse(OtherEnd(end));
  bool cleared = true;
  for (const ObjNum partner : partners.Items()) {
    cleared &= reverse.Edit(partner, [&](ObjSet& set) { set -= items; });
  }
  return cleared && LnkFile(end).store().DeleteRecSet(items.Items());
}

// The item's own set gains its targets first and loses them last, so that wherever this is cut
// short, the next save or the deletion of the item finds every reverse set that names it.
bool ReplaceSet(LinkNum end, ObjNum item, const ObjSet& targets) {
  const std::optional<ObjSet> old = LnkFile(end).Read(item);
  if (!old) return false;
  if (old->Empty() && targets.Empty()) return true;
  const LinkDef& def = GetLinkDef(end);
  std::optional<ObjSet> existing = GetClassObjSet(def.target);
  if (!existing) return false;
  if (def.source == def.target) existing->Add(item);

  const ObjSet wanted = targets & *existing;
  const ObjSet both = *old | wanted;
  const LnkFile own(end);
  const LnkFile reverse(OtherEnd(end));
  if (both != *old && !own.Write(item, both)) return false;
  for (const ObjNum target : both.Items()) {
    const bool changes = old->Has(target) != wanted.Has(target);
    if (!reverse.SetBit(target, item, wanted.Has(target)) && changes) return false;
  }
  return wanted == both || own.Write(item, wanted);
}

}  // namespace

std::optional<ObjSet> ReadQualBlock(LinkNum end, ObjNum item) {
  const LinkDef& def = GetLinkDef(end);
  if (!def.InUse()) return std::nullopt;
  if (IsMergedClass(def.source)) return ReadFromMerged(end, item);
  return IsMergedClass(def.target) ? ReadIntoMerged(end, item) : ReadPlainSet(end, item);
}

bool SetObjLinks(LinkNum end, ObjNum item, const ObjSet& targets) {
  return ChangeLink(end, [&] { return ReplaceSet(end, item, targets); });
}

bool ConnectObjs(LinkNum end, ObjNum source, ObjNum target) {
  return ChangeLink(end, [&] {
    return LnkFile(end).SetBit(source, target, true) &&
           LnkFile(OtherEnd(end)).SetBit(target, source, true);
  });
}

bool DisconnectObjSet(ClassNum category, const ObjSet& items) {
  bool done = true;
  for (const LinkNum end : ListClassLinks(category)) {
    if (IsPlainLink(end)) done &= ChangeLink(end, [&] { return DisconnectEnd(end, items); });
  }
  return done;
}

bool LinkSetMutually(LinkNum end, const ObjSet& items) {
  const auto linkToOthers = [&](ObjNum item) {
    return LnkFile(end).Edit(item, [&](ObjSet& set) { set |= items - ObjSet{item}; });
  };
  return GetLinkDef(end).IsOneName() &&
         ChangeLink(end, [&] { return std::ranges::all_of(items.Items(), linkToOthers); });
}

std::optional<ObjSet> GetLinkedToSet(LinkNum end, const ObjSet& targets) {
  ObjSet sources;
  for (const ObjNum target : targets.Items()) {
    const std::optional<ObjSet> connected = ReadQualBlock(OtherEnd(end), target);
    if (!connected) return std::nullopt;
    sources |= *connected;
  }
  return sources;
}

bool CreateLnkFile(LinkNum end) {
  return IsPlainLink(end) && LnkFile(end).store().Create();
}

void ForgetLinkChecks() {
  inStep.reset();
}

}  // namespace vantrell
