/*
 * Creates, grows and deletes categories by putting file work, the class table and the dependent
 * stores in a fixed order. A category counts as existing by its record in the class table, so
 * creation writes that record after the files it needs, and deletion marks it before the files are
 * removed. Broadcasts come last, when the table already shows the new state.
 */
#include "engine/schema/class_life.h"

#include "engine/items/long_text.h"
#include "engine/items/name_keys.h"
#include "engine/items/obj_order.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_files.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/hourglass.h"
#include "engine/schema/link_life.h"
#include "engine/schema/merged_life.h"
#include "engine/schema/propagation.h"
#include "engine/schema/schema_files.h"
#include "engine/settings/prefs.h"

namespace vantrell {
namespace {

// The lowest free number is taken, so the number of a deleted category is used again.
ClassNum FindFreeClassSlot() {
  for (ClassNum category = 0; category < kMaxClasses; ++category) {
    if (!ClassExists(category)) return category;
  }
  return kNone;
}

bool CreateMedFiles(ClassNum category) {
  return std::ranges::all_of(ListFlds(GetClassFlds(category)), [&](FldNum field) {
    return !GetFldDesc(category, field).IsLongText() || CreateMedFile(category, field);
  });
}

}  // namespace

ClassEntry NewClassEntry(std::string_view name) {
  return {.name = std::string(name),
          .capacity = kCapacityStep,
          .nextSequence = 1,
          .flags = kClassAllowsDuplicates};
}

ClassNum AddClass(const ClassEntry& entry, const FldTable& fields, const MergeDef* merge) {
  const auto hourglass = ShowEngineHourglass();
  const ClassNum category = FindFreeClassSlot();
  if (category == kNone) return kNone;
  ClassRec record{entry, fields};
  // Any record length in the caller's entry is overwritten.
  record.entry.recordLength = merge ? 0 : CalcObjRecLen(fields);

  // The category exists once its record does, so all that it needs is made first.
  const bool added =
      RemoveClassFiles(category) && DeleteClassResAll(category) &&
      WriteClassSpec(category, merge ? ClassSpec{kSpecMerged, *merge} : ClassSpec{}) &&
      (merge || CreateIdxFile(category)) && WriteClassDef(category, record);
  // A step that failed before the record was written leaves the number free. What was already made
  // is cleared when the number is next tried.
  if (!added) return kNone;
  ForgetClassOrders(category);
  if (!merge) CreateMedFiles(category);
  InitNewClassViews(category);
  BroadcastPimMsg(PIM_CLASSCHANGED{Change::kAdded, category});
  return category;
}

bool GrowClassCapacity(ClassNum category, int by) {
  const auto hourglass = ShowEngineHourglass();
  ClassEntry entry = GetClassEntry(category);
  if (entry.capacity == kMaxObjs || IsMergedClass(category)) return false;
  // The step is clamped before it is added, so a huge value cannot overflow the sum. A capacity of
  // 100 with a step of 5 becomes 120; close to kMaxObjs the gain can be less than kCapacityStep.
  entry.capacity = std::min(entry.capacity + std::clamp(by, kCapacityStep, kMaxObjs), kMaxObjs);
  if (!MergedClassesAllow(category, entry.capacity) || !WriteClassEntry(category, entry)) {
    return false;
  }
  ForgetClassOrders(category);
  // This follows the write, because a merged category's capacity is worked out from its members.
  UpdMergedAfterMemberChange(category, {});
  BroadcastPimMsg(PIM_CLASSSIZECHANGED{category, entry.capacity});
  return true;
}

bool DeleteClass(ClassNum category) {
  if (!ClassExists(category)) return false;
  const auto hourglass = ShowEngineHourglass();
  // Asked now, since IsMergedClass() gives false once the record is marked deleted.
  const bool merged = IsMergedClass(category);
  // The stores are told while the definition can still be looked up.
  OnClassDeleted(category);
  if (!DeleteClassLinks(category) || !DropMemberFromMerged(category) ||
      !MarkClassRecDeleted(category)) {
    return false;
  }
  // What cannot be removed now is removed when the number is used again.
  if (merged) DissolveMergedClass(category);
  DeleteClassResAll(category);
  RemoveClassFiles(category);
  // This tests ClassExists(), so it must come after the record was marked deleted.
  DropMissingLogClasses();
  BroadcastPimMsg(PIM_CLASSCHANGED{Change::kDeleted, category});
  return true;
}

void DropMissingLogClasses() {
  bool dropped = false;
  for (ClassNum* log : {&Prefs.phoneLogCategory, &Prefs.letterLogCategory}) {
    if (*log == kNone || ClassExists(*log)) continue;
    *log = kNone;
    dropped = true;
  }
  // The preferences are written only if a log was switched off.
  if (dropped) SavePrefs(true);
}

}  // namespace vantrell
