/*
 * Finds items by name and builds the names shown to the user. Exact searches go through the name
 * keys, while type-ahead and the duplicate check walk the name order from obj_order. They rely on
 * that order agreeing with CompareObjNames, which puts namesakes side by side.
 */
#include "engine/items/obj_names.h"

#include "engine/items/name_keys.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "platform/os/text.h"

namespace vantrell {

std::string GetObjName(ClassNum category, ObjNum item) {
  const std::string_view name = GetObjFldStr(category, item, kNameFld).value_or("");
  // The field reader does not ask whether the item is live, so the name of a deleted record is
  // turned into an empty one here.
  return IsLiveName(name) ? std::string(name) : std::string();
}

std::string GetObjDispName(ClassNum category, ObjNum item) {
  const ClassEntry& entry = GetClassEntry(category);
  const std::string name = GetObjName(category, item);
  if (name.empty() || entry.clarifyField == kNone) return name;
  const std::string clarify = GetObjClarifyText(category, item, entry.clarifyField).value_or("");
  return clarify.empty() ? name : name + entry.separator + clarify;  // No "Bacon - ".
}

ObjNum FindObjByName(ClassNum category, std::string_view name) {
  return name.empty() ? kNone : FindNameKey(category, name);
}

ObjNum FindObjByDispName(ClassNum category, std::string_view name, std::string_view clarifyText) {
  const FldNum clarify = GetClassEntry(category).clarifyField;
  ObjNum item = FindObjByName(category, name);
  if (clarify == kNone) return item;
  // Starts at the first namesake and steps through the order until the name changes.
  for (; item != kNone; item = GetNextObj(category, item)) {
    if (CompareObjNames(GetObjName(category, item), name) != 0) break;
    if (EqualsNoCase(GetObjClarifyText(category, item, clarify).value_or(""), clarifyText))
      return item;
  }
  return kNone;
}

ObjNum FindObjByPrefix(ClassNum category, std::string_view typed, ObjNum selected) {
  // Repeating a letter steps through its items: with Bacon, Beer and Cake, "B" on Bacon gives
  // Beer. On Beer the next is Cake, so the search below starts over and gives Bacon.
  const ObjNum next = selected == kNone ? kNone : GetNextObj(category, selected);
  if (!typed.empty() && StartsWithNoCase(GetObjName(category, next), typed.substr(0, 1)))
    return next;

  const std::shared_ptr<const ObjOrder> order = LoadObjOrder(category);
  if (!order || order->items.empty()) return kNone;
  const auto found = std::ranges::partition_point(order->items, [&](ObjNum item) {
    return CompareObjNames(GetObjName(category, item), typed) < 0;
  });
  return found == order->items.end() ? order->items.back() : *found;
}

// Namesakes by the index's own rule, which the check of a new name uses too.
bool HasDupObjNames(ClassNum category) {
  const std::vector<ObjNum> items = GetObjsInOrder(category);
  // Comparing neighbours is enough in a sorted list. A category that cannot be read gives an empty
  // list and so false.
  return std::ranges::adjacent_find(items, [&](ObjNum a, ObjNum b) {
           return CompareObjNames(GetObjName(category, a), GetObjName(category, b)) == 0;
         }) != items.end();
}

}  // namespace vantrell
