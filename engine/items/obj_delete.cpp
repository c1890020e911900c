#include "engine/items/obj_delete.h"

#include "engine/hooks.h"
#include "engine/items/link_sets.h"
#include "engine/items/long_text.h"
#include "engine/items/name_keys.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/filter.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "engine/schema/propagation.h"
#include "platform/os/format.h"
#include "resources/strings/items.h"

namespace vantrell {
namespace {

// Clears what deleted items had outside their records.
bool ClearValues(ClassNum category, const ObjSet& items) {
  bool cleared = true;
  for (FldNum field : ListFlds(GetClassFlds(category))) {
    const FldDesc& desc = GetFldDesc(category, field);
    if (desc.IsLongText()) cleared &= DeleteObjMedSet(category, items, field);
    if (!desc.Is(FldType::kImage)) continue;
    for (ObjNum item : items.Items()) cleared &= DeletePictureFile(category, item, field);
  }
  return cleared;
}

bool DeletePlainObjs(ClassNum category, ObjSet items) {
  const std::optional<ObjSet> before = GetClassObjSet(category);
  if (!before) return false;
  items &= *before;
  if (items.Empty()) return true;
  const bool erased = EraseObjs(category, items);
  const ObjSet gone = items - GetClassObjSet(category).value_or(items);
  if (!gone.Empty()) OnObjsDeleted(category, gone);
  return erased;
}

// The category whose item a condition names.
ClassNum NamedClass(const QualCond& cond) {
  const LinkDef& link = GetLinkDef(cond.secondLink == kNone ? cond.link : cond.secondLink);
  return link.InUse() ? link.target : kNone;
}

}  // namespace

bool EraseObjs(ClassNum category, const ObjSet& items) {
  // While a connection is left the item stays, or the next item of its number would inherit it.
  ObjFile* file = ObjFile::Use(category);
  if (!file || !DisconnectObjSet(category, items)) return false;
  const std::vector<ObjNum> listed = items.Items();
  const bool marked = file->MarkDeleted(listed);
  ObjSet gone;
  for (ObjNum item : listed) gone.Set(item, !file->IsLive(item));
  const bool unlisted = DeleteNameKeys(category, gone);
  return ClearValues(category, gone) && marked && unlisted;
}

bool DeleteObj(ClassNum category, ObjNum item) {
  if (IsObjSlotFree(category, item)) return false;
  const std::string name = GetObjName(category, item);
  if (!DeleteObjSet(category, {item})) return false;
  engineHooks.showStatus(Format(kStrItemDeleted, name));
  return true;
}

bool DeleteObjSet(ClassNum category, const ObjSet& items) {
  if (!IsMergedClass(category)) return DeletePlainObjs(category, items);
  return std::ranges::all_of(MergedMembers(category), [&](ClassNum member) {
    return DeletePlainObjs(member, ExtractMemberBits(category, items, member));
  });
}

bool DeleteQualObjs(const QualRec& filter) {
  const std::optional<ObjSet> selected = BuildQualSet(filter);
  return selected && DeleteObjSet(filter.category, *selected);
}

bool DeletePictureFile(ClassNum category, ObjNum item, FldNum field) {
  // The name has no letters, so there is no other spelling to look for.
  return !DataDir.empty() && os::RemoveFile(DataDir / PictureFileName(category, item, field));
}

bool ClearQualObjSetRef(QualRec& filter, ClassNum category, const ObjSet& items) {
  bool cleared = false;
  for (QualCond& cond : filter.conds) {
    const std::optional<ObjRef> named = MergedObjToMember(NamedClass(cond), cond.item);
    if (!named || !ClassExists(named->category)) continue;
    const ObjNum number = named->category == category
                              ? named->item
                              : MemberToMergedObj(category, named->category, named->item);
    if (!items.Has(number)) continue;
    cond = {};
    cleared = true;
  }
  return cleared;
}

}  // namespace vantrell
