// Items by name. All of these take a merged category too; a search that finds nothing gives kNone.
#pragma once

#include <string>
#include <string_view>

#include "engine/types.h"

namespace vantrell {

// Empty when there is no such item or it cannot be read.
std::string GetObjName(ClassNum category, ObjNum item);
// The name, followed by the separator and the clarify field when the category has one.
std::string GetObjDispName(ClassNum category, ObjNum item);

// The first item of the name, without regard to case.
ObjNum FindObjByName(ClassNum category, std::string_view name);
// The first of those whose clarify field shows `clarifyText`, when the category has such a field.
ObjNum FindObjByDispName(ClassNum category, std::string_view name, std::string_view clarifyText);
// For type-ahead: the item after `selected` if it starts with the first typed letter, else the
// first whose name is not below the text, else the last.
ObjNum FindObjByPrefix(ClassNum category, std::string_view typed, ObjNum selected = kNone);

bool HasDupObjNames(ClassNum category);

}  // namespace vantrell
