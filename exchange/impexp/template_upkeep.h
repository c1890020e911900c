// Keeps the stored templates in step with the schema. Templates know categories, fields and
// connections by name. Each routine stops silently at the first template it cannot write.
#pragma once

#include <string>

#include "engine/records/class_rec.h"
#include "engine/records/link_def.h"

namespace vantrell {

void DelImpTplsOfClass(const std::string& categoryName);
void RenImpTplClass(ClassNum category, const std::string& oldName, const std::string& newName);

void DelImpTplField(const ClassEntry& category, const FldDesc& old);
void InsImpTplField(const ClassEntry& category, const FldTable& fields, FldNum field);
void RenImpTplField(const ClassEntry& category, const FldDesc& old, const FldDesc& renamed);

// For both directions, while the connection is still defined.
void DelImpTplLink(LinkNum end);
void RenImpTplLink(LinkNum end, const LinkDef& old, const std::string& newName);

// Gives each of the above to the engine's hook of that name.
void HookImpTplUpkeep();

}  // namespace vantrell
