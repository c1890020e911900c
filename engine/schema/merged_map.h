// How a merged category's items, fields and connections map to those of its members.
//
// The members take consecutive blocks of item numbers, each as long as the member's capacity
// rounded up to a multiple of 8. What maps to nothing gives nothing, kNone or an empty set.
#pragma once

#include <optional>
#include <vector>

#include "engine/records/class_rec.h"
#include "engine/records/obj_set.h"

namespace vantrell {

struct FldRef {
  ClassNum category = kNone;
  ObjNum item = kNone;
  FldNum field = kNone;
};

inline constexpr int kMergedBlockUnit = 8;  // A block starts on a whole byte of an ObjSet.

constexpr int MergedBlockSize(int capacity) {
  return static_cast<int>(ObjSet::SizeFor(capacity)) * kMergedBlockUnit;
}

// A definition without members, in which no field is mapped.
MergeDef EmptyMergeDef();

std::vector<ClassNum> MergedMembers(ClassNum merged);    // In member order.
std::vector<ClassNum> MergedClassesOf(ClassNum member);  // Those that list the member.
bool IsMergedMember(ClassNum member, ClassNum merged);

// The item numbers that these members need together; it may pass kMaxObjs.
int MergedCapacity(const MergeDef& def);

ObjNum MemberObjBase(ClassNum merged, ClassNum member);
ObjNum MemberToMergedObj(ClassNum merged, ClassNum member, ObjNum item);

// An item, or a field, of a plain category maps to itself.
std::optional<ObjRef> MergedObjToMember(ClassNum category, ObjNum item);
std::optional<FldRef> MergedFldToMember(ClassNum category, ObjNum item, FldNum field);

FldNum MergedFldOfMember(ClassNum merged, ClassNum member, FldNum field);
// The member's own end behind an end that starts at a merged category.
LinkNum MapLinkToMember(LinkNum end, ClassNum member);

// The member's part of a merged category's set, in the member's numbers, and the way back.
ObjSet ExtractMemberBits(ClassNum merged, const ObjSet& mergedItems, ClassNum member);
void InsertMemberBits(const ObjSet& memberItems, ClassNum merged, ClassNum member,
                      ObjSet& mergedItems);

}  // namespace vantrell
