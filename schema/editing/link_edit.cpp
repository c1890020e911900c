/*
 * Tests a connection before it is added or renamed: room for its ends first, then its names. Both
 * report the first objection found and change nothing.
 */
#include "schema/editing/link_edit.h"

#include "engine/schema/class_table.h"
#include "engine/schema/link_table.h"
#include "resources/messages/schema.h"
#include "resources/strings/items.h"
#include "schema/editing/class_draft.h"

namespace vantrell {

Objection CheckLinkRoom(ClassNum source, ClassNum target) {
  const int needed = source == target ? 2 : 1;
  for (const ClassNum category : {source, target}) {
    if (CountFreeFldSlots(GetClassFlds(category)) < needed) {
      return Refusal{kMsgNoRoomForLink, GetClassEntry(category).name};
    }
  }
  return std::nullopt;
}

Objection CheckLinkNames(const LinkDef& def, std::string_view reverseName, LinkNum edited) {
  const bool paired = !def.IsOneName();
  const auto eitherIs = [&](std::string_view name) {
    // A one-name connection skips the reverse name, so an empty one is no objection there.
    return def.name == name || (paired && reverseName == name);
  };
  const auto isTaken = [&](std::string_view name, ClassNum source, ClassNum target) {
    const LinkNum namesake = FindLink(name, source, target);
    // Both ends of a connection lead to the same forward end, so a connection being renamed does
    // not clash with itself, whichever end was given.
    return namesake != kNone && (edited == kNone || ForwardEnd(namesake) != ForwardEnd(edited));
  };

  if (eitherIs("")) return Refusal{kMsgNameBothLinks};
  if (paired && def.source == def.target && def.name == reverseName) {
    return Refusal{kMsgLinkNamesEqual};
  }
  if (eitherIs(kStrRelatedDate)) return Refusal{kMsgReservedLinkName, kStrRelatedDate.str()};
  if (isTaken(def.name, def.source, def.target)) return Refusal{kMsgFirstLinkNameTaken};
  // The reverse name is read from the target back to the source, so the categories are swapped for
  // the search.
  if (paired && isTaken(reverseName, def.target, def.source)) {
    return Refusal{kMsgSecondLinkNameTaken};
  }
  return std::nullopt;
}

bool IsRelatedDateLink(const LinkDef& def) {
  return def.IsOneName() && def.name == kStrRelatedDate.text;
}

}  // namespace vantrell
