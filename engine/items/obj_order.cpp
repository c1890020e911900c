/*
 * Caches two things for each category: the set of its live items and their order by name.
 * LiveObjs() fills the set and LoadObjOrder() the order, each from the name keys, and the other
 * functions answer from one of the two. Counts and free numbers need just the set, so they do not
 * cause the order to be built. ForgetClassOrders() empties both parts, after which the next
 * question reads the keys again.
 */
#include "engine/items/obj_order.h"

#include <bit>

#include "engine/items/name_keys.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

// Each part is made when it is first asked for, so that a run of additions orders nothing.
struct ObjOrderSlot {
  std::optional<ObjSet> live;
  std::shared_ptr<const ObjOrder> order;
};

std::array<ObjOrderSlot, kMaxClasses> slots;
const StateReset reset([] { slots = {}; });

const ObjSet* LiveObjs(ClassNum category) {
  if (!ClassExists(category)) return nullptr;
  std::optional<ObjSet>& live = slots[category].live;
  // A failed read leaves the slot empty, so the next call tries again.
  if (!live) live = ReadKeyedObjs(category);
  return live ? &*live : nullptr;
}

// Lasts until the category is next changed.
const ObjOrder& OrderOrEmpty(ClassNum category) {
  static const ObjOrder kEmpty;
  // The reference stays good after the returned pointer is gone, because the slot holds the same
  // order.
  return LoadObjOrder(category) ? *slots[category].order : kEmpty;
}

void DropClassOrders(ClassNum category) {
  slots[category].live.reset();
  slots[category].order.reset();
}

}  // namespace

std::shared_ptr<const ObjOrder> LoadObjOrder(ClassNum category) {
  if (!ClassExists(category)) return nullptr;
  if (slots[category].order) return slots[category].order;
  const std::optional<std::vector<IdxKey>> keys = ReadNameKeys(category);
  if (!keys) return nullptr;

  auto order = std::make_shared<ObjOrder>();
  order->items.reserve(keys->size());
  for (const IdxKey& key : *keys) order->items.push_back(key.item());
  // An empty list has no maximum, hence the check. For items 4, 0, 2 the table gets five entries:
  // 1, kNone, 2, kNone, 0.
  if (!keys->empty()) order->positions.resize(std::ranges::max(order->items) + 1, kNone);
  for (int position = 0; const ObjNum item : order->items) order->positions[item] = position++;
  return slots[category].order = std::move(order);
}

std::optional<ObjSet> GetClassObjSet(ClassNum category) {
  return LiveObjs(category) ? slots[category].live : std::nullopt;
}

std::vector<ObjNum> GetObjsInOrder(ClassNum category) {
  return OrderOrEmpty(category).items;
}

std::vector<ObjNum> GetObjsInOrder(ClassNum category, const ObjSet& among) {
  std::vector<ObjNum> items = GetObjsInOrder(category);
  std::erase_if(items, [&](ObjNum item) { return !among.Has(item); });
  return items;
}

ObjNum GetFirstObj(ClassNum category) {
  return GetNthObj(category, 0);
}

ObjNum GetFirstObj(ClassNum category, const ObjSet& among) {
  const ObjOrder& order = OrderOrEmpty(category);
  // A start value beyond the last position makes GetNthObj() give kNone when no item of `among` is
  // in the order.
  int first = kMaxObjs;
  for (ObjNum item = among.Next(kNone); item != kNone; item = among.Next(item)) {
    if (order.PositionOf(item) != kNone) first = std::min(first, order.PositionOf(item));
  }
  return GetNthObj(category, first);
}

ObjNum GetNextObj(ClassNum category, ObjNum item) {
  const int position = GetObjOrderPos(category, item);
  return position == kNone ? kNone : GetNthObj(category, position + 1);
}

ObjNum GetNthObj(ClassNum category, int n) {
  const std::vector<ObjNum>& items = OrderOrEmpty(category).items;
  return n >= 0 && n < std::ssize(items) ? items[n] : kNone;
}

int GetObjOrderPos(ClassNum category, ObjNum item) {
  return OrderOrEmpty(category).PositionOf(item);
}

int GetObjOrderCount(ClassNum category) {
  const ObjSet* live = LiveObjs(category);
  return live ? live->Count() : 0;
}

ObjNum GetMaxObjNum(ClassNum category) {
  const ObjSet* live = LiveObjs(category);
  const ByteView bytes = live ? live->BytesFor(kMaxObjs) : ByteView();
  const auto last = std::find_if(bytes.rbegin(), bytes.rend(), std::identity());
  if (last == bytes.rend()) return kNone;
  // The highest bit of a byte stands for its lowest item number. Item 10 alone sets 0x20 in byte
  // 1: two bytes up to there give 2 * 8 - 1, less 5 trailing zeros, which is 10.
  return static_cast<int>(bytes.rend() - last) * 8 - 1 - std::countr_zero(*last);
}

bool IsObjSlotFree(ClassNum category, ObjNum item) {
  const ObjSet* live = LiveObjs(category);
  // A category that cannot be read counts as free here, so UpdateObj() refuses to change its
  // items.
  return !live || !live->Has(item);
}

ObjNum GetFreeObjNum(ClassNum category) {
  const ObjSet* live = LiveObjs(category);
  if (!live) return kNone;
  const ByteView bytes = live->BytesFor(kMaxObjs);
  const auto notFull = std::ranges::find_if(bytes, [](uint8_t byte) { return byte != UINT8_MAX; });
  if (notFull == bytes.end()) return kNone;
  // Bytes 0xFF, 0xE0 mean that items 0 to 10 are taken: 1 * 8 + 3 leading ones gives 11. The set
  // spans kMaxObjs whatever the category's capacity, so that limit is checked apart.
  const ObjNum item = static_cast<int>(notFull - bytes.begin()) * 8 + std::countl_one(*notFull);
  return item < GetClassEntry(category).capacity ? item : kNone;
}

void ForgetClassOrders(ClassNum category) {
  if (!IsClassNum(category)) return;
  DropClassOrders(category);
  // A merged category's order is made up of its members' items, so it goes stale together with
  // theirs.
  for (const ClassNum merged : MergedClassesOf(category)) DropClassOrders(merged);
}

void DropAllOrders() {
  slots.fill({});
}

}  // namespace vantrell
