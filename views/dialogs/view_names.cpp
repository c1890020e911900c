/*
 * Puts the view's name, passed through MakeNamedCaption with an empty first part, and the name of
 * its category into two labels.
 */
#include "views/dialogs/view_names.h"

#include "engine/captions.h"
#include "engine/schema/class_table.h"
#include "resources/dialogs/view_layout.h"

namespace vantrell {

void ShowViewNames(const ui::Dialog& dlg, const ViewRec& view) {
  dlg.Label(res::view_names::kViewName).SetText(MakeNamedCaption({}, view.name));
  dlg.Label(res::view_names::kCategoryName).SetText(GetClassEntry(view.category()).name);
}

}  // namespace vantrell
