/*
 * Keeps a summary of each saved view in memory, by slot, with two sorted lists of slots for the
 * menu and the bar. Loading fills them from the file; after that the store enters and removes
 * single views once it has written them. The lists hold only slot numbers and read their texts
 * from the directory, so an entry and its places in the lists must change together. Listeners are
 * told through one hook after each change.
 */
#include "views/store/view_directory.h"

#include "engine/files/record_file.h"
#include "engine/schema/class_table.h"
#include "platform/os/program_state.h"
#include "platform/os/text.h"
#include "resources/strings/views.h"
#include "views/store/view_store_hooks.h"

namespace vantrell {
namespace {

std::array<std::optional<ViewDirEntry>, kMaxViews> directory;

// The views of the menu or of the bar, kept in the order of one of their texts.
struct ViewList {
  ViewFlag flag;
  size_t limit;
  std::string ViewDirEntry::*key;
  std::vector<ViewNum> slots = {};

  void Add(ViewNum slot) {
    const ViewDirEntry& entry = *directory[slot];
    // The slot must already be filled in the directory. A view that finds the list full is left
    // out of it but keeps its flag.
    if (!entry.Has(flag) || slots.size() >= limit) return;
    const auto sortsAfter = [&](ViewNum other) {
      return CollateNoCase((*directory[other]).*key, entry.*key) > 0;
    };
    // It goes before the first text that sorts after its own, so equal texts stand in the order in
    // which they were added. "beta" goes between "Alpha" and "Gamma".
    slots.insert(std::ranges::find_if(slots, sortsAfter), slot);
  }
};

ViewList menuList{kViewOnMenu, kMaxMenuViews, &ViewDirEntry::name};
ViewList barList{kViewOnBar, kMaxBarViews, &ViewDirEntry::iconLabel};
const StateReset reset = StateReset::ToStart(directory, menuList, barList);

void Enter(ViewNum slot, const ViewRec& view) {
  // The entry comes first, because Add() reads the flags and the text from it.
  directory[slot] = MakeViewDirEntry(view);
  menuList.Add(slot);
  barList.Add(slot);
}

void Remove(ViewNum slot) {
  directory[slot].reset();
  std::erase(menuList.slots, slot);
  std::erase(barList.slots, slot);
}

std::string_view OrderKey(const ViewDirEntry& entry, ViewOrder order) {
  if (order == ViewOrder::kByType) return ViewTypeName(entry.type);
  return order == ViewOrder::kByCategory ? GetClassEntry(entry.category()).name : entry.name;
}

}  // namespace

ViewDirEntry MakeViewDirEntry(const ViewRec& view) {
  return {view.name, view.iconLabel, view.flags, view.type, view.icon, view.iconFile, view.filter};
}

bool LoadViewDirectory() {
  // Clears the lists along with the entries, so nothing of a database opened before stays behind.
  for (ViewNum slot = 0; slot < kMaxViews; ++slot) Remove(slot);
  const auto file = RecordFile<ViewRec>::Open(kViewFile, DataMode::kRead);
  // A missing file counts as whole, for a database without saved views; one that exists but cannot
  // be opened does not.
  bool whole = file ? file->EndsWhole() : !os::Exists(DataFilePath(kViewFile));
  for (ViewNum slot = 0; file && slot < std::min(file->Count(), kMaxViews); ++slot) {
    const std::optional<Bytes> bytes = file->ReadBytes(slot);
    // A deleted record is a free slot and no damage, so it is passed over before decoding.
    if (bytes && bytes->front() <= kDeletedMark) continue;
    const std::optional<ViewRec> view = bytes ? DecodeRecord<ViewRec>(*bytes) : std::nullopt;
    if (view) Enter(slot, *view);
    // A record that could not be read or decoded makes the result false, yet the loop goes on to
    // the next slot.
    whole &= view.has_value();
  }
  viewStoreHooks.listsChanged();
  return whole;
}

const ViewDirEntry* FindViewDirEntry(ViewNum slot) {
  return IsViewNum(slot) && directory[slot] ? &*directory[slot] : nullptr;
}

ViewNum FindViewByName(std::string_view name) {
  // If two views had the same name, the one in the lowest slot would be found.
  for (const ViewNum slot : ListViews()) {
    if (directory[slot]->name == name) return slot;
  }
  return kNone;
}

std::string GetViewName(ViewNum slot) {
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  return entry ? entry->name : std::string();
}

ClassNum GetViewClass(ViewNum slot) {
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  return entry ? entry->category() : kNone;
}

std::vector<ViewNum> ListViews(ClassNum category) {
  std::vector<ViewNum> slots;
  for (ViewNum slot = 0; slot < kMaxViews; ++slot) {
    if (directory[slot] && (category == kNone || directory[slot]->category() == category)) {
      slots.push_back(slot);
    }
  }
  return slots;
}

int CountViews(ClassNum category) {
  return static_cast<int>(ListViews(category).size());
}

const std::vector<ViewNum>& ViewMenuList() {
  return menuList.slots;
}

const std::vector<ViewNum>& ViewBarList() {
  return barList.slots;
}

void SetViewHighlight(ViewNum slot, bool on) {
  // Without a real change the listeners are not called. Entering the view anew also ends the
  // highlight, since MakeViewDirEntry() leaves it off.
  if (!FindViewDirEntry(slot) || directory[slot]->highlighted == on) return;
  directory[slot]->highlighted = on;
  viewStoreHooks.listsChanged();
}

std::vector<ViewNum> SortedViews(ViewOrder order) {
  std::vector<ViewNum> slots = ListViews();
  // The sort by name comes first, and the second one is stable, so views that tie in it stay by
  // name: Reports "B" and "A" come out as "A", "B". For kByName the second pass changes nothing.
  for (const ViewOrder pass : {ViewOrder::kByName, order}) {
    std::ranges::stable_sort(slots, [&](ViewNum a, ViewNum b) {
      return CollateNoCase(OrderKey(*directory[a], pass), OrderKey(*directory[b], pass)) < 0;
    });
  }
  return slots;
}

std::string_view ViewTypeName(ViewType type) {
  switch (type) {
    case ViewType::kBook: return kStrBookType;
    case ViewType::kReport: return kStrReportType;
    case ViewType::kCalendar: return kStrCalendarType;
    case ViewType::kGantt: return kStrGanttType;
  }
  return {};
}

std::string FormatViewListEntry(ViewNum slot) {
  const ViewDirEntry* entry = FindViewDirEntry(slot);
  if (!entry) return {};
  return entry->name + '\t' + std::string(ViewTypeName(entry->type)) + '\t' +
         GetClassEntry(entry->category()).name;
}

void EnterInViewDirectory(ViewNum slot, const ViewRec& view) {
  // Without this a rewritten view would stand twice in a list, and its old place would not follow
  // a new name.
  Remove(slot);
  Enter(slot, view);
  viewStoreHooks.listsChanged();
}

void RemoveFromViewDirectory(ViewNum slot) {
  Remove(slot);
  viewStoreHooks.listsChanged();
}

}  // namespace vantrell
