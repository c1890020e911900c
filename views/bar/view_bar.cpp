/*
 * Ties the view bar and the Views menu to the main window, and fills both from the view directory.
 * CreateViewBar gives the bar to the side pane and keeps only a weak pointer, so RefreshViewLists
 * can tell whether it still exists. The bar has no cells until RefreshViewLists runs, which also
 * applies the preferences after the dialog.
 */
#include "views/bar/view_bar.h"

#include "engine/captions.h"
#include "engine/settings/ini_files.h"
#include "engine/settings/prefs.h"
#include "platform/os/program_state.h"
#include "resources/commands.h"
#include "resources/dialogs/views.h"
#include "resources/messages/views.h"
#include "resources/strings/views.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/programs.h"
#include "views/bar/icon_area.h"
#include "views/store/view_directory.h"

namespace vantrell {
namespace {

std::weak_ptr<IconArea> iconArea;
const StateReset reset([] { iconArea.reset(); });

void VIEWBARPREFDLG(Dialog& dlg) {
  using namespace res::view_bar_prefs;
  const ControlId shown = Prefs.viewBarLabels ? kIconsAndLabels : kIconsOnly;
  const ControlId display = Prefs.showViewBar ? shown : kHidden;
  dlg.Check(display);
  dlg.Edit(kIconDir).SetPath(IconDir);
  dlg.Focus(display);
  dlg.On(kOk, [&] {
    const Path directory = dlg.Edit(kIconDir).PathValue();
    // An empty folder is accepted. A bad one leaves the dialog open, before any setting has
    // changed.
    if (!directory.empty() && !os::IsDirectory(directory)) {
      Refuse(dlg, kIconDir, kMsgBadIconDir);
      return;
    }
    IconDir = directory.empty() ? directory : os::AbsolutePath(directory);
    AppIni().SetPath(kStrKeyIcons, IconDir);
    Prefs.showViewBar = !dlg.Checked(kHidden);
    // Hiding the bar leaves the label choice alone, so it is still there when the bar is shown
    // again.
    if (Prefs.showViewBar) Prefs.viewBarLabels = dlg.Checked(kIconsAndLabels);
    dlg.End(ui::kDialogAccepted);
  });
}

}  // namespace

void CreateViewBar() {
  const ui::Pane pane = PimMainWnd.SideBar();
  const auto area = std::make_shared<IconArea>(pane);
  pane.Keep(area);
  // The handler holds a plain reference, which relies on the pane keeping the area alive.
  pane.OnEvent([&area = *area](const ui::Event& event) { return area.PIMICONAREAWNDPROC(event); });
  iconArea = area;
}

void RefreshViewLists() {
  std::vector<ui::MenuItem> items;
  // The number shown counts from 1, but the command comes from the slot: slot 7 in first place
  // reads 1 and sends kCmdFirstView + 7.
  for (int number = 0; const ViewNum slot : ViewMenuList()) {
    items.push_back({kCmdFirstView + slot, MakeNumberedMenuText(++number, GetViewName(slot))});
  }
  PimMainWnd.SetMenuList(kMenuViews, items);

  if (const std::shared_ptr<IconArea> area = iconArea.lock()) {
    area->Reload();
    // Asked for after Reload, as the width depends on the new labels.
    PimMainWnd.SetSideBarWidth(area->Width());
    PimMainWnd.SideBar().Show(Prefs.showViewBar);
  }
}

void ViewBarPrefsCmd() {
  if (DISPLAYDLGPARAM(res::view_bar_prefs::kDialog, VIEWBARPREFDLG) == ui::kDialogCancelled) return;
  RefreshViewLists();
  SavePrefs(true);
}

}  // namespace vantrell
