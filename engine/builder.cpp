/*
 * Creates categories, fields, connections and items from short descriptions. Fields are first laid
 * out in a table in memory, and their slots are then used to write the texts that belong to them.
 * A category must exist before its texts can be written, so it is deleted again if one of them
 * fails. Items go the other way: their texts are all put into a record before anything is stored.
 * Failure is reported as kNone.
 */
#include "engine/builder.h"

#include "engine/items/obj_names.h"
#include "engine/items/obj_store.h"
#include "engine/schema/attr_texts.h"
#include "engine/schema/class_life.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_life.h"
#include "engine/schema/link_table.h"
#include "engine/schema/merged_life.h"
#include "engine/schema/merged_map.h"
#include "engine/values/formula.h"

namespace vantrell {
namespace {

// A full table is left as it is and gives kNone.
FldNum Place(FldTable& fields, const FldDesc& desc) {
  const FldNum slot = FindFreeFldSlot(fields);
  if (slot != kNone) fields[slot] = desc;
  return slot;
}

FldNum PlaceFld(FldTable& fields, const FldPlan& plan) {
  FldDesc desc = NewFldDesc(plan.name, plan.type);
  desc.flags |= plan.flags | (plan.attrText.empty() ? 0 : kFldHasAttrText);
  // Without a length in the plan, the one from NewFldDesc stays.
  if (plan.maxLength > 0) desc.maxLength = plan.maxLength;
  const FldNum slot = Place(fields, desc);
  // Each button takes a slot of its own and points back to its group. A group in slot 12 with two
  // buttons thus uses three slots, the buttons having group 12 and positions 0 and 1, the first
  // switched on. If one finds no slot the whole field counts as failed, and the caller must drop
  // the table.
  for (int position = 0; position < std::ssize(plan.buttons); ++position) {
    FldDesc button = NewFldDesc(plan.buttons[position], FldType::kRadioButton);
    button.group = slot;
    button.position = position;
    if (position == 0) button.flags = kFldDefaultOn;
    if (Place(fields, button) == kNone) return kNone;
  }
  return slot;
}

bool WriteAttrText(ClassNum category, const FldTable& fields, FldNum slot, const FldPlan& plan) {
  // No text means that none may remain under this slot.
  if (plan.attrText.empty()) return DeleteClassRes(category, slot);
  if (plan.type != FldType::kCalculation) return WriteClassRes(category, slot, plan.attrText);
  // The formula is coded against the table passed in, which in BuildFld isn't saved yet, so it can
  // also name fields that are only now being added.
  const CodedFormula formula = EncodeCalcExpr(fields, plan.attrText);
  return !formula.fault && WriteClassRes(category, slot, formula.coded);
}

bool Give(ObjBfr& record, const NamedText& named) {
  const FldNum field = FindFldByName(record.category, named.field);
  const FldDesc& desc = GetFldDesc(record.category, field);
  if (!desc.Is(FldType::kConnection)) return record.Parse(field, named.text);

  const ObjNum target = FindObjByName(GetLinkDef(desc.link).target, named.text);
  // The set is created once and then added to, so several texts for the same connection field
  // connect several items.
  if (!record.Has(field)) record.SetLinks(field, {});
  record.fields[field]->links->Add(target);
  return target != kNone || named.text.empty();
}

ObjNum Store(ObjBfr record, ObjNum item, const std::vector<NamedText>& texts) {
  for (const NamedText& named : texts) {
    // One bad text stops everything before the store is reached.
    if (!Give(record, named)) return kNone;
  }
  return StoreObjFromFldText(record, item, StoreMode::kPartial).item;
}

}  // namespace

FldPlan LongText(std::string name, int maxLength) {
  return {.name = std::move(name), .flags = kFldLongText, .maxLength = maxLength};
}

FldPlan RadioGroup(std::string name, std::vector<std::string> buttons) {
  return {.name = std::move(name), .type = FldType::kRadioGroup, .buttons = std::move(buttons)};
}

FldPlan Calculation(std::string name, std::string formula) {
  return {.name = std::move(name), .type = FldType::kCalculation, .attrText = std::move(formula)};
}

ClassNum BuildClass(const std::string& name, const std::vector<FldPlan>& fields) {
  FldTable table = NewFldTable();
  std::vector<FldNum> slots;
  for (const FldPlan& plan : fields) slots.push_back(PlaceFld(table, plan));
  // Tested before the category is created, so nothing has to be undone.
  if (std::ranges::count(slots, kNone) > 0) return kNone;

  const ClassNum category = AddClass(NewClassEntry(name), table);
  for (size_t i = 0; i < fields.size() && category != kNone; ++i) {
    // slots[i] belongs to fields[i], since a slot is recorded for every plan, even a failed one.
    if (WriteAttrText(category, table, slots[i], fields[i])) continue;
    DeleteClass(category);
    return kNone;
  }
  return category;
}

FldNum BuildFld(ClassNum category, const FldPlan& field) {
  const FldTable old = GetClassFlds(category);
  FldTable table = old;
  const FldNum slot = PlaceFld(table, field);
  FldChanges changes{};
  for (FldNum added : ListFlds(table)) {
    // Comparing with the old table also finds the buttons of a radio group, which PlaceFld doesn't
    // report.
    if (!old[added].InUse()) changes[added] = kFldAdded;
  }
  const bool stored = slot != kNone && WriteAttrText(category, table, slot, field) &&
                      SaveClassFldTable(category, table, changes);
  return stored ? slot : kNone;
}

ClassNum BuildMergedClass(const std::string& name, const std::vector<ClassNum>& members) {
  // Must come before the copy, which doesn't check the room in the definition.
  if (members.size() > kMaxMergedMembers) return kNone;
  MergedDraft draft{.def = EmptyMergeDef()};
  std::ranges::copy(members, draft.def.members.begin());
  if (!BuildMergedFields(draft, MergeChoice::kAllFields)) return kNone;
  return CreateMergedClass(NewClassEntry(name), draft);
}

LinkNum BuildLink(ClassNum source, const std::string& name, ClassNum target,
                  const std::string& reverseName) {
  // Without a reverse name the connection is marked as having one name for both directions.
  const uint8_t flags = reverseName.empty() ? LinkDef::kOneName : 0;
  return AddLinkDef({name, source, target, flags}, reverseName);
}

ObjNum BuildObj(ClassNum category, const std::string& name, const std::vector<NamedText>& texts) {
  ObjBfr record{category};
  record.SetText(kNameFld, name);
  return Store(std::move(record), kNone, texts);
}

ObjNum EditObj(ClassNum category, ObjNum item, const std::vector<NamedText>& texts) {
  // Refused here because Store takes kNone as the order to add a new item.
  return item == kNone ? kNone : Store({category}, item, texts);
}

}  // namespace vantrell
