/*
 * Fills one row of controls for each sort key of the view and reads the rows back on OK. The view
 * is written only in the OK handler, so cancelling leaves it as it was. A control's ID is the
 * first ID of its kind plus the place, so the IDs in the dialog must run in step with the keys.
 */
#include "views/dialogs/sort_fields.h"

#include "engine/schema/class_table.h"
#include "engine/schema/fields.h"
#include "resources/dialogs/view_layout.h"
#include "resources/strings/common.h"
#include "schema/dialogs/shared.h"
#include "shell/dialogs.h"
#include "views/store/report_columns.h"
#include "views/store/view_items.h"

namespace vantrell {
namespace {

using namespace res::sort_fields;

void ShowKey(const Dialog& dlg, const FldTable& fields, int place, const ViewSortKey& key) {
  const ui::Combo combo = dlg.Combo(kField + place);
  for (const FldNum field : ListFlds(fields)) {
    if (IsSortFld(fields[field])) combo.Add(GetFldDispName(fields[field]), field);
  }
  if (place > 0) combo.Insert(0, kStrNone, kNone);
  SelectDataOrFirst(combo, key.field);
  // An unused key after the first shows as ascending, whatever direction is stored with it.
  const bool ascending = key.ascending || (place > 0 && key.field == kNone);
  dlg.Check((ascending ? kAscending : kDescending) + place);
}

void SORTFIELDDLG(Dialog& dlg, ViewRec& view) {
  for (int place = 0; const ViewSortKey& key : view.sortKeys) {
    ShowKey(dlg, GetClassFlds(view.category()), place++, key);
  }
  dlg.On(kOk, [&] {
    for (int place = 0; ViewSortKey & key : view.sortKeys) {
      key.field = dlg.Combo(kField + place).SelectedData();
      key.ascending = dlg.Checked(kAscending + place++);
    }
    // Has to wait until the last key is read, since a place before it may have been set to none.
    CloseUpSortKeys(view.sortKeys);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

bool ShowSortFieldsDlg(ViewRec& view) {
  return DISPLAYDLGPARAM(kDialog, SORTFIELDDLG, view) != ui::kDialogCancelled;
}

}  // namespace vantrell
