// Works out a merged category's fields from those of its members.
#include <bitset>

#include "engine/hooks.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_life.h"
#include "engine/schema/merged_map.h"
#include "platform/os/text.h"
#include "resources/messages/engine.h"

namespace vantrell {
namespace {

using MemberFlds = std::array<FldNum, kMaxMergedMembers>;

// Radio buttons are not matched by themselves; they come along with their group in TakeButtons().
// Connections that involve a merged category are left out.
bool IsMergeable(const FldDesc& desc) {
  if (desc.Is(FldType::kConnection)) return !IsMergedLink(desc.link);
  return desc.InUse() && desc.type != FldType::kRadioButton;
}

// Connection fields are compared by target and connection name, since their stored field names are
// all alike. Other fields need the same name in any case, and their types may differ: a number
// "Age" and a text "age" are partners, but an image "Age" goes only with another image.
bool ArePartners(const FldDesc& a, const FldDesc& b) {
  if (a.type == FldType::kConnection && b.type == FldType::kConnection) {
    const LinkDef& first = GetLinkDef(a.link);
    const LinkDef& second = GetLinkDef(b.link);
    return first.target == second.target && EqualsNoCase(first.name, second.name);
  }
  const auto standsAlone = [](FldType type) {
    return type == FldType::kName || type == FldType::kImage || type == FldType::kConnection;
  };
  return EqualsNoCase(a.name, b.name) &&
         (a.type == b.type || !(standsAlone(a.type) || standsAlone(b.type)));
}

// Goes through the members in order and fills the draft: plain fields into `fields` and `maps`,
// connections into `newLinks`. The draft is changed in place and must outlive the merger.
class FieldMerger {
 public:
  explicit FieldMerger(MergedDraft& draft) : draft_(draft) {}

  bool Run(bool takeAll) {
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      // The name fields always belong together. They lie before the first user field, so the loop
      // below does not meet them.
      if (draft_.def.members[member] != kNone) draft_.def.maps[member][kNameFld] = kNameFld;
    }
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
        // An empty member slot needs no check of its own: its fields all read as unused.
        if (!IsOpen(member, field)) continue;
        const MemberFlds flds = MatchPartners(member, field);
        // At least two members must have the field. With four member slots, two kNone leave two
        // members and 2 < 3 holds; three kNone leave one member and 3 < 3 fails.
        const bool common = std::ranges::count(flds, kNone) < kMaxMergedMembers - 1;
        if ((common || takeAll) && !Take(Desc(member, field), flds)) return false;
      }
    }
    return true;
  }

 private:
  const FldDesc& Desc(int member, FldNum field) const {
    return GetFldDesc(draft_.def.members[member], field);
  }

  bool IsOpen(int member, FldNum field) const {
    return !matched_[member][field] && IsMergeable(Desc(member, field));
  }

  // Searches later members only, because earlier ones have already had their turn. Each member
  // gives at most one field, the first that fits, and that field is marked so that it does not
  // start a match of its own.
  MemberFlds MatchPartners(int first, FldNum field) {
    MemberFlds flds{kNone, kNone, kNone, kNone};
    flds[first] = field;
    for (int member = first + 1; member < kMaxMergedMembers; ++member) {
      for (FldNum other = kFirstUserFld; other < kFldSlots && flds[member] == kNone; ++other) {
        if (!IsOpen(member, other) || !ArePartners(Desc(first, field), Desc(member, other)))
          continue;
        flds[member] = other;
        matched_[member].set(other);
      }
    }
    return flds;
  }

  // Each connection will need a slot too when the category is saved.
  bool HasRoomFor(size_t slots) const {
    const size_t free = std::ranges::count(draft_.fields, false, &FldDesc::InUse);
    // Example: with 3 slots free and 2 connections waiting, one more field fits and a second does
    // not.
    return free >= draft_.newLinks.size() + slots;
  }

  bool Take(const FldDesc& first, const MemberFlds& flds) {
    if (!HasRoomFor(1)) return false;
    if (first.type == FldType::kConnection) {
      // A connection is only noted here, with the members' fields it stands for. It takes no slot
      // yet, which is why HasRoomFor() counts it.
      draft_.newLinks.push_back({GetLinkName(first.link), flds});
      return true;
    }
    const FldNum slot = FindFreeFldSlot(draft_.fields);
    // The merged field starts as a copy of the first member's, flags included. The loop then
    // widens it to the longest partner, so lengths 20 and 30 give 30, and turns it into text as
    // soon as the types differ.
    FldDesc& merged = draft_.fields[slot] = first;
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      draft_.def.maps[member][slot] = flds[member];
      if (flds[member] == kNone) continue;
      const FldDesc& own = Desc(member, flds[member]);
      merged.maxLength = std::max(merged.maxLength, own.maxLength);
      if (own.type != first.type) merged.type = FldType::kText;
    }
    // Tested after the loop on purpose: a radio group merged with another type has become text and
    // takes no buttons.
    return merged.type != FldType::kRadioGroup || TakeButtons(slot, flds);
  }

  bool TakeButtons(FldNum group, const MemberFlds& groups) {
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      for (FldNum button :
           ListRadioBtns(GetClassFlds(draft_.def.members[member]), groups[member])) {
        if (!HasRoomFor(1)) return false;
        const FldNum slot = FindFreeFldSlot(draft_.fields);
        draft_.fields[slot] = Desc(member, button);
        // The copied button still names the group's slot in its own category. It has to point to
        // the merged group, or ListRadioBtns() would not find it there.
        draft_.fields[slot].group = group;
        draft_.def.maps[member][slot] = button;
      }
    }
    return true;
  }

  MergedDraft& draft_;
  // For each member, the fields already matched with one of an earlier member.
  std::array<std::bitset<kFldSlots>, kMaxMergedMembers> matched_;
};

}  // namespace

bool BuildMergedFields(MergedDraft& draft, MergeChoice choice) {
  // Everything but the member list is rebuilt, so the function can be called again on the same
  // draft after the members or the choice have changed.
  draft.def.maps = EmptyMergeDef().maps;
  draft.fields = NewFldTable();
  draft.newLinks.clear();
  // A single member shares its fields with nobody, so taking only common ones would leave just the
  // name; it brings all its fields whatever the choice.
  const bool oneMember = std::ranges::count(draft.def.members, kNone) == kMaxMergedMembers - 1;
  if (FieldMerger(draft).Run(choice == MergeChoice::kAllFields || oneMember)) return true;
  engineHooks.showMessage(kMsgFieldsDidNotFit, {});
  return false;
}

}  // namespace vantrell
