/*
 * Runs the dialogs that create, open and delete views, and fills lists with the saved ones. New
 * View and Open View leave the user's choice in a variable of the command, which acts on it once
 * the dialog has closed; Delete View acts from inside its dialog, which stays open for the next
 * deletion. The last two share their setup, their fill routine and the sort order. List entries
 * carry the view's slot as data, so code that uses a selection does not depend on the order shown.
 */
#include "views/dialogs/view_list.h"

#include "engine/schema/class_table.h"
#include "platform/os/program_state.h"
#include "platform/os/scope_exit.h"
#include "resources/dialogs/views.h"
#include "resources/messages/common.h"
#include "resources/messages/schema.h"
#include "resources/messages/views.h"
#include "resources/strings/views.h"
#include "schema/delete_class.h"
#include "shell/child_windows.h"
#include "shell/dialogs.h"
#include "shell/main_window.h"
#include "shell/messages.h"
#include "shell/schema_lists.h"
#include "shell/status_bar.h"
#include "views/store/view_directory.h"
#include "views/store/view_store.h"
#include "views/window/open_view.h"

namespace vantrell {
namespace {

struct NewViewChoice {
  ClassNum category = kNone;
  ViewType type = ViewType::kReport;
  ReportStyle style = ReportStyle::kAllFields;
};

// Open View and Delete View share it for as long as the program runs.
ViewOrder listOrder = ViewOrder::kByName;
const StateReset reset = StateReset::ToStart(listOrder);

// Runs an action on OK or a double click, if the list has a selection.
void OnChosen(const Dialog& dlg, ControlId list, const std::function<void(int data)>& action) {
  // Captures copies, because the handlers run after OnChosen has returned.
  const auto choose = [dlg, list, action] {
    if (RequireSelection(dlg.List(list))) action(dlg.List(list).SelectedData());
  };
  dlg.On(kOk, choose);
  dlg.OnDoubleClick(list, choose);
}

void NEWVIEWDLG(Dialog& dlg, NewViewChoice& choice) {
  using namespace res::new_view;
  FillClassList(dlg.List(kCategories), ClassKinds::kAll);
  FocusFirstListEntry(dlg.List(kCategories));
  dlg.Check(kReport);
  dlg.Check(kAllFields);
  dlg.On(kAllFields, [&] { choice.style = ReportStyle::kAllFields; });
  dlg.On(kNameOnly, [&] { choice.style = ReportStyle::kNameOnly; });
  dlg.On({kReport, kBook, kCalendar, kGantt}, [&] {
    // Must stand in the same order as the IDs given to CheckedIndex below, whose result is the
    // index into it.
    constexpr std::array kTypes{ViewType::kReport, ViewType::kBook, ViewType::kCalendar,
                                ViewType::kGantt};
    choice.type = kTypes.at(dlg.CheckedIndex({kReport, kBook, kCalendar, kGantt}));
    const bool isReport = choice.type == ViewType::kReport;
    dlg.Control(kStyle).Enable(isReport);
    // The style's number serves as the index of its button, so the two IDs must follow the order
    // of ReportStyle. The index -1 stands for neither button. choice.style itself is left alone,
    // so the style picked earlier comes back when the user returns to Report.
    dlg.CheckIndex({kNameOnly, kAllFields}, isReport ? static_cast<int>(choice.style) : -1);
  });
  OnChosen(dlg, kCategories, [&](ClassNum category) {
    choice.category = category;
    dlg.End(ui::kDialogAccepted);
  });
}

void FillViewListSorted(const ui::List& list) {
  list.Clear();
  for (const ViewNum slot : SortedViews(listOrder)) list.Add(FormatViewListEntry(slot), slot);
  list.Select(0);
}

void InitViewListDlg(Dialog& dlg) {
  using namespace res::view_list;
  // The index of the checked button and the number of the ViewOrder are the same thing here and in
  // the handler below, so both ID lists must follow the order of the enum.
  dlg.CheckIndex({kByName, kByType, kByCategory}, static_cast<int>(listOrder));
  FillViewListSorted(dlg.List(kViews));
  dlg.Focus(kViews);
  dlg.On({kByName, kByType, kByCategory}, [&] {
    listOrder = static_cast<ViewOrder>(dlg.CheckedIndex({kByName, kByType, kByCategory}));
    FillViewListSorted(dlg.List(kViews));
  });
}

void DEFINEVIEWDLG(Dialog& dlg, ViewNum& chosen) {
  InitViewListDlg(dlg);
  OnChosen(dlg, res::view_list::kViews, [&](ViewNum slot) {
    chosen = slot;
    dlg.End(ui::kDialogAccepted);
  });
}

void DeleteView(ViewNum slot, const ui::List& list) {
  // Name and category are read first because the record they come from is about to be deleted, and
  // both are needed afterwards.
  const std::string name = GetViewName(slot);
  const ClassNum category = GetViewClass(slot);
  const Question question{kAskDeleteNamed.id, GetHelpContext(), kAskDeleteNamed.text};
  if (!AskYesNo(question, kStrView.text, name)) return;
  // Windows on this view are closed before the record goes, so that they do not refer to a deleted
  // slot. If the deletion then fails, they are not opened again.
  for (ChildSlot* child : OpenChildren()) {
    if (IsViewKind(child->kind) && child->viewSlot == slot) CloseChildWnd(*child);
  }
  const bool deleted = DeleteViewRec(slot);
  FillViewListSorted(list);
  if (!deleted) {
    ShowPimMsg(kMsgNotDeleted, kStrView.text);
    return;
  }
  SetStatusMsg(Format(kStrViewDeleted, name));
  // Deleting the category as well is offered when this was its last view. With two views in a
  // category, deleting the first ends here and deleting the second goes on to the question.
  if (!ClassExists(category) || CountViews(category) > 0) return;
  ConfirmDeleteClass(category,
                     IsMergedClass(category) ? kAskDeleteViewMergedClass : kAskDeleteViewClass);
  FillViewListSorted(list);
}

void DELETEVIEWDLG(Dialog& dlg) {
  using res::view_list::kViews;
  InitViewListDlg(dlg);
  OnChosen(dlg, kViews, [&](ViewNum slot) { DeleteView(slot, dlg.List(kViews)); });
}

}  // namespace

void FillViewList(const ui::Choices& list, ClassNum category, bool onlyOnBar) {
  list.Clear();
  for (const ViewNum slot : ListViews(category)) {
    if (!onlyOnBar || FindViewDirEntry(slot)->Has(kViewOnBar)) list.Add(GetViewName(slot), slot);
  }
}

void NewViewCmd() {
  // Set before the dialog opens and held until the new view has been opened.
  const ScopedValue busy(AgentsBusy, true);
  NewViewChoice choice;
  if (DISPLAYDLGPARAM(res::new_view::kDialog, NEWVIEWDLG, choice) != ui::kDialogCancelled &&
      ClassExists(choice.category)) {
    OpenNewView(choice.type, {.category = choice.category}, choice.style);
  }
}

void OpenViewCmd() {
  ViewNum slot = kNone;
  if (DISPLAYDLGPARAM(res::view_list::kOpenDialog, DEFINEVIEWDLG, slot) != ui::kDialogCancelled)
    OpenView(slot);
}

void DeleteViewCmd() {
  DISPLAYDLGPARAM(res::view_list::kDeleteDialog, DELETEVIEWDLG);
}

}  // namespace vantrell
