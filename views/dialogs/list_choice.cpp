/*
 * Runs a list dialog whose entries the caller supplies, and hands back the data of the one
 * selected.
 */
#include "views/dialogs/list_choice.h"

#include "engine/types.h"

namespace vantrell {

int ChooseFromList(const DialogTemplate& layout, ControlId list,
                   const std::function<void(const ui::List&)>& fill) {
  // Stays kNone on Cancel, since only an accepted selection writes it.
  int chosen = kNone;
  DISPLAYDLGPARAM(layout, [&](Dialog& dlg) {
    fill(dlg.List(list));
    if (dlg.List(list).Selected() == kNone) FocusFirstListEntry(dlg.List(list));
    const auto select = [&] {
      // Without a selection, as in an empty list, the dialog stays open.
      if (!RequireSelection(dlg.List(list))) return;
      chosen = dlg.List(list).SelectedData();
      dlg.End(ui::kDialogAccepted);
    };
    dlg.On(kOk, select);
    dlg.OnDoubleClick(list, select);
  });
  return chosen;
}

}  // namespace vantrell
