/*
 * Edits a merged category, whose fields each show one field of some or all of its member
 * categories; def.maps holds, per member slot and merged field, which one. SetMembers brings
 * fields and maps in line with the chosen members, StoreMergedItem and DeleteMergedItem change
 * single items, and SaveMergedWork writes the result. Items are field slots or, from kFldSlots
 * upward, connections that do not exist yet. Those wait in newLinks, and renames of existing
 * connections in linkRenames, until the save.
 */
#include "schema/editing/merged_edit.h"

#include "engine/broadcast.h"
#include "engine/database.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "resources/messages/common.h"
#include "resources/messages/engine.h"
#include "resources/messages/schema.h"
#include "resources/strings/schema.h"

namespace vantrell {
namespace {

constexpr MemberFlds kNoMemberFlds{kNone, kNone, kNone, kNone};

MergedItem NewLinkItem(size_t index) {
  // The second new connection, index 1, becomes item kFldSlots + 1; subtracting kFldSlots gives
  // the index back. Such a number lies outside the field table, so it must be tested with
  // IsNewLinkItem before it is used as a slot.
  return kFldSlots + static_cast<int>(index);
}

void MapFld(MergedClassWork& work, FldNum field, const MemberFlds& chosen) {
  for (int member = 0; member < kMaxMergedMembers; ++member) {
    work.def.maps[member][field] = chosen[member];
  }
}

std::vector<FldDesc> ChosenDescs(const MergedClassWork& work, const MemberFlds& chosen) {
  // The result follows the order of the member slots, so its front belongs to the first member
  // that takes part; that field settles the flags and the type to compare with.
  std::vector<FldDesc> descs;
  for (int member = 0; member < kMaxMergedMembers; ++member) {
    if (chosen[member] != kNone)
      descs.push_back(GetFldDesc(work.def.members[member], chosen[member]));
  }
  return descs;
}

void ReplaceMembers(MergeDef& def, const std::vector<ClassNum>& members) {
  for (int slot = 0; slot < kMaxMergedMembers; ++slot) {
    // A member that stays keeps its slot, because its map is found by the slot's number. Going
    // from A, B to B, C clears slot 0 for C and leaves B in slot 1 with its map untouched.
    if (std::ranges::count(members, def.members[slot]) > 0) continue;
    def.members[slot] = kNone;
    def.maps[slot].fill(kNone);
  }
  for (const ClassNum member : members) {
    auto place = std::ranges::find(def.members, member);
    // Needs a free slot, so no more than kMaxMergedMembers members may be passed.
    if (place == def.members.end()) place = std::ranges::find(def.members, kNone);
    *place = member;
    def.maps[place - def.members.begin()][kNameFld] = kNameFld;
  }
}

// A copy cannot share connections with its source: it gets new ones like them.
void TurnIntoNewLink(MergedClassWork& work, FldNum field) {
  // Name and member fields are read first, since the deletion blanks the slot and its maps.
  work.newLinks.push_back({MergedItemName(work, field), MergedItemFlds(work, field)});
  DeleteMergedItem(work, field);
}

// Fields of different types, or connections to different categories, are shown as text.
std::optional<FldType> CommonType(const std::vector<FldDesc>& descs) {
  // Needs at least one descriptor; StoreMergedItem turns away an empty choice beforehand.
  const FldDesc& first = descs.front();
  const auto isAlike = [&](const FldDesc& desc) {
    return desc.type == first.type &&
           (desc.type != FldType::kConnection ||
            GetLinkDef(desc.link).target == GetLinkDef(first.link).target);
  };
  const auto standsAlone = [](const FldDesc& desc) {
    return desc.type == FldType::kName || desc.type == FldType::kImage;
  };
  // Tested first, so that two images can be merged as an image. A number with a date gives text,
  // but a number with an image gives nothing, as a name or image cannot be shown as text.
  if (std::ranges::all_of(descs, isAlike)) return first.type;
  if (std::ranges::any_of(descs, standsAlone)) return std::nullopt;
  return FldType::kText;
}

void Rename(MergedClassWork& work, FldNum field, const std::string& name) {
  if (name == MergedItemName(work, field)) return;
  if (IsLinkItem(work, field)) {
    // The name belongs to the connection and not to the field slot, so it is only noted here and
    // applied by SaveChanges.
    work.linkRenames[field] = name;
  } else {
    work.fields[field].name = name;
    work.MarkFldChanged(field);
  }
}

MergedItem StoreLink(MergedClassWork& work, MergedItem item, const MergedLink& link) {
  // A free slot is skipped, as deleting it would mark a field as deleted that never was there.
  if (IsNewLinkItem(item) || work.fields[item].InUse()) DeleteMergedItem(work, item);
  work.newLinks.push_back(link);
  // The item gets a new number when it replaces another. Of three new connections, replacing index
  // 0 moves the others down to 0 and 1, and the new one is returned as kFldSlots + 2.
  return NewLinkItem(work.newLinks.size() - 1);
}

// The merged button that shows this button of a member, or kNone.
FldNum ShownButton(const MergedClassWork& work, const std::vector<FldNum>& shown, int member,
                   FldNum button) {
  const auto found =
      std::ranges::find(shown, button, [&](FldNum slot) { return work.def.maps[member][slot]; });
  return found == shown.end() ? kNone : *found;
}

// Gives a merged radio group the buttons of all its members; false when they do not fit. Filters
// and colour templates name a button by its slot, so a button that the group showed keeps it. A
// new button may take the slot of one that goes, which counts as the deletion of that one.
bool AddMergedRadioBtns(MergedClassWork& work, FldNum group, const MemberFlds& chosen) {
  // Visits the buttons member by member and stops as soon as the visitor returns false, which the
  // second pass uses to report a lack of slots.
  const auto eachButton = [&](auto visit) {
    for (int member = 0; member < kMaxMergedMembers; ++member) {
      if (chosen[member] == kNone) continue;
      const FldTable& memberFlds = GetClassFlds(work.def.members[member]);
      for (const FldNum button : ListRadioBtns(memberFlds, chosen[member])) {
        if (!visit(member, memberFlds, button)) return false;
      }
    }
    return true;
  };
  const std::vector<FldNum> old = ListRadioBtns(work.fields, group);
  std::vector<FldNum> kept;
  // The first pass only collects the slots to keep. Assigning must wait until the others have been
  // deleted, or their slots would not be free for new buttons.
  eachButton([&](int member, const FldTable&, FldNum button) {
    if (const FldNum slot = ShownButton(work, old, member, button); slot != kNone) {
      kept.push_back(slot);
    }
    return true;
  });
  for (const FldNum button : old) {
    if (std::ranges::find(kept, button) == kept.end()) DeleteMergedItem(work, button);
  }
  return eachButton([&](int member, const FldTable& memberFlds, FldNum button) {
    const FldNum shown = ShownButton(work, kept, member, button);
    const FldNum slot = shown != kNone ? shown : FindFreeFldSlot(work.fields);
    if (slot == kNone) return false;
    work.fields[slot] = memberFlds[button];
    // The copied descriptor still names the group by its slot in the member, so it is pointed at
    // the merged group.
    work.fields[slot].group = group;
    work.def.maps[member][slot] = button;
    // A reused slot was marked as deleted above, and MarkFldAdded adds its bit to that mark, so
    // both events are kept.
    shown != kNone ? work.MarkFldChanged(slot) : work.MarkFldAdded(slot);
    return true;
  });
}

bool StoreFld(MergedClassWork& work, FldNum field, const std::string& name, FldType type,
              const MemberFlds& chosen) {
  const std::vector<FldDesc> descs = ChosenDescs(work, chosen);
  // The longest member field decides, so that no value is cut; if none has a length, kMaxObjName
  // is used.
  const int longest = std::ranges::max(descs, {}, &FldDesc::maxLength).maxLength;
  // Asks whether the slot is in use, so it has to precede the assignment.
  work.fields[field].InUse() ? work.MarkFldChanged(field) : work.MarkFldAdded(field);
  work.fields[field] = {.name = name,
                        .type = type,
                        .flags = descs.front().flags,
                        .maxLength = longest > 0 ? longest : kMaxObjName};
  MapFld(work, field, chosen);
  // False leaves the group with only part of its buttons, so the caller has to discard the work
  // that was passed in.
  return type != FldType::kRadioGroup || AddMergedRadioBtns(work, field, chosen);
}

Objection SaveChanges(const MergedClassWork& work) {
  bool saved = ChangeMergedClass(work.category, work.EntryToSave(), work, work.changes);
  for (const auto& [field, name] : work.linkRenames) {
    const LinkNum end = work.fields[field].link;
    // After a failure the remaining renames are skipped. The name of the other end is passed along
    // unchanged.
    saved = saved && RenameLinkDef(end, name, GetLinkDef(OtherEnd(end)).name);
  }
  // Done after a failure too, since some of the steps may already have been stored.
  ResetDataCaches();
  BroadcastPimMsg(PIM_RELAYOUT{});
  return saved ? Objection() : Refusal{kMsgNotChanged, kStrCategoryNoun.str()};
}

}  // namespace

MergedClassWork BeginMergedWork(EditMode mode, ClassNum category) {
  MergedClassWork work{BeginClassDraft(mode, category)};
  work.fields = DraftFlds(work);
  work.def = mode == EditMode::kAdd ? EmptyMergeDef() : GetClassSpec(category).merge;
  return work;
}

Objection CheckMembers(const std::vector<ClassNum>& members) {
  if (members.empty()) return Refusal{kMsgSelectMembers};
  // The capacity is worked out on a trial definition, so the work is not touched if the members
  // are refused.
  MergeDef def = EmptyMergeDef();
  ReplaceMembers(def, members);
  if (MergedCapacity(def) > kMaxObjs) return Refusal{kMsgMembersTooLarge, std::to_string(kMaxObjs)};
  return std::nullopt;
}

void SetMembers(MergedClassWork& work, const std::vector<ClassNum>& members, MergeChoice choice) {
  ReplaceMembers(work.def, members);
  if (work.mode == EditMode::kAdd) {
    BuildMergedFields(work, choice);
    return;
  }
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (!work.fields[field].InUse()) continue;
    // Fields that showed only members now removed have nothing left to show. Deleting a radio
    // group also frees its buttons, which the loop then passes over as unused.
    if (MergedItemFlds(work, field) == kNoMemberFlds) {
      DeleteMergedItem(work, field);
    } else if (work.mode == EditMode::kCopy && IsLinkItem(work, field)) {
      TurnIntoNewLink(work, field);
    }
  }
}

std::vector<MergedItem> ListMergedItems(const MergedClassWork& work) {
  std::vector<MergedItem> items = ListFlds(work.fields);
  // Buttons are not items of their own; they come and go with their group.
  std::erase_if(items, [&](FldNum field) { return work.fields[field].Is(FldType::kRadioButton); });
  for (size_t link = 0; link < work.newLinks.size(); ++link) items.push_back(NewLinkItem(link));
  return items;
}

std::string MergedItemName(const MergedClassWork& work, MergedItem item) {
  if (IsNewLinkItem(item)) return work.newLinks[item - kFldSlots].name;
  // A rename not yet saved goes before the stored name, which GetLinkDef would still give.
  if (work.linkRenames.contains(item)) return work.linkRenames.at(item);
  return IsLinkItem(work, item) ? GetLinkDef(work.fields[item].link).name : work.fields[item].name;
}

std::string MergedItemText(const MergedClassWork& work, MergedItem item) {
  if (!IsLinkItem(work, item)) return MergedItemName(work, item);
  // A new connection has no end of its own yet, so the target comes from its first member field;
  // CommonType made sure that the others lead to the same category.
  const LinkNum end = IsNewLinkItem(item)
                          ? ChosenDescs(work, MergedItemFlds(work, item)).front().link
                          : work.fields[item].link;
  return MergedItemName(work, item) + " " + GetClassEntry(GetLinkDef(end).target).name;
}

MemberFlds MergedItemFlds(const MergedClassWork& work, MergedItem item) {
  if (IsNewLinkItem(item)) return work.newLinks[item - kFldSlots].memberFlds;
  MemberFlds mapped;
  std::ranges::transform(work.def.maps, mapped.begin(),
                         [&](const FldMap& map) { return map[item]; });
  return mapped;
}

bool IsLinkItem(const MergedClassWork& work, MergedItem item) {
  return IsNewLinkItem(item) || work.fields[item].Is(FldType::kConnection);
}

void DeleteMergedItem(MergedClassWork& work, MergedItem item) {
  if (IsNewLinkItem(item)) {
    // The new connections behind it move down by one, so item numbers that a caller holds for them
    // become stale.
    work.newLinks.erase(work.newLinks.begin() + (item - kFldSlots));
    return;
  }
  for (const FldNum button : ListRadioBtns(work.fields, item)) DeleteMergedItem(work, button);
  work.fields[item] = {};
  // A rename left behind would be applied on saving to a slot that no longer holds the connection.
  work.linkRenames.erase(item);
  MapFld(work, item, kNoMemberFlds);
  work.MarkFldDeleted(item);
}

StoredMergedItem StoreMergedItem(MergedClassWork& work, MergedItem item, const std::string& name,
                                 const MemberFlds& chosen) {
  const auto refuse = [&](const Message& message) {
    return StoredMergedItem{item, Refusal{message}};
  };
  if (Objection objection = CheckFldName(work.fields, name, item)) return {item, objection};
  if (chosen == kNoMemberFlds) return refuse(kMsgMapAMember);
  std::optional<FldType> type = CommonType(ChosenDescs(work, chosen));
  if (!type) return refuse(kMsgCannotMapTogether);

  if (IsNewLinkItem(item)) {
    if (type != FldType::kConnection) return refuse(kMsgMergedTypeFixed);
  } else if (work.fields[item].InUse()) {
    // With the same member fields only the name can differ, so the type tests and the rebuilding
    // of radio buttons are skipped.
    if (chosen == MergedItemFlds(work, item)) {
      Rename(work, item, name);
      return {item};
    }
    // A text item stays text when its new fields would agree on a narrower type. One that showed a
    // number and a date, and now only the number, would otherwise be refused for changing its
    // type.
    if (work.fields[item].Is(FldType::kText)) type = FldType::kText;
    if (type != work.fields[item].type) return refuse(kMsgMergedTypeFixed);
  }
  if (type == FldType::kConnection) return {StoreLink(work, item, {name, chosen})};

  // Works on a copy, because a radio group may run out of slots halfway; the original is replaced
  // only once everything fitted.
  MergedClassWork changed = work;
  if (!StoreFld(changed, item, name, *type, chosen)) return refuse(kMsgFieldsDidNotFit);
  work = std::move(changed);
  return {item};
}

Objection SaveMergedWork(const MergedClassWork& work) {
  const int newLinks = std::ssize(work.newLinks);
  if (newLinks > CountFreeLinks()) return Refusal{kMsgTooManyMergedLinks};
  // Each new connection also takes a field slot in the merged category, and these were not
  // reserved while the items were being edited.
  if (newLinks > CountFreeFldSlots(work.fields)) return Refusal{kMsgFieldsDidNotFit};
  if (work.IsEdit()) return SaveChanges(work);
  if (CreateMergedClass(work.entry, work) != kNone) return std::nullopt;
  return Refusal{kMsgNotAdded, kStrCategoryNoun.str()};
}

}  // namespace vantrell
