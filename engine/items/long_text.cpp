/*
 * Keeps the long texts of each category and field in a record store of their own, with the item
 * number as record number. Reads from a merged category are passed on to the member that holds the
 * item, while writing, deleting texts, creating and converting are refused there with an audit
 * message. Converting rebuilds the whole store in a work file that then takes the place of the old
 * one.
 */
#include "engine/items/long_text.h"

#include "engine/audit.h"
#include "engine/files/data_store.h"
#include "engine/files/open_files.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/merged_map.h"
#include "resources/strings/long_text.h"

namespace vantrell {
namespace {

constexpr int kItemsPerFirstSlot = 4;

// A new file for a category with a capacity of 1000 items starts with 250 slots.
RecFileShape MedShape(ClassNum category) {
  return {kMedBlockSize, GetClassEntry(category).capacity / kItemsPerFirstSlot};
}

DataStore MedStore(ClassNum category, FldNum field) {
  return {MedFileName(category, field), MedShape(category)};
}

bool IsPlainOrAudit(ClassNum category, const String& complaint) {
  if (IsMergedClass(category)) WriteAuditMsg(complaint);
  return !IsMergedClass(category);
}

// Stops at the first text that cannot be read or written, which leaves `to` incomplete; the caller
// must then discard it.
bool CopyTexts(const DataStore& from, const DataStore& to, const ObjSet& items, int maxLength) {
  return std::ranges::all_of(items.Items(), [&](ObjNum item) {
    const std::optional<std::string> text = from.ReadText(item);
    return text && to.WriteText(item, text->substr(0, maxLength));
  });
}

}  // namespace

std::optional<std::string> ReadObjMed(ClassNum category, ObjNum item, FldNum field) {
  if (!IsObjNum(item)) return std::nullopt;
  if (!IsMergedClass(category)) return MedStore(category, field).ReadText(item);
  const std::optional<FldRef> member = MergedFldToMember(category, item, field);
  // An item or field without a counterpart in a member reads as an empty text, not as a failure.
  if (!member) return std::string();
  // The member's field may be of another type than long text; it has no text store to read, so its
  // value is fetched as text from the item's fields.
  if (!GetFldDesc(member->category, member->field).IsLongText()) {
    return GetObjFldText(member->category, member->item, member->field);
  }
  return MedStore(member->category, member->field).ReadText(member->item);
}

bool WriteObjMed(ClassNum category, ObjNum item, FldNum field, std::string_view text,
                 int maxLength) {
  // A text beyond maxLength bytes is cut, and the write still succeeds.
  return IsPlainOrAudit(category, kStrWriteMergedMed) &&
         MedStore(category, field).WriteText(item, text.substr(0, maxLength));
}

bool DeleteObjMedSet(ClassNum category, const ObjSet& items, FldNum field) {
  return IsPlainOrAudit(category, kStrDeleteMergedMed) &&
         MedStore(category, field).DeleteRecSet(items.Items());
}

bool CreateMedFile(ClassNum category, FldNum field) {
  return IsPlainOrAudit(category, kStrOpenMergedMed) && MedStore(category, field).Create();
}

bool DeleteMedFile(ClassNum category, FldNum field) {
  return DeleteDataFile(MedFileName(category, field));
}

bool ConvertMedFile(ClassNum category, FldNum field, int maxLength) {
  if (!IsPlainOrAudit(category, kStrOpenMergedMed)) return false;
  const std::optional<ObjSet> items = GetClassObjSet(category);
  const std::string workName = EdtFileName(category + kMaxClasses);
  const DataStore work(workName, MedShape(category));
  // The order matters: a leftover work file goes first, and the rename comes only after all texts
  // are copied and synced. Until then the field's own file is only read, so a failure at an
  // earlier step leaves its texts as they were. Only texts of items in the category's set are
  // carried over.
  const bool converted = items && DeleteDataFile(workName) && work.Create() &&
                         CopyTexts(MedStore(category, field), work, *items, maxLength) &&
                         work.Sync() && RenameDataFile(workName, MedFileName(category, field));
  if (!converted) DeleteDataFile(workName);
  return converted;
}

}  // namespace vantrell
