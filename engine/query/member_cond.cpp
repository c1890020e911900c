/*
 * Moves a condition's last connection and its item together from a merged category to the member
 * that holds the item, or changes neither if one of them has no counterpart there.
 */
#include "engine/query/member_cond.h"

#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"

namespace vantrell {

QualCond PinnedToMember(QualCond cond) {
  // Refers into `cond`, so assigning to it below changes the condition that is returned.
  LinkNum& last = cond.secondLink == kNone ? cond.link : cond.secondLink;
  const std::optional<ObjRef> own = MergedObjToMember(GetLinkDef(last).target, cond.item);
  const LinkNum fromMember = own ? MapLinkToMember(OtherEnd(last), own->category) : kNone;
  if (fromMember == kNone) return cond;
  last = GetLinkDef(fromMember).IsOneName() ? fromMember : OtherEnd(fromMember);
  cond.item = own->item;
  return cond;
}

}  // namespace vantrell
