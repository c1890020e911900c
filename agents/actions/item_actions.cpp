// The Add Item and Edit Item actions: items built from the action's value texts, each expanded
// against the item that the action works on.
#include <span>

#include "agents/actions/action_call.h"
#include "agents/actions/action_source.h"
#include "agents/log/agent_log.h"
#include "detail/draft/prepared_item.h"
#include "detail/item_windows.h"
#include "detail/recurring/series.h"
#include "engine/broadcast.h"
#include "engine/items/link_sets.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/items/obj_store.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "platform/os/text.h"
#include "resources/strings/agent_actions.h"
#include "resources/strings/common.h"
#include "resources/strings/items.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

constexpr size_t kMaxValueText = 255;

using ValueRefs = std::array<StrRef, kFldSlots>;

// An Edit Item action changes only what its texts name, and loses nothing that it cannot read.
enum class Filling { kNewItem, kStoredItem };

const String* ValueFault(FldType type) {
  switch (type) {
    case FldType::kNumber:
    case FldType::kSequence: return &kStrLogBadNumber;
    case FldType::kDate: return &kStrLogBadDate;
    case FldType::kCurrency: return &kStrLogBadCurrency;
    case FldType::kTime: return &kStrLogBadTime;
    default: return nullptr;
  }
}

std::optional<std::string> CheckBoxText(std::string_view text) {
  if (IsTrueText(text)) return kStrTrue.str();
  const bool isFalse = text.starts_with('0') || EqualsNoCase(text, kStrOff) ||
                       EqualsNoCase(text, kStrNo) || EqualsNoCase(text, kStrFalse);
  return isFalse ? std::optional(kStrFalse.str()) : std::nullopt;
}

std::optional<std::string> RadioText(const FldTable& fields, FldNum group, std::string_view text) {
  for (const FldNum button : ListRadioBtns(fields, group)) {
    if (EqualsNoCase(fields[button].name, text)) return fields[button].name;
  }
  return std::nullopt;
}

class FldFiller {
 public:
  FldFiller(const ActionCall& call, ObjBfr& record, Filling filling)
      : call_(call), record_(record), filling_(filling), fields_(GetClassFlds(record.category)) {}

  // False when a value could not be read; what could not be parsed is logged and left out.
  bool Fill(const ValueRefs& values, ObjRef source) {
    for (FldNum field = kNameFld; field < kFldSlots; ++field) {
      const FldDesc& desc = fields_[field];
      if (!desc.InUse() || !TakesActionValue(desc.type)) continue;
      const std::string value = call_.Text(values[field]);
      if (value.empty() && filling_ == Filling::kStoredItem) continue;
      const size_t width = desc.maxLength > 0 ? desc.maxLength : kMaxValueText;
      const std::optional<std::string> text = ExpandActionText(call_, source, value, width);
      if (!text) return false;
      // An empty text leaves a new item's field to its default.
      if (!text->empty()) Put(field, desc, *text);
    }
    return true;
  }

  // Every connection field that leads to the source's category gets the source item.
  void ConnectTo(ObjRef source) {
    if (source.item == kNone) return;
    for (const FldNum field : ListFlds(fields_)) {
      if (fields_[field].Is(FldType::kConnection) &&
          GetLinkDef(fields_[field].link).target == source.category) {
        AddLink(field, source.item);
      }
    }
  }

  // Whether the connections of a stored item lack one of those to be added.
  bool AddsLinks(ObjNum item) const {
    for (const FldNum field : ListFlds(fields_)) {
      if (!fields_[field].Is(FldType::kConnection) || record_.Text(field).empty()) continue;
      const ObjNum target = LinkTarget(field, record_.Text(field));
      if (!ReadQualBlock(fields_[field].link, item).value_or(ObjSet()).Has(target)) return true;
    }
    return false;
  }

 private:
  ObjNum LinkTarget(FldNum field, std::string_view name) const {
    return FindObjByName(GetLinkDef(fields_[field].link).target, name);
  }

  // A new item's connections are a set; a stored item's are added to those it has, one by name.
  void AddLink(FldNum field, ObjNum target) {
    if (filling_ == Filling::kStoredItem) {
      return record_.SetText(field, GetObjName(GetLinkDef(fields_[field].link).target, target));
    }
    ObjSet links = record_.Has(field) ? record_.fields[field]->links.value_or(ObjSet()) : ObjSet();
    links.Set(target, true);
    record_.SetLinks(field, links);
  }

  void Put(FldNum field, const FldDesc& desc, const std::string& text) {
    switch (desc.type) {
      case FldType::kRadioGroup:
        return PutText(field, RadioText(fields_, field, text), kStrLogBadRadio, text);
      case FldType::kCheckBox: return PutText(field, CheckBoxText(text), kStrLogBadCheckBox, text);
      case FldType::kConnection:
        if (const ObjNum target = LinkTarget(field, text); target != kNone) {
          return AddLink(field, target);
        }
        return LogRuleMsgStr(call_.agent, kStrLogBadConnection, text);
      default: break;
    }
    const String* fault = ValueFault(desc.type);
    if (!fault) return record_.SetText(field, text);
    if (!record_.Parse(field, text)) Refuse(field, *fault, text);
  }

  void PutText(FldNum field, const std::optional<std::string>& accepted, const String& fault,
               std::string_view text) {
    if (!accepted) return Refuse(field, fault, text);
    record_.SetText(field, *accepted);
  }

  // A new item's field is left empty; a stored one keeps its value.
  void Refuse(FldNum field, const String& fault, std::string_view text) {
    LogRuleMsgStr(call_.agent, fault, text);
    if (filling_ == Filling::kNewItem) record_.SetValue(field, EmptyFldValue(fields_[field].type));
  }

  const ActionCall& call_;
  ObjBfr& record_;
  const Filling filling_;
  const FldTable& fields_;
};

bool StoreNewObj(const ActionCall& call, const ObjBfr& record, ObjNum& added) {
  if (TrimSpace(record.Text(kNameFld)).empty()) {
    LogRuleMsg(call.agent, kStrLogBlankName);
    return false;
  }
  const StoreResult stored = StoreObjFromFldText(record);
  switch (stored.status) {
    case StoreStatus::kStored: added = stored.item; return true;
    case StoreStatus::kBadCellText: LogRuleMsg(call.agent, kStrLogBadCellText); break;
    case StoreStatus::kCategoryFull: LogRuleMsg(call.agent, kStrLogAddCategoryFull); break;
    case StoreStatus::kFailed: LogRuleMsg(call.agent, kStrLogAddNoSpace); break;
  }
  return false;
}

// One new item made from `source`; kNone when none was stored.
ObjNum AddObjFrom(const ActionCall& call, const AddItemAct& act, ObjRef source) {
  ObjBfr record{act.category};
  FldFiller filler(call, record, Filling::kNewItem);
  if (!filler.Fill(act.values, source)) return kNone;
  if (act.connect) filler.ConnectTo(source);
  ObjNum added = kNone;
  return StoreNewObj(call, record, added) ? added : kNone;
}

void OpenFilledAddWnd(const ActionCall& call, const AddItemAct& act, ObjRef source) {
  ObjBfr& prepared = GetPreparedObjBfr(act.category);
  FldFiller filler(call, prepared, Filling::kNewItem);
  if (!filler.Fill(act.values, source)) return FreePreparedObjBfr();
  if (act.connect) filler.ConnectTo(source);
  OpenAddObjWnd(act.category, act.form);
}

// Whether it was stored; an item that would not change is not.
bool EditObj(const ActionCall& call, const EditItemAct& act, ObjRef item) {
  ObjBfr record{item.category};
  FldFiller filler(call, record, Filling::kStoredItem);
  if (!filler.Fill(act.values, item)) return false;
  if (!DiffObjFlds(record, item.item).any() && !filler.AddsLinks(item.item)) return false;
  const StoreResult stored = StoreObjFromFldText(record, item.item, StoreMode::kPartial);
  if (stored) return true;
  const bool full = stored.status == StoreStatus::kCategoryFull;
  LogRuleMsg(call.agent, full ? kStrLogEditCategoryFull : kStrLogEditNoSpace);
  return false;
}

}  // namespace

ActionResult DoAddItem(const ActionCall& call) {
  const auto& act = std::get<AddItemAct>(call.action.data);
  if (!ClassExists(act.category)) {
    LogRuleMsg(call.agent, kStrLogActionError);
    return ActionResult::kDone;
  }
  const RuleFireEntry* entry = SourceEntry(call.action, call.context);
  if (!entry || !entry->valid || entry->item != kNone) {
    const ObjRef source = GetActionObj(call.action, call.context);
    if (act.display) {
      OpenFilledAddWnd(call, act, source);
    } else if (const ObjNum added = AddObjFrom(call, act, source); added != kNone) {
      BroadcastPimMsg(PIM_ITEMCHANGED{Change::kAdded, act.category, added});
    }
    return ActionResult::kDone;
  }
  ObjSet added;
  for (const ObjNum item : entry->items.Items()) {
    const ObjNum made = AddObjFrom(call, act, {entry->category, item});
    if (made == kNone) break;
    added.Set(made, true);
  }
  if (!added.Empty()) BroadcastPimMsg(PIM_ITEMSADDED{act.category, added});
  return ActionResult::kDone;
}

ActionResult DoEditItem(const ActionCall& call) {
  const auto& act = std::get<EditItemAct>(call.action.data);
  const RuleFireEntry* entry = SourceEntry(call.action, call.context);
  const bool gone = entry && entry->item != kNone && IsObjSlotFree(entry->category, entry->item);
  if (!entry || !entry->valid || !ClassExists(entry->category) || gone) {
    LogRuleMsg(call.agent, kStrLogNothingToEdit);
    return ActionResult::kFailed;
  }
  if (entry->item != kNone) {
    const ObjRef item{entry->category, entry->item};
    if (EditObj(call, act, item)) {
      BroadcastPimMsg(PIM_ITEMCHANGED{Change::kChanged, item.category, item.item});
    }
    if (act.display) OpenObjDetailWnd(item);
    return ActionResult::kDone;
  }
  ObjSet edited;
  for (const ObjNum item : entry->items.Items()) {
    if (IsObjSlotFree(entry->category, item)) continue;
    edited.Set(item, EditObj(call, act, {entry->category, item}));
  }
  if (!edited.Empty()) BroadcastPimMsg(PIM_ITEMSCHANGED{entry->category, edited});
  if (act.display) OpenNewView(ViewType::kReport, entry->filter);
  return ActionResult::kDone;
}

}  // namespace vantrell
