/*
 * Keeps the table of tagged windows, from which other code reads through TagSlots. Tagging goes
 * through AddTag and untagging through UntagIf, and both end in TellTagsChanged, so menus and open
 * windows follow. UpdateTags turns deletion messages into predicates for UntagIf. Loading and
 * saving replace the whole table without telling anyone.
 */
#include "shell/tags.h"

#include <utility>

#include "engine/files/record_file.h"
#include "engine/query/filter.h"
#include "engine/schema/link_table.h"
#include "engine/schema/propagation.h"
#include "platform/os/program_state.h"
#include "resources/strings/tags.h"
#include "shell/menus.h"
#include "shell/messages.h"
#include "shell/status_bar.h"
#include "shell/tag_slots.h"

namespace vantrell {
namespace {

// A slot's index identifies its tag to the tag window and to UntagSlot, so untagging leaves a gap
// instead of moving later tags down.
std::array<std::optional<TagSlot>, kMaxTags> tags;
const StateReset reset([] { tags = {}; });

void TellTagsChanged() {
  EnableTopMenus();
  BroadcastPimMsg(PIM_TAGSCHANGED{});
}

// Takes the first gap. A full table is left unchanged and reported. Equal tags are not looked for,
// so tagging a window twice fills two slots.
void AddTag(TagSlot tag) {
  const auto free = std::ranges::find_if(tags, [](const auto& slot) { return !slot; });
  if (free == tags.end()) return ShowPimMsg(kMsgTagsFull);
  *free = std::move(tag);
  TellTagsChanged();
  SetStatusMsg(kStrWindowTagged);
}

// The predicate gets the tag in its place in the table, which UntagSlot relies on. Listeners are
// told once, after the loop, so they see the finished table; if nothing matched they are not told.
void UntagIf(auto doomed) {
  bool any = false;
  for (std::optional<TagSlot>& tag : tags) {
    if (!tag || !doomed(*tag)) continue;
    tag.reset();
    any = true;
  }
  if (any) TellTagsChanged();
}

// A condition may test another class than the filter's own, so the predicate is given the tested
// class too. False for a tag without a filter.
bool AnyCond(const TagSlot& tag, auto names) {
  return tag.filter && std::ranges::any_of(tag.filter->conds, [&](const QualCond& cond) {
           return names(cond, TestedClass(cond, tag.filter->category));
         });
}

void UntagItems(ClassNum category, const ObjSet& items) {
  UntagIf([&](const TagSlot& tag) {
    if (!tag.filter) {
      // A connection list keeps a link number in its item member; without this test, deleting item
      // 7 could remove the tag of link 7.
      return tag.kind != kConnectionListKind && tag.category == category && items.Has(tag.item);
    }
    return AnyCond(tag, [&](const QualCond& cond, ClassNum tested) {
      return tested == category && items.Has(cond.item);
    });
  });
}

// Fields are named by filter conditions alone, so tags without a filter stay.
void UntagField(ClassNum category, FldNum field) {
  UntagIf([&](const TagSlot& tag) {
    return AnyCond(tag, [&](const QualCond& cond, ClassNum tested) {
      return CondNamesFld(cond, tested, category, field);
    });
  });
}

void UntagLink(LinkNum end) {
  UntagIf([&](const TagSlot& tag) {
    // Either end of a link may be given or stored; ForwardEnd brings both to one number before
    // they are compared.
    if (tag.kind == kConnectionListKind) return ForwardEnd(tag.item) == ForwardEnd(end);
    return AnyCond(tag, [&](const QualCond& cond, ClassNum) {
      return ForwardEnd(cond.link) == ForwardEnd(end) ||
             ForwardEnd(cond.secondLink) == ForwardEnd(end);
    });
  });
}

}  // namespace

const std::array<std::optional<TagSlot>, kMaxTags>& TagSlots() {
  return tags;
}

void TagViewWnd(const ChildSlot& child) {
  AddTag({.kind = child.kind,
          .mode = static_cast<int>(child.view.type),
          .category = child.Category(),
          .viewSlot = child.viewSlot,
          .filter = child.view.filter});
}

void TagObjWnd(ObjRef item) {
  AddTag({.mode = static_cast<int>(ItemMode::kEdit), .category = item.category, .item = item.item});
}

// Compares addresses, so an equal tag in another slot stays. The slot is tested for a value on
// each call because UntagIf empties it midway, after which it must not be dereferenced. The index
// must lie within the table.
void UntagSlot(int slot) {
  UntagIf([&](const TagSlot& tag) { return tags[slot] && &tag == &*tags[slot]; });
}

void UntagAll() {
  UntagIf([](const TagSlot&) { return true; });
}

int CountTaggedWnds() {
  return static_cast<int>(std::ranges::count_if(tags, &std::optional<TagSlot>::has_value));
}

void UpdateTags(const PimMsg& message) {
  Match(
      message,
      [](const PIM_CLASSCHANGED& changed) {
        if (changed.change != Change::kDeleted) return;
        // Deleting a category removes its tags of every kind, with or without a filter.
        UntagIf([&](const TagSlot& tag) { return tag.category == changed.category; });
      },
      [](const PIM_ITEMCHANGED& changed) {
        if (changed.change == Change::kDeleted) UntagItems(changed.category, {changed.item});
      },
      [](const PIM_ITEMSDELETED& deleted) { UntagItems(deleted.category, deleted.items); },
      [](const PIM_FIELDCHANGED& changed) {
        if (changed.change == Change::kDeleted) UntagField(changed.category, changed.field);
      },
      [](const PIM_LINKCHANGED& changed) {
        if (changed.change == Change::kDeleted) UntagLink(changed.end);
      });
}

// Nothing is broadcast, since the rows of the tag window do not show the view's number.
void DetachTaggedView(ViewNum view) {
  for (std::optional<TagSlot>& tag : tags) {
    if (tag && tag->viewSlot == view) tag->viewSlot = kNone;
  }
}

void LoadTaggedWnds() {
  // Cleared first, so a database without a tag file does not inherit the tags of the one before.
  tags = {};
  const auto file = RecordFile<TagSlot>::Open(kTagFile, DataMode::kRead);
  if (!file) return;
  for (int slot = 0; slot < kMaxTags; ++slot) tags[slot] = file->Read(slot);
  os::RemoveFile(DataFilePath(kTagFile));
}

// The table is emptied before the file is written, so the tags are forgotten even when false is
// returned. Gaps are not saved: tags in slots 0 and 5 become records 0 and 1.
bool SaveTaggedWnds() {
  std::string contents(kDataFileHeader);
  for (const std::optional<TagSlot>& tag : std::exchange(tags, {})) {
    if (tag) contents += AsText(EncodeRecord(*tag));
  }
  return os::ReplaceFile(DataFilePath(kTagFile), AsBytes(contents));
}

}  // namespace vantrell
