/*
 * Saves a window's view under its name, asks for a name where one is needed, and decides what
 * becomes of unsaved changes when a window closes. A naming dialog works on a copy of the view;
 * once it is accepted, a view that is to be replaced is deleted, and only then is the new record
 * written. After a save, each open window on the same slot takes over the stored name and places.
 * The bits in the window's changed field record what differs from the saved view, and storing the
 * whole view clears them.
 */
#include "views/dialogs/save_view.h"

#include "engine/schema/class_table.h"
#include "engine/settings/ini_files.h"
#include "resources/dialogs/views.h"
#include "resources/messages/common.h"
#include "resources/messages/views.h"
#include "resources/strings/views.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/messages.h"
#include "shell/status_bar.h"
#include "views/bar/view_icons.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"

namespace vantrell {
namespace {

using namespace res::name_view;

// What the two naming dialogs work on.
struct Naming {
  ViewRec view;
  ViewNum slot = kNone;
  ViewNum replaced = kNone;  // The view of that name, which the user agreed to give up.
};

// Tells the user itself when the limit is reached, so callers just give up.
bool HasFreeSlot() {
  if (CountViews() >= kMaxViews) ShowPimMsg(kMsgTooManyViews, kMaxViews);
  return CountViews() < kMaxViews;
}

bool TakeName(const Dialog& dlg, Naming& naming) {
  naming.view.name = dlg.Edit(kName).TrimmedText();
  if (naming.view.name.empty()) return Refuse(dlg, kName, kMsgNameTheView);
  const ViewNum bearer = FindViewByName(naming.view.name);
  // Finding the view's own slot is no clash. For a view in slot 4, a name borne by slot 4 replaces
  // nothing, while one borne by slot 7 makes 7 the view to replace, if the user agrees.
  naming.replaced = bearer == naming.slot ? kNone : bearer;
  if (naming.replaced == kNone || AskYesNoDefNo(kAskReplaceView, naming.view.name)) return true;
  dlg.Focus(kName);
  return false;
}

void SAVEVIEWASDLG(Dialog& dlg, Naming& naming) {
  dlg.Edit(kName).Set(naming.view.name, kMaxViewName);
  dlg.Focus(kName);
  dlg.On(kOk, [&] {
    if (TakeName(dlg, naming)) dlg.End(ui::kDialogAccepted);
  });
}

void ADDVIEWDEFDLG(Dialog& dlg, Naming& naming) {
  ViewRec& view = naming.view;
  // Filling and reading the icon list must use the same file names, so they are listed once and
  // kept for the OK handler.
  const auto& iconFiles = dlg.Make<std::vector<std::string>>(ListIconFiles());
  dlg.Edit(kName).Set(view.name, kMaxViewName);
  dlg.Edit(kIconLabel).Set(view.iconLabel, kMaxIconLabel);
  dlg.Check(kOnBar, view.Has(kViewOnBar));
  dlg.Check(kOnMenu, view.Has(kViewOnMenu));
  FillIconList(dlg.List(kIcons), view, iconFiles);
  dlg.Focus(kName);
  dlg.On(kOk, [&] {
    if (!TakeName(dlg, naming)) return;
    view.iconLabel = dlg.Edit(kIconLabel).TrimmedText();
    view.Set(kViewOnBar, dlg.Checked(kOnBar));
    view.Set(kViewOnMenu, dlg.Checked(kOnMenu));
    TakeIcon(dlg.List(kIcons), view, iconFiles);
    // The view to be replaced is still stored at this point, so the check is told of it; AskName
    // deletes it after the dialog has ended.
    if (Passes(CheckViewLimits(view, naming.slot, naming.replaced))) dlg.End(ui::kDialogAccepted);
  });
}

void SETPRTTITLEDLG(Dialog& dlg, std::string& title) {
  using res::print_title::kTitle;
  dlg.Edit(kTitle).Set(title, kMaxPrintTitle);
  dlg.Focus(kTitle);
  dlg.On(kOk, [&] {
    title = dlg.Edit(kTitle).TrimmedText();
    dlg.End(ui::kDialogAccepted);
  });
}

// Copies only these fields and two flags. Other flags, such as the one for auto start, and the
// layout stay as they are in the target.
void CopyNameLoc(const ViewRec& from, ViewRec& to) {
  to.name = from.name;
  to.iconLabel = from.iconLabel;
  to.icon = from.icon;
  to.iconFile = from.iconFile;
  to.Set(kViewOnBar, from.Has(kViewOnBar));
  to.Set(kViewOnMenu, from.Has(kViewOnMenu));
}

// Runs a naming dialog and then makes way for the name.
bool AskName(const ChildSlot& child, const DialogTemplate& layout,
             void (*procedure)(Dialog&, Naming&), ViewRec& named) {
  Naming naming{child.view, child.viewSlot};
  // The window may have been closed while the dialog was up, and then there is nothing left to
  // name.
  if (DISPLAYDLGPARAM(layout, procedure, naming) == ui::kDialogCancelled || !child.IsOpen())
    return false;
  if (FindViewDirEntry(naming.replaced) && !DeleteViewRec(naming.replaced)) {
    ShowPimMsg(kMsgNotDeleted, kStrView.text);
    return false;
  }
  // Starts from the window's view as it is now, not from the dialog's copy, and takes just the
  // name and places from the dialog.
  named = child.view;
  CopyNameLoc(naming.view, named);
  return true;
}

// Every window on the slot takes the stored name and places, so that none saves the old ones back.
void AnnounceSaved(ViewNum slot) {
  const std::optional<ViewRec> stored = ReadSavedView(slot);
  for (ChildSlot* child : OpenChildren()) {
    if (stored && IsViewKind(child->kind) && child->viewSlot == slot) {
      CopyNameLoc(*stored, child->view);
    }
  }
  SetStatusMsg(Format(kStrViewSaved, GetViewName(slot)));
  RetitleChildren();
}

// In `slot`, or as a new view for kNone; the window then shows what was saved.
bool StoreView(ChildSlot& child, const ViewRec& view, ViewNum slot) {
  // Fixed before a new view is given its slot, because the test and the message below still need
  // to know which case it was.
  const bool isNew = slot == kNone;
  if (isNew && !HasFreeSlot()) return false;
  if (isNew) slot = AddViewRec(view);
  if (slot == kNone || (!isNew && !RewriteViewRec(slot, view))) {
    ShowPimMsg(isNew ? kMsgNotAdded : kMsgNotChanged, kStrView.text);
    return false;
  }
  // The window changes only after the record is written, so a failed save leaves its slot and its
  // unsaved changes alone.
  child.view = view;
  child.viewSlot = slot;
  child.changed = 0;
  AnnounceSaved(slot);
  return true;
}

}  // namespace

// A view without a name, or with one that fails the check, goes on to Save As. Limits come first,
// since another name would not cure them.
bool SaveView(ChildSlot& child) {
  if (child.view.name.empty()) return SaveViewAs(child);
  if (!Passes(CheckViewLimits(child.view, child.viewSlot))) return false;
  if (!Passes(CheckViewName(child.view, child.viewSlot))) return SaveViewAs(child);
  return StoreView(child, child.view, child.viewSlot);
}

// The slot is looked up only after AskName has removed a replaced view. If a view in slot 4 keeps
// its name, slot 4 is rewritten; under an unused name a new record is added, the window moves to
// it, and slot 4 stays as it was.
bool SaveViewAs(ChildSlot& child) {
  ViewRec view;
  return Passes(CheckViewLimits(child.view, child.viewSlot)) &&
         AskName(child, kSaveAsDialog, SAVEVIEWASDLG, view) &&
         StoreView(child, view, FindViewByName(view.name));
}

bool EditViewNameLoc(ChildSlot& child) {
  ViewRec view;
  // Asked before the dialog, so that nobody types a name for a view that cannot be added.
  if (child.viewSlot == kNone && !HasFreeSlot()) return false;
  if (!AskName(child, kLocationDialog, ADDVIEWDEFDLG, view)) return false;
  if (child.viewSlot == kNone) return StoreView(child, view, kNone);

  // Only the name and places go into the stored record. Other changes in the window are not
  // written, and remain marked as unsaved.
  std::optional<ViewRec> stored = ReadSavedView(child.viewSlot);
  if (stored) CopyNameLoc(view, *stored);
  if (!stored || !RewriteViewRec(child.viewSlot, *stored)) {
    ShowPimMsg(kMsgNotChanged, kStrView.text);
    return false;
  }
  AnnounceSaved(child.viewSlot);
  return true;
}

void EditPrintTitle(ChildSlot& child) {
  if (DISPLAYDLGPARAM(res::print_title::kDialog, SETPRTTITLEDLG, child.view.printTitle) !=
      ui::kDialogCancelled) {
    // Nothing is written here; the mark lets a later close decide whether to save.
    child.changed |= kChangedPrintTitle;
  }
}

void ToggleAutoStart(ChildSlot& child) {
  child.view.Set(kViewAutoStart, !child.view.Has(kViewAutoStart));
  child.changed |= kChangedAutoStart;
}

ViewSaveMode GetViewSaveMode(const ChildSlot& child) {
  using enum ViewSaveMode;
  const os::Profile options = DataIni(kStrSectionViewOpts);
  const unsigned conditions = options.Int(kStrKeyViewCond, kDefaultViewCond) & kViewCondBits;
  // Only changes that the user's options count are worth saving: with changed at 0001 and
  // conditions at 0110 no bit is shared, and the change is dropped.
  if ((child.changed & conditions) == 0) return kDiscard;
  return options.Int(kStrKeyViewAction, 0) == static_cast<int>(kSave) ? kSave : kAsk;
}

// True means that the window is to stay open. Answering No, or having nothing worth saving, gives
// false.
bool AskSaveView(ChildSlot& child) {
  const ViewSaveMode mode = GetViewSaveMode(child);
  // A save that fails, or whose name is not given, keeps the window open in either case.
  if (mode == ViewSaveMode::kSave) return !SaveView(child);
  if (mode != ViewSaveMode::kAsk) return false;

  const std::string newName =
      Format(kStrNewViewName, ChildKindName(child.kind), GetClassEntry(child.Category()).name);
  const Answer answer = child.viewSlot == kNone
                            ? AskYesNoCancel(kAskSaveNewView, newName)
                            : AskYesNoCancel(kAskSaveViewChanges, GetViewName(child.viewSlot));
  // If the window was closed while the question was up, Yes saves nothing and the result is false.
  if (answer == Answer::kYes && child.IsOpen()) return !SaveView(child);
  return answer == Answer::kCancel;
}

}  // namespace vantrell
