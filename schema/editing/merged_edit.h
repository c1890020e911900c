// Adding, editing or copying a merged category, apart from the dialogs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/schema/merged_life.h"
#include "schema/editing/class_draft.h"

namespace vantrell {

// A line of the merged fields list: a field slot, or kFldSlots + k for new connection k.
using MergedItem = int;

constexpr bool IsNewLinkItem(MergedItem item) {
  return item >= kFldSlots;
}

// For each member, its field or kNone.
using MemberFlds = std::array<FldNum, kMaxMergedMembers>;

struct MergedClassWork : ClassDraft, MergedDraft {
  std::map<FldNum, std::string> linkRenames;  // New names for stored connection fields.
};

MergedClassWork BeginMergedWork(EditMode mode, ClassNum category = kNone);

Objection CheckMembers(const std::vector<ClassNum>& members);
// Members that stay keep their mapping, and fields that no member maps any more are dropped.
// A new category gets its fields by `choice`.
void SetMembers(MergedClassWork& work, const std::vector<ClassNum>& members, MergeChoice choice);

std::vector<MergedItem> ListMergedItems(const MergedClassWork& work);
std::string MergedItemName(const MergedClassWork& work, MergedItem item);
// The name, and for a connection its target category.
std::string MergedItemText(const MergedClassWork& work, MergedItem item);
MemberFlds MergedItemFlds(const MergedClassWork& work, MergedItem item);
bool IsLinkItem(const MergedClassWork& work, MergedItem item);

void DeleteMergedItem(MergedClassWork& work, MergedItem item);

struct StoredMergedItem {
  MergedItem item = kNone;
  Objection objection;  // With one, the work is as it was.
};

// `item` is the one that is edited or, to add one, a free field slot.
StoredMergedItem StoreMergedItem(MergedClassWork& work, MergedItem item, const std::string& name,
                                 const MemberFlds& chosen);

// Checks that the new connections have room, and stores the category.
Objection SaveMergedWork(const MergedClassWork& work);

}  // namespace vantrell
