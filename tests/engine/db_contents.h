// All that a database holds, as texts that are easy to compare.
#pragma once

#include <map>
#include <string>

#include "engine/items/link_sets.h"
#include "engine/items/obj_fields.h"
#include "engine/items/obj_names.h"
#include "engine/items/obj_order.h"
#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"

namespace vantrell {

using ObjTexts = std::map<std::string, std::string>;  // By the field's display name.
using ClassContents = std::map<ObjNum, ObjTexts>;

inline std::string NumbersText(const ObjSet& items) {
  std::string text;
  for (ObjNum item : items.Items()) text += std::to_string(item) + ' ';
  return text;
}

// A connection shows as the numbers of its items.
inline ClassContents ReadContents(ClassNum category) {
  ClassContents contents;
  for (ObjNum item : GetObjsInOrder(category)) {
    for (FldNum field : ListFlds(GetClassFlds(category), kTypeImportable)) {
      const FldDesc& desc = GetFldDesc(category, field);
      std::optional<std::string> text = GetObjFldPlainText(category, item, field);
      if (desc.Is(FldType::kConnection)) {
        const std::optional<ObjSet> linked = ReadQualBlock(desc.link, item);
        text = linked ? std::optional(NumbersText(*linked)) : std::nullopt;
      }
      contents[item][GetFldDispName(desc)] = text.value_or("<unreadable>");
    }
  }
  return contents;
}

}  // namespace vantrell
