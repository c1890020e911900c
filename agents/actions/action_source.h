// What an action works on: the items that its source entry of the firing context found, or,
// without a source, those of its own view or category and filter.
//
// An entry that names one item stands for exactly that item, namesakes aside.
#pragma once

#include <optional>

#include "agents/engine/fire_queue.h"
#include "engine/records/act_rec.h"

namespace vantrell {

// The entry that the action's source names; null without a source.
const RuleFireEntry* SourceEntry(const ActRec& action, const RuleFireCtx& context);

// The item whose fields the action's merge codes use, with its category: the entry's own item,
// or else the first by name among those it or the action's filter selects. The item is kNone when
// there is none, and the category too when the source selected nothing.
ObjRef GetActionObj(const ActRec& action, const RuleFireCtx& context);

// The filter of the action's items; nothing when its source selected nothing or the view cannot
// be read. An entry of one item gives a filter on that item's name.
std::optional<QualRec> GetActionQual(const ActRec& action, const RuleFireCtx& context);

// The items themselves; nothing when the source selected nothing or they cannot be read.
std::optional<ObjSet> GetActionObjSet(const ActRec& action, const RuleFireCtx& context);

}  // namespace vantrell
