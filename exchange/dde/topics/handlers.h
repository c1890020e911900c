// The tables of the commands and of the items of GetData and ViewData.
#pragma once

#include <optional>
#include <span>

#include "engine/records/fld_desc.h"
#include "exchange/dde/topics/arguments.h"
#include "exchange/dde/topics/view_cursor.h"

namespace vantrell {

using DdeCommand = DdeEntry<DdeCode(DdeArgs&)>;
using DdeGetItem = DdeEntry<DdeResult(DdeArgs&)>;
using DdeViewItem = DdeEntry<DdeResult(DdeArgs&, std::optional<DdeViewCur>&)>;

std::span<const DdeCommand> DdeCommands();
std::span<const DdeGetItem> DdeGetItems();
std::span<const DdeViewItem> DdeViewItems();

// Shared by the two topics.
bool HasDdeText(const FldDesc& desc);
DdeResult FieldResult(ObjRef ref, FldNum field);
DdeResult GetReverseName(DdeArgs& args);

// The clause that the arguments of ViewFilter describe; `args` holds the fault, if there is one.
QualCond ReadFilterClause(DdeArgs& args, ClassNum category);

}  // namespace vantrell
