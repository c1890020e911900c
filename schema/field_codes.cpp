#include "schema/field_codes.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "engine/schema/link_table.h"
#include "schema/field_pickers.h"

namespace vantrell {
namespace {

std::string FieldCode(ClassNum category, const PickedFld& picked) {
  if (picked.field == kPickDate) return "(-Date-)";
  if (picked.field == kPickTime) return "(-Time-)";
  if (picked.field == kPickCategory) return "(-Category-)";
  const FldDesc& desc = GetFldDesc(category, picked.field);
  if (!desc.Is(FldType::kConnection)) return "(%" + GetFldDispName(desc) + "%)";
  const ClassNum target = GetLinkDef(desc.link).target;
  return "(%" + GetLinkName(desc.link) + "%%" + GetClassEntry(target).name + "%%" +
         GetFldDispName(target, picked.indirect) + "%)";
}

}  // namespace

void InsertFieldCode(const ui::Edit& edit, ClassNum category) {
  const std::optional<PickedFld> picked = PickFld(GetClassFlds(category));
  if (picked) edit.ReplaceSelection(FieldCode(category, *picked));
  edit.SetFocus();
}

}  // namespace vantrell
