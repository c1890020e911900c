/*
 * Holds at most one prepared record between the code that fills it in and the window that takes
 * it. Asking for another category replaces the record, so a reference from an earlier call must
 * not be used after that. Taking it empties the slot, and so each preparation serves one window at
 * most.
 */
#include "detail/draft/prepared_item.h"

#include <utility>

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_map.h"
#include "platform/os/program_state.h"

namespace vantrell {
namespace {

std::optional<ObjBfr> prepared;
const StateReset reset([] { prepared.reset(); });

}  // namespace

ObjBfr& GetPreparedObjBfr(ClassNum category) {
  if (!prepared || prepared->category != category) {
    prepared = AllocFldText(category, LinkForm::kSets);
  }
  return *prepared;
}

void FreePreparedObjBfr() {
  prepared.reset();
}

ObjBfr TakePreparedObjBfr(ClassNum category) {
  // The slot is emptied before the category is checked, so a record that does not fit is dropped
  // too.
  const std::optional<ObjBfr> taken = std::exchange(prepared, std::nullopt);
  if (taken && taken->category == category) return *taken;

  ObjBfr record = AllocFldText(category, LinkForm::kSets);
  if (!taken || !IsMergedMember(category, taken->category)) return record;
  for (const FldNum field : ListFlds(GetClassFlds(category))) {
    const FldNum merged = MergedFldOfMember(taken->category, category, field);
    // Only texts that are not empty are copied, which leaves the other fields free to take their
    // defaults.
    if (!taken->Text(merged).empty()) record.SetText(field, taken->Text(merged));
  }
  return record;
}

void ConnectInObjBfr(ObjBfr& record, ClassNum target, const ObjSet& items) {
  const FldTable& fields = GetClassFlds(record.category);
  for (const FldNum field : ListFlds(fields)) {
    const FldDesc& desc = fields[field];
    if (!desc.Is(FldType::kConnection) || GetLinkDef(desc.link).target != target) continue;
    const ObjSet old =
        record.Has(field) ? record.fields[field]->links.value_or(ObjSet()) : ObjSet();
    // The union keeps items that were already connected, and adding one twice changes nothing.
    record.SetLinks(field, old | items);
  }
}

}  // namespace vantrell
