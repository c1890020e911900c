/*
 * Turns a buffer of field texts into a stored item. DraftObj() first works out the whole record,
 * the long texts and the connections in memory, so a value it refuses stops the store before any
 * item data is written. AddObj() and UpdateObj() then write the parts in different orders: an
 * addition that fails is erased again, while a change is not rolled back.
 */
#include "engine/items/obj_store.h"

#include "engine/broadcast.h"
#include "engine/items/fld_defaults.h"
#include "engine/items/link_sets.h"
#include "engine/items/long_text.h"
#include "engine/items/name_keys.h"
#include "engine/items/obj_delete.h"
#include "engine/items/obj_order.h"
#include "engine/items/pending_obj.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_life.h"

namespace vantrell {
namespace {

std::string_view NameOf(const ObjFile& file, const PendingObj& draft) {
  return GetFldStr(file.layout().Value(ByteView(draft.record), kNameFld));
}

bool WriteLongTexts(ClassNum category, ObjNum item, const PendingObj& draft) {
  return std::ranges::all_of(draft.longTexts, [&](const PendingObj::LongText& longText) {
    const int maxLength = GetFldDesc(category, longText.field).maxLength;
    return WriteObjMed(category, item, longText.field, longText.text, maxLength);
  });
}

bool WriteLinks(ObjNum item, const PendingObj& draft) {
  return std::ranges::all_of(draft.links, [&](const PendingObj::Links& links) {
    // A draft that does not replace carries a single target, the first of its set, which is added
    // to the connections already there.
    return links.replaces ? SetObjLinks(links.end, item, links.targets)
                          : ConnectObjs(links.end, item, links.targets.Next(kNone));
  });
}

// Each sequence field takes a number of its own. Numbers are used up even if a later step of the
// addition fails.
bool TakeSeqNums(ClassNum category, const ObjFile& file, PendingObj& draft) {
  const FldTable& fields = GetClassFlds(category);
  for (FldNum field = kFirstUserFld; field < kFldSlots; ++field) {
    if (!fields[field].Is(FldType::kSequence)) continue;
    const std::optional<int32_t> number = NextSeqNum(category);
    if (!number) return false;
    PutFldNumber(file.layout().Value(ByteSpan(draft.record), field), *number);
  }
  return true;
}

// Tells a category that is at its limit from one that could not grow for another reason.
bool IsAtLimit(ClassNum category) {
  const int capacity = GetClassEntry(category).capacity;
  // Tests the capacity that growth would lead to, one step up but no more than kMaxObjs, against
  // the merged categories that include this one.
  return capacity == kMaxObjs ||
         !MergedClassesAllow(category, std::min(capacity + kCapacityStep, kMaxObjs));
}

StoreResult AddObj(const ObjBfr& record) {
  const ClassNum category = record.category;
  // Comes before the search for a number, because a full category has no free number below its
  // capacity until it has grown.
  if (!MakeRoomForObj(category)) {
    return {IsAtLimit(category) ? StoreStatus::kCategoryFull : StoreStatus::kFailed};
  }
  ObjFile* file = ObjFile::Use(category);
  const ObjNum item = GetFreeObjNum(category);
  if (!file || item == kNone) return {};
  PendingObj draft = DraftObj(record, file->layout(), {}, StoreMode::kFull);
  if (draft.status != StoreStatus::kStored) return {draft.status};

  // An item that a damaged file lost may have left its connections under this number.
  if (item >= file->Count()) std::ignore = DisconnectObjSet(category, {item});

  // The record makes the item exist, so its long texts come before and its connections after.
  if (TakeSeqNums(category, *file, draft) && WriteLongTexts(category, item, draft) &&
      file->Write(item, draft.record) && InsertNameKey(category, item, NameOf(*file, draft)) &&
      WriteLinks(item, draft)) {
    return {StoreStatus::kStored, item};
  }
  EraseObjs(category, {item});
  return {};
}

StoreResult UpdateObj(const ObjBfr& record, ObjNum item, StoreMode mode) {
  const ClassNum category = record.category;
  ObjFile* file = ObjFile::Use(category);
  if (!file || IsObjSlotFree(category, item)) return {};
  const PendingObj draft = DraftObj(record, file->layout(), file->Record(item), mode);
  if (draft.status != StoreStatus::kStored) return {draft.status};

  // A copy, since Write() overwrites the bytes that Name() points to. The new name may stay a
  // view, as it points into the draft.
  const std::string oldName(file->Name(item));
  const std::string_view name = NameOf(*file, draft);
  if (!WriteLongTexts(category, item, draft) || !WriteLinks(item, draft) ||
      !file->Write(item, draft.record)) {
    return {};
  }
  // Compares exact bytes, so a change from "bacon" to "Bacon" still renews the key and is
  // broadcast.
  if (name == oldName) return {StoreStatus::kStored, item};
  const bool keyed = InsertNameKey(category, item, name);
  // Sent even when the key failed, because the record already holds the new name.
  BroadcastPimMsg(PIM_ITEMRENAMED{category, item});
  return keyed ? StoreResult{StoreStatus::kStored, item} : StoreResult{};
}

}  // namespace

StoreResult StoreObjFromFldText(const ObjBfr& record, ObjNum item, StoreMode mode) {
  if (!ClassExists(record.category) || IsMergedClass(record.category)) return {};
  return item == kNone ? AddObj(record) : UpdateObj(record, item, mode);
}

bool WriteObjPictureName(ClassNum category, ObjNum item, FldNum field, std::string_view name) {
  ObjFile* file = ObjFile::Use(category);
  const ByteView stored = file ? file->Record(item) : ByteView();
  if (stored.empty() || !GetFldDesc(category, field).Is(FldType::kImage)) return false;
  // The change is made in a copy, so the record in memory keeps its old name if the write fails.
  Bytes record(stored.begin(), stored.end());
  PutFldStr(file->layout().Value(ByteSpan(record), field), name);
  return file->Write(item, record);
}

bool MakeRoomForObj(ClassNum category) {
  // Growth is tried only when the live items fill the capacity.
  return GetObjOrderCount(category) < GetClassEntry(category).capacity ||
         GrowClassCapacity(category, 1);
}

std::optional<int32_t> NextSeqNum(ClassNum category) {
  // Works on a copy of the entry and gives out the number only once the advanced entry is written.
  // If that fails, no number is handed out.
  ClassEntry entry = GetClassEntry(category);
  const int32_t number = TakeSeqNum(entry);
  return WriteClassEntry(category, entry) ? std::optional(number) : std::nullopt;
}

}  // namespace vantrell
