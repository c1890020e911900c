// Storing a changed category definition.
#include "engine/items/long_text.h"
#include "engine/items/obj_file.h"
#include "engine/items/obj_order.h"
#include "engine/items/restructure.h"
#include "engine/schema/calendar_map.h"
#include "engine/schema/class_files.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/hourglass.h"
#include "engine/schema/merged_life.h"
#include "engine/schema/propagation.h"
#include "engine/schema/schema_files.h"
#include "resources/messages/engine.h"

namespace vantrell {
namespace {

// The tables have the last word, so that a wrong change byte cannot leave records that do not
// match their definition.
uint8_t SettleChange(const FldDesc& old, const FldDesc& now, uint8_t claimed) {
  // A slot that was empty before can only have been filled or stayed empty, whatever the claim
  // says.
  if (!old.InUse()) return now.InUse() ? kFldAdded : 0;
  if (!now.InUse()) return kFldDeleted;
  // The slot is in use on both sides, so a claimed deletion means that another field has taken it
  // over. Both bits are returned, and later steps drop the old field and then add the new one.
  if (claimed & kFldDeleted) return kFldDeleted | kFldAdded;
  // A maximum length that goes from 20 to 30 gives kFldChanged even when the claim is 0. A claim
  // without any such difference is kept, as the tables compared here do not show what else was
  // altered.
  return claimed != 0 || old.type != now.type || old.maxLength != now.maxLength ||
                 old.IsLongText() != now.IsLongText()
             ? kFldChanged
             : 0;
}

ClassChange PlanChange(ClassNum category, const ClassEntry& entry, const FldTable& fields,
                       const FldChanges& claimed) {
  // The old definition is copied before anything is stored. TellStores() and Broadcast() compare
  // against this copy after the class table already holds the new one.
  ClassChange change{category, {GetClassEntry(category), GetClassFlds(category)}, {entry, fields}};
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    change.slots[field] = SettleChange(change.old.fields[field], fields[field], claimed[field]);
  }
  ClassEntry& now = change.now.entry;
  const bool merged = IsMergedClass(category);
  // A merged category has no item records of its own, hence the length 0. Its capacity is left as
  // given, while that of a plain one cannot shrink: 40 asked for where 60 is stored stays 60.
  now.recordLength = merged ? 0 : CalcObjRecLen(fields);
  if (!merged) now.capacity = std::max(now.capacity, change.old.entry.capacity);

  // The clarifying field may be the one just deleted, and a number that points to an empty slot
  // must not be stored.
  const FldNum clarify = now.clarifyField;
  if (!IsFldNum(clarify) || !fields[clarify].InUse()) now.clarifyField = kNone;
  return change;
}

bool HasSpaceFor(uint64_t needed) {
  if (needed <= os::FreeSpace(DataDir)) return true;
  engineHooks.showMessage(kMsgSpaceNeededForChange, std::to_string(needed));
  return false;
}

bool HasSpace(const ClassChange& change) {
  // With a highest item number of 99 and 200 bytes to a record, 20000 bytes must be free. The new
  // record length counts, since the restructured items are written beside the old file.
  const uint64_t records = GetMaxObjNum(change.category) + 1;
  if (change.MovesValues() && !HasSpaceFor(records * change.now.entry.recordLength)) return false;
  // For a long text that gets shorter, the present size of its file is taken as the need; a
  // missing file needs nothing.
  return std::ranges::all_of(ListFlds(change.now.fields), [&](FldNum field) {
    if (!change.ShortensLongText(field)) return true;
    return HasSpaceFor(os::FileSize(DataFilePath(MedFileName(change.category, field))).value_or(0));
  });
}

// Up to the last step nothing is touched that the old definition needs.
bool StorePlainClass(ClassChange& change) {
  const ClassNum category = change.category;
  // Both steps can still refuse the change, so they come before the definition is written.
  if (!HasSpace(change) || !PrepareLongTexts(change)) return false;
  if (!change.MovesValues()) return WriteClassDef(category, change.now);

  // The new item file is built in memory first. ObjFile lets go of the category before the file is
  // replaced, and the item file and the definition then change as a pair. Without an item file on
  // disk there is nothing to pair, and the definition is written alone.
  const std::optional<Bytes> itemFile = RestructureObjs(change);
  if (!itemFile) return false;
  ObjFile::Forget(category);
  return os::Exists(DataFilePath(DtlFileName(category)))
             ? SwapRestructuredFile(category, change.now, *itemFile)
             : WriteClassDef(category, change.now);
}

bool RemoveOldPictures(const ClassChange& change) {
  bool removed = true;
  // The old fields are walked, because the new table no longer shows an image field that was
  // deleted or changed its type. A failed removal is noted and the loop goes on.
  for (FldNum field : ListFlds(change.old.fields)) {
    if (change.old.fields[field].Is(FldType::kImage) && !change.KeepsValue(field)) {
      removed &= RemoveFldPictures(change.category, field);
    }
  }
  return removed;
}

bool StoreClass(ClassChange& change) {
  if (IsMergedClass(change.category)) return WriteClassDef(change.category, change.now);
  // The merged categories are asked first, since a larger capacity here also raises theirs.
  return MergedClassesAllow(change.category, change.now.entry.capacity) && StorePlainClass(change);
}

// What follows the stored definition. It cannot be taken back, so every step is tried.
bool FinishChange(const ClassChange& change) {
  ForgetClassOrders(change.category);
  if (IsMergedClass(change.category)) return true;
  // The results are held in variables so that && cannot skip a step when an earlier one fails.
  const bool textsDone = FinishLongTexts(change);
  const bool picturesGone = RemoveOldPictures(change);
  return UpdMergedAfterMemberChange(change.category, change.slots) && textsDone && picturesGone;
}

void TellStores(const ClassChange& change) {
  const ClassEntry& entry = change.now.entry;
  // The field calls below pass the entry with its new name, so the renaming is told before them.
  if (entry.name != change.old.entry.name) {
    engineHooks.renImpTplClass(change.category, change.old.entry.name, entry.name);
  }
  const auto inTemplates = [](const FldDesc& desc) {
    return desc.type != FldType::kImage && desc.type != FldType::kExcelCell;
  };
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const FldDesc& old = change.old.fields[field];
    const FldDesc& now = change.now.fields[field];
    const uint8_t what = change.slots[field];
    // For a slot that was taken over, the old field goes before the new one is inserted under the
    // same number.
    if (what & kFldDeleted) {
      OnFldDeleted(change.category, field);
      engineHooks.delImpTplField(entry, old);
    }
    if ((what & kFldAdded) && inTemplates(now)) {
      engineHooks.insImpTplField(entry, change.now.fields, field);
    }
    if ((what & kFldChanged) && inTemplates(old)) engineHooks.renImpTplField(entry, old, now);
  }
  // This relies on the new definition being in the class table, where the calendar code looks up
  // the fields.
  if (change.MovesValues()) FixCalLyt(change.category);
}

// Connection fields are left out of the field messages, and so is a long text that was added. A
// slot taken over by another plain field sends a deletion and then an addition. Capacity and name
// are compared by value and have messages of their own.
void Broadcast(const ClassChange& change) {
  const ClassNum category = change.category;
  for (FldNum field = kNameFld; field < kFldSlots; ++field) {
    const FldDesc& now = change.now.fields[field];
    const bool wasLink = change.old.fields[field].Is(FldType::kConnection);
    const uint8_t what = change.slots[field];
    if ((what & kFldDeleted) && !wasLink) {
      BroadcastPimMsg(PIM_FIELDCHANGED{Change::kDeleted, category, field});
    }
    if ((what & kFldAdded) && !now.Is(FldType::kConnection) && !now.IsLongText()) {
      BroadcastPimMsg(PIM_FIELDCHANGED{Change::kAdded, category, field});
    }
    if ((what & kFldChanged) && !wasLink) {
      BroadcastPimMsg(PIM_FIELDCHANGED{Change::kChanged, category, field});
    }
  }
  if (change.now.entry.capacity != change.old.entry.capacity) {
    BroadcastPimMsg(PIM_CLASSSIZECHANGED{category, change.now.entry.capacity});
  }
  if (change.now.entry.name != change.old.entry.name)
    BroadcastPimMsg(PIM_CLASSDEFCHANGED{category});
}

}  // namespace

bool ChangeClassDef(ClassNum category, const ClassEntry& entry, const FldTable& fields,
                    const FldChanges& changes) {
  if (!ClassExists(category)) return false;
  const auto hourglass = ShowEngineHourglass();
  ClassChange change = PlanChange(category, entry, fields, changes);
  // Up to here a failure ends the call with no store or window told. Past it the new definition
  // stands, so an unfinished follow-up step is shown to the user but the result remains true.
  if (!StoreClass(change)) return false;
  const bool finished = FinishChange(change);
  TellStores(change);
  Broadcast(change);
  if (!finished) engineHooks.showMessage(kMsgChangeIncomplete, change.now.entry.name);
  return true;
}

bool SaveClassFldTable(ClassNum category, const FldTable& fields, const FldChanges& changes) {
  // The entry passed is a reference into the class table, which the change overwrites.
  // ChangeClassDef() works from its own copy in the plan.
  if (!ChangeClassDef(category, GetClassEntry(category), fields, changes)) return false;
  // False at this point means that the forms failed although the definition is already stored. A
  // merged category, or a hook that is not set, counts as success.
  return IsMergedClass(category) || !engineHooks.updateClassForms ||
         engineHooks.updateClassForms(category, fields, changes);
}

}  // namespace vantrell
