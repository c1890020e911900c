#include "agents/actions/action_source.h"

#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/query/filter.h"
#include "engine/schema/fields.h"
#include "platform/os/text.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

constexpr size_t kLongNameCut = kMaxQualValue - 1;

// The filter of an action without a source.
std::optional<QualRec> OwnQual(const ActRec& action) {
  if (action.view != kNone) return ReadViewFilter(action.view);
  if (action.category == kNone) return std::nullopt;
  QualRec qual = action.filter;
  qual.category = action.category;
  return qual;
}

// Only the first condition is set: the Name field, case-sensitive Equal To the name, a long name
// being matched by its start.
QualRec NameQual(ObjRef item) {
  std::string name = GetObjName(item.category, item.item);
  if (name.size() > kMaxQualValue) name = Left(name, kLongNameCut) + "*";
  QualRec qual{.category = item.category};
  qual.conds[0] = {.field = kNameFld, .op = QualOp::kEqualToMatchCase, .value = name};
  return qual;
}

}  // namespace

const RuleFireEntry* SourceEntry(const ActRec& action, const RuleFireCtx& context) {
  if (action.source == ActSource::kNoSource) return nullptr;
  return &context.entries[static_cast<size_t>(action.source)];
}

ObjRef GetActionObj(const ActRec& action, const RuleFireCtx& context) {
  if (const RuleFireEntry* entry = SourceEntry(action, context)) {
    if (!entry->valid) return {};
    if (entry->item != kNone) return {entry->category, entry->item};
    return {entry->category, GetFirstObj(entry->category, entry->items)};
  }
  const std::optional<QualRec> qual = OwnQual(action);
  if (!qual) return {};
  const std::optional<ObjSet> items = BuildQualSet(*qual);
  return {qual->category, items ? GetFirstObj(qual->category, *items) : kNone};
}

std::optional<QualRec> GetActionQual(const ActRec& action, const RuleFireCtx& context) {
  const RuleFireEntry* entry = SourceEntry(action, context);
  if (!entry) return OwnQual(action);
  if (!entry->valid) return std::nullopt;
  if (entry->item != kNone) return NameQual({entry->category, entry->item});
  return entry->filter;
}

std::optional<ObjSet> GetActionObjSet(const ActRec& action, const RuleFireCtx& context) {
  if (const RuleFireEntry* entry = SourceEntry(action, context)) {
    if (!entry->valid) return std::nullopt;
    return entry->item != kNone ? ObjSet{entry->item} : entry->items;
  }
  const std::optional<QualRec> qual = OwnQual(action);
  return qual ? BuildQualSet(*qual) : std::nullopt;
}

}  // namespace vantrell
