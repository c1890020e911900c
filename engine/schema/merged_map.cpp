/*
 * Translates item numbers, fields, connections and item sets between a merged category and its
 * members. All of it rests on two parts of the stored definition: the order of the members, which
 * fixes where each block of items starts, and one field map for each member. MemberIndex finds the
 * place that selects both, and its kNone for a non-member is passed on by the other functions as
 * an empty result. Nothing is cached here, so a changed capacity or definition takes effect at the
 * next call.
 */
#include "engine/schema/merged_map.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"

namespace vantrell {
namespace {

int BlockSize(ClassNum member) {
  return member == kNone ? 0 : MergedBlockSize(GetClassEntry(member).capacity);
}

// The member's place in the definition, or kNone.
int MemberIndex(ClassNum merged, ClassNum member) {
  // Without the test for kNone, an empty place in the definition would be found as if it were a
  // member.
  if (member == kNone || !IsMergedClass(merged)) return kNone;
  const auto& members = GetClassSpec(merged).merge.members;
  const auto found = std::ranges::find(members, member);
  return found == members.end() ? kNone : static_cast<int>(found - members.begin());
}

}  // namespace

MergeDef EmptyMergeDef() {
  MergeDef def;
  def.members.fill(kNone);
  for (FldMap& map : def.maps) map.fill(kNone);
  return def;
}

// Empty places are left out, so a position in this list is not an index into the definition's
// maps.
std::vector<ClassNum> MergedMembers(ClassNum merged) {
  if (!IsMergedClass(merged)) return {};
  const auto& listed = GetClassSpec(merged).merge.members;
  std::vector<ClassNum> members(listed.begin(), listed.end());
  std::erase(members, kNone);
  return members;
}

std::vector<ClassNum> MergedClassesOf(ClassNum member) {
  std::vector<ClassNum> categories;
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    if (IsMergedMember(member, category)) categories.push_back(category);
  }
  return categories;
}

bool IsMergedMember(ClassNum member, ClassNum merged) {
  return MemberIndex(merged, member) != kNone;
}

int MergedCapacity(const MergeDef& def) {
  int total = 0;
  for (ClassNum member : def.members) total += BlockSize(member);
  return total;
}

// Adds up the blocks before the member. With capacities 10, 20 and 5 the bases are 0, 16 and 40.
ObjNum MemberObjBase(ClassNum merged, ClassNum member) {
  const int index = MemberIndex(merged, member);
  if (index == kNone) return kNone;
  ObjNum base = 0;
  for (int i = 0; i < index; ++i) base += BlockSize(GetClassSpec(merged).merge.members[i]);
  return base;
}

// Only negative items are turned away; the caller must keep the item within the member's capacity.
ObjNum MemberToMergedObj(ClassNum merged, ClassNum member, ObjNum item) {
  const ObjNum base = MemberObjBase(merged, member);
  return base == kNone || item < 0 ? kNone : base + item;
}

std::optional<ObjRef> MergedObjToMember(ClassNum category, ObjNum item) {
  if (!IsMergedClass(category)) return ObjRef{category, item};
  for (ClassNum member : GetClassSpec(category).merge.members) {
    // With capacities 10 and 20, item 18 becomes 18 - 16 = 2 of the second member. Item 12 lies in
    // the padding of the first block: it turns into -4, which no later member accepts.
    if (item >= 0 && item < GetClassEntry(member).capacity) return ObjRef{member, item};
    item -= BlockSize(member);
  }
  return std::nullopt;
}

std::optional<FldRef> MergedFldToMember(ClassNum category, ObjNum item, FldNum field) {
  if (!IsMergedClass(category)) return FldRef{category, item, field};
  const std::optional<ObjRef> own = MergedObjToMember(category, item);
  const FldNum ownField = own ? MergedFldOfMember(category, own->category, field) : kNone;
  if (ownField == kNone) return std::nullopt;
  return FldRef{own->category, own->item, ownField};
}

FldNum MergedFldOfMember(ClassNum merged, ClassNum member, FldNum field) {
  const int index = MemberIndex(merged, member);
  if (index == kNone || !IsFldNum(field)) return kNone;
  // Every member has a name, also one that joined after the fields were mapped.
  if (field == kNameFld) return kNameFld;
  const FldNum own = GetClassSpec(merged).merge.maps[index][field];
  // A mapping counts only while the member's field is in use.
  return GetFldDesc(member, own).InUse() ? own : kNone;
}

LinkNum MapLinkToMember(LinkNum end, ClassNum member) {
  const ClassNum merged = GetLinkDef(end).source;
  const FldNum own = MergedFldOfMember(merged, member, FindLinkFld(GetClassFlds(merged), end));
  const FldDesc& desc = GetFldDesc(member, own);
  return desc.Is(FldType::kConnection) && !IsMergedLink(desc.link) ? desc.link : kNone;
}

ObjSet ExtractMemberBits(ClassNum merged, const ObjSet& mergedItems, ClassNum member) {
  const ObjNum base = MemberObjBase(merged, member);
  const ObjNum end = base + BlockSize(member);
  if (base == kNone || end > kMaxObjs) return {};
  // Blocks start on whole bytes, so no bits need shifting. For base 16 and a block of 24, five
  // bytes are taken and the first two skipped.
  return ObjSet::FromBytes(mergedItems.BytesFor(end).subspan(base / kMergedBlockUnit));
}

void InsertMemberBits(const ObjSet& memberItems, ClassNum merged, ClassNum member,
                      ObjSet& mergedItems) {
  const ObjNum base = MemberObjBase(merged, member);
  if (base == kNone || base + BlockSize(member) > kMaxObjs) return;
  const ByteView whole = mergedItems.BytesFor(kMaxObjs);
  Bytes bytes(whole.begin(), whole.end());
  // Overwrites the member's whole block, so its earlier bits are replaced, not added to, while the
  // other members' bits stay.
  std::ranges::copy(memberItems.BytesFor(BlockSize(member)),
                    bytes.begin() + base / kMergedBlockUnit);
  mergedItems = ObjSet::FromBytes(bytes);
}

}  // namespace vantrell
