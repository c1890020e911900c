// The connection fields of an item window. Those of a stored item are written as soon as they
// change; those of a new item are saved with it.
#include <algorithm>

#include "detail/item_commands.h"
#include "detail/item_windows.h"
#include "detail/window/obj_wnd.h"
#include "engine/items/link_sets.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "resources/messages/common.h"
#include "shell/messages.h"

namespace vantrell {
namespace {

// Starts from the fields in use and strips those of other types, so that callers may read a link
// number from each one left.
std::vector<FldNum> LinkFlds(const ObjDraft& draft) {
  std::vector<FldNum> fields = ListFlds(draft.Fields());
  std::erase_if(fields,
                [&](FldNum field) { return !draft.Fields()[field].Is(FldType::kConnection); });
  return fields;
}

LinkNum EndOf(const ObjDraft& draft, FldNum field) {
  return draft.Fields()[field].link;
}

ClassNum TargetOf(const ObjDraft& draft, FldNum field) {
  return GetLinkDef(EndOf(draft, field)).target;
}

// Those of `items` that are items of the plain category `member`, in its own numbers.
ObjSet ItemsOfMember(ClassNum category, const ObjSet& items, ClassNum member) {
  // Items of another plain category give an empty set, since their numbers mean nothing in
  // `member`. Those of a merged category are translated first.
  if (category == member) return items;
  return IsMergedClass(category) ? ExtractMemberBits(category, items, member) : ObjSet();
}

void ShowLinks(ObjWndData& wnd, FldNum field, const ObjSet& items) {
  wnd.draft.texts.SetLinks(field, items);
  ShowObjWndFld(wnd, field);
}

// A new item has nothing stored, so its draft's own set is shown again. The draft's set also stays
// when the stored one can't be read.
void ReadLinksAgain(ObjWndData& wnd, FldNum field) {
  const ObjDraft& draft = wnd.draft;
  const std::optional<ObjSet> stored =
      draft.IsNew() ? std::nullopt : ReadQualBlock(EndOf(draft, field), draft.item);
  ShowLinks(wnd, field, stored.value_or(draft.Links(field)));
}

}  // namespace

// For a stored item the draft isn't touched here. The broadcast comes back through ReloadLinkFld,
// which reads the stored set again, so after a failed write the field shows what is really stored.
void SetObjWndLinks(ObjWndData& wnd, FldNum field, const ObjSet& items) {
  const ObjDraft& draft = wnd.draft;
  if (draft.IsNew()) return ShowLinks(wnd, field, items);
  const LinkNum end = EndOf(draft, field);
  if (!SetObjLinks(end, draft.item, items)) ShowPimMsg(kMsgNotChanged, GetLinkDispName(end));
  BroadcastPimMsg(PIM_LINKASSIGNED{end, draft.item});
}

void AddLinkedObj(const ObjWndData& wnd, FldNum field) {
  const ClassNum target = TargetOf(wnd.draft, field);
  if (!RequireRoomForObj(target)) return;
  if (ChildSlot* child = OpenAddObjWnd(target)) {
    // Set only once the window exists; ConnectToOpener and ReleaseOpener later find their way back
    // by this frame and field.
    child->Data<ObjWndData>().opener = LinkOpener{wnd.frame, field};
  }
}

bool IsAddingLinkedObj(const ObjWndData& wnd, FldNum field) {
  return std::ranges::any_of(OpenObjWnds(), [&](const ObjWndData* other) {
    return other->opener == LinkOpener{wnd.frame, field};
  });
}

// The opener may have been closed meanwhile, and then there is nothing to connect here.
void ConnectToOpener(const ObjWndData& wnd, ObjNum added) {
  ObjWndData* opener = wnd.opener ? FindObjWnd(wnd.opener->frame) : nullptr;
  if (opener == nullptr) return;
  const FldNum field = wnd.opener->field;
  if (!opener->draft.placed[field]) return;  // The connection was deleted meanwhile.
  // The new item may have been connected to the opener's in its own window.
  ReadLinksAgain(*opener, field);
  // This replaces the whole set, which is why it was read again first: with {3} stored and item 7
  // added, {3, 7} is written.
  SetObjWndLinks(*opener, field, opener->draft.Links(field) | ObjSet{added});
}

void ReleaseOpener(ObjWndData& wnd) {
  // Cleared before the field is shown again, so that IsAddingLinkedObj no longer counts this
  // window.
  const std::optional<LinkOpener> link = std::exchange(wnd.opener, std::nullopt);
  const ObjWndData* opener = link ? FindObjWnd(link->frame) : nullptr;
  if (opener != nullptr) ShowObjWndFld(*opener, link->field);
}

void RefreshLinkFlds(ObjWndData& wnd, ClassNum changed) {
  for (const FldNum field : LinkFlds(wnd.draft)) {
    const ClassNum target = TargetOf(wnd.draft, field);
    // The window's own category counts too, as a connection can lead to items of the same category
    // or be changed from there.
    const bool concerned =
        changed == target || changed == wnd.draft.category || IsMergedMember(target, changed);
    if (concerned) ReadLinksAgain(wnd, field);
  }
}

void ReloadLinkFld(ObjWndData& wnd, const PIM_LINKASSIGNED& assigned) {
  for (const FldNum field : LinkFlds(wnd.draft)) {
    // Both ends of a connection have the same forward end, so a change made from either side is
    // noticed. The item isn't compared, because connecting it may also alter the lists of others.
    if (ForwardEnd(EndOf(wnd.draft, field)) == ForwardEnd(assigned.end)) ReadLinksAgain(wnd, field);
  }
}

void DropDeletedObjs(ObjWndData& wnd, ClassNum category, const ObjSet& items) {
  const ObjDraft& draft = wnd.draft;
  // The deleted items may be given in a merged category's numbers, so they are translated before
  // the comparison. After closing, nothing more is done with the fields.
  if (ItemsOfMember(category, items, draft.category).Has(draft.item)) return CloseObjWnd(wnd);
  for (const FldNum field : LinkFlds(draft)) {
    const ObjSet gone = ItemsOfMember(category, items, TargetOf(draft, field));
    // Only the draft and the control are changed; nothing is written to the database.
    if (!gone.Empty()) ShowLinks(wnd, field, draft.Links(field) - gone);
  }
}

}  // namespace vantrell
