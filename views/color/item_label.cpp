/*
 * Chooses between an item's plain name and its display name, so that a view already placing items
 * by the clarify field does not repeat it.
 */
#include "views/color/item_label.h"

#include "engine/items/obj_names.h"
#include "engine/schema/class_table.h"
#include "views/store/view_changes.h"

namespace vantrell {

std::string GetPlacedObjName(const ViewRec& view, ObjNum item) {
  const ClassNum category = view.category();
  return PlacesItems(view, GetClassEntry(category).clarifyField) ? GetObjName(category, item)
                                                                 : GetObjDispName(category, item);
}

}  // namespace vantrell
