// Which field of its category each column of a template stands for.
#pragma once

#include <optional>
#include <vector>

#include "engine/records/fld_desc.h"
#include "exchange/impexp/imp_tmpl.h"
#include "exchange/impexp/run_monitor.h"

namespace vantrell {

// For each column of the file a field, or kNone.
using ColumnMap = std::vector<FldNum>;

ColumnMap ImpTplToFldMap(const ImpTmpl& tmpl, ClassNum category);

// Writes the entries afresh, one for each importable field of the category.
void StoreImpTplMap(ImpTmpl& tmpl, ClassNum category, const ColumnMap& map);

bool MapsName(const ImpTmpl& tmpl);

// The first thing that is wrong with the positions of a fixed-position template.
std::optional<Notice> CheckFieldPositions(const ImpTmpl& tmpl);

// The rule that holds in the category: one that refuses duplicate names cannot add them.
DupRule DupRuleInForce(const ImpTmpl& tmpl, ClassNum category);

// Whether a dBase column of this type letter can be assigned to such a field, and the stricter
// test of whether it can be imported into one.
bool CanAssignDbfType(char dbfType, FldType type);
bool CanImportDbfType(char dbfType, FldType type);

}  // namespace vantrell
